#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "platform/moving_counter.h"
#include "platform/seed_counter.h"

namespace quorrin {
namespace {

// The page's address may fix the counter, as the sheet tool's --seed does:
// ?seed=S makes it read S, S+1, S+2, ..., for reproducible sheets. -1 when
// there is none, or it is no whole number from 0 to 4294967295 (which the
// console then says).
EM_JS(double, quorrin_seed_from_address, (), {
  if (typeof location === 'undefined') return -1;
  var text = new URLSearchParams(location.search).get('seed');
  if (text === null) return -1;
  if (/^[0-9]{1,10}$/.test(text) && Number(text) <= 4294967295) return Number(text);
  console.warn('Quorrin: ?seed=' + text + ' is no number from 0 to 4294967295; ignored');
  return -1;
});

// performance.now() in nanoseconds, in the steps browsers coarsen it to:
// 100 microseconds in Chromium on a page that is not cross-origin isolated,
// down to 5 microseconds, or a millisecond and more where fingerprinting is
// resisted. The counter's own steps make up for all of them.
EM_JS(double, quorrin_clock_ns, (), { return Math.floor(performance.now() * 1e6); });

// Random bits from the browser's generator, a batch at a time.
EM_JS(uint32_t, quorrin_random_bits, (), {
  var pool = Module.quorrinRandom;
  if (!pool || Module.quorrinRandomNext >= pool.length) {
    pool = Module.quorrinRandom = new Uint32Array(256);
    crypto.getRandomValues(pool);
    Module.quorrinRandomNext = 0;
  }
  return pool[Module.quorrinRandomNext++];
});

}  // namespace

uint32_t ReadSystemSeedCounter() {
  static const double seed = quorrin_seed_from_address();
  if (seed >= 0) {
    static uint32_t next = static_cast<uint32_t>(seed);
    return next++;  // unsigned: wraps
  }
  static MovingCounter counter([] { return static_cast<uint64_t>(quorrin_clock_ns()); },
                               [] { return quorrin_random_bits(); });
  return counter.Read();
}

}  // namespace quorrin
