// The browser's calls that the program makes from C++, linked with
// --js-library. Each one is declared extern "C" beside the C++ that calls
// it. Callbacks go back in through _quorrin_call_back(id, event).
mergeInto(LibraryManager.library, {
  // Listens for `type` events on `target`; each one calls back `id` with
  // the event. The browser keeps its own reference to the target.
  quorrin_listen__deps: ['$Emval'],
  quorrin_listen: function(target, type, id) {
    Emval.toValue(target).addEventListener(UTF8ToString(type), function(event) {
      _quorrin_call_back(id, Emval.toHandle(event));
    });
  },

  // Calls back `id` once the next frame is painted: an animation frame's
  // callback runs just before the paint, and a task it queues after it.
  quorrin_after_next_frame__deps: ['$Emval'],
  quorrin_after_next_frame: function(id) {
    requestAnimationFrame(function() {
      setTimeout(function() {
        _quorrin_call_back(id, Emval.toHandle(undefined));
      }, 0);
    });
  },

  // Calls back `id` after `delay_ms`, then every `interval_ms` (0: once),
  // until stopped. Gives `id`.
  quorrin_start_timer__deps: ['$Emval'],
  quorrin_start_timer: function(delay_ms, interval_ms, id) {
    var timers = Module.quorrinTimers || (Module.quorrinTimers = {});
    timers[id] = setTimeout(function tick() {
      if (interval_ms > 0) timers[id] = setTimeout(tick, interval_ms);
      _quorrin_call_back(id, Emval.toHandle(undefined));
    }, delay_ms);
    return id;
  },

  // Waits, with the program's stack put aside, until the modal `dialog`
  // closes; gives 1 when it closed with OK.
  quorrin_wait_for_close__deps: ['$Emval'],
  quorrin_wait_for_close: function(dialog) {
    return Asyncify.handleSleep(function(wakeUp) {
      var element = Emval.toValue(dialog);
      element.addEventListener('close', function() {
        wakeUp(element.returnValue === 'ok' ? 1 : 0);
      }, {once: true});
    });
  },

  quorrin_stop_timer: function(id) {
    var timers = Module.quorrinTimers || {};
    clearTimeout(timers[id]);
    delete timers[id];
  },

  // A tenth of a second of a soft 880 Hz tone; silence where the browser
  // has no audio or has not let the page start it yet.
  quorrin_beep: function() {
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
      // No sound is no failure.
    }
  },

  // The locale's decimal separator as a code point, which the spin edit
  // takes as it takes digits.
  quorrin_decimal_separator: function() {
    var parts = new Intl.NumberFormat().formatToParts(1.5);
    for (var i = 0; i < parts.length; i++) {
      if (parts[i].type === 'decimal') return parts[i].value.codePointAt(0);
    }
    return 46;
  },

  // The page's address may fix the seed counter, as the sheet tool's
  // --seed does: ?seed=S. S, or -1 when there is none, or it is no whole
  // number from 0 to 4294967295 (which the console then says).
  quorrin_seed_from_address: function() {
    if (typeof location === 'undefined') return -1;
    var text = new URLSearchParams(location.search).get('seed');
    if (text === null) return -1;
    if (/^[0-9]{1,10}$/.test(text) && Number(text) <= 4294967295) return Number(text);
    console.warn('Quorrin: ?seed=' + text + ' is no number from 0 to 4294967295; ignored');
    return -1;
  },

  // performance.now() in nanoseconds, in the steps browsers coarsen it to:
  // 100 microseconds in Chromium on a page that is not cross-origin
  // isolated, down to 5 microseconds, or a millisecond and more where
  // fingerprinting is resisted.
  quorrin_clock_ns: function() {
    return Math.floor(performance.now() * 1e6);
  },

  // 32 random bits from the browser's generator, drawn 256 at a time.
  quorrin_random_bits: function() {
    var pool = Module.quorrinRandom;
    if (!pool || Module.quorrinRandomNext >= pool.length) {
      pool = Module.quorrinRandom = new Uint32Array(256);
      crypto.getRandomValues(pool);
      Module.quorrinRandomNext = 0;
    }
    return pool[Module.quorrinRandomNext++];
  },

  // Opens the browser's print once the written times' font has come, and
  // every other face the page is loading: a font still on its way prints in
  // a fallback face.
  quorrin_print_when_fonts_ready: function() {
    var fonts = document.fonts;
    var loaded = fonts ? Promise.all([fonts.load('12px IPAGothic', '0123456789:こたえ時分半じはんぷふ'),
                                      fonts.ready])
                       : Promise.resolve();
    loaded.catch(function() {}).then(function() { window.print(); });
  },
});
