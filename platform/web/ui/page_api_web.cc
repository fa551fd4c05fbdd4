// What the page's own script may call: the teacher's panel under the
// window, and the last print's display list for tests and for anyone who
// wants to check a sheet (window.quorrin in web/main.js).
#include <emscripten/bind.h>

#include <string>

#include "platform/ui/lesson_panel.h"
#include "platform/web/browser_printer_web.h"

namespace quorrin {
namespace {

// writing: 0 kana, 1 kanji, 2 digits; anything else reads as kana.
void SetLessonFromPage(bool draw_hands, bool answer_key, int32_t writing) {
  TimeWriting chosen = TimeWriting::kKana;
  if (writing == 1) chosen = TimeWriting::kKanji;
  if (writing == 2) chosen = TimeWriting::kDigits;
  SetLessonChoice({.draw_hands = draw_hands, .answer_key = answer_key, .writing = chosen});
}

std::string LastDisplayListText() { return LastDisplayList(); }

}  // namespace
}  // namespace quorrin

EMSCRIPTEN_BINDINGS(quorrin_page) {
  emscripten::function("setLessonChoice", &quorrin::SetLessonFromPage);
  emscripten::function("lastDisplayList", &quorrin::LastDisplayListText);
}
