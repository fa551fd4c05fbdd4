#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "platform/ui/beep.h"

namespace quorrin {
namespace {

// A tenth of a second of a soft 880 Hz tone; silence where the browser has
// no audio or has not let the page start it yet.
EM_JS(void, quorrin_beep, (), {
  try {
    var AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return;
    var context = Module.quorrinAudio || (Module.quorrinAudio = new AudioContext());
    var tone = context.createOscillator();
    var volume = context.createGain();
    tone.frequency.value = 880;
    volume.gain.setValueAtTime(0.08, context.currentTime);
    volume.gain.exponentialRampToValueAtTime(0.0001, context.currentTime + 0.1);
    tone.connect(volume).connect(context.destination);
    tone.start();
    tone.stop(context.currentTime + 0.1);
  } catch (e) {
  }
});

}  // namespace

void SystemBeep() { quorrin_beep(); }

}  // namespace quorrin
