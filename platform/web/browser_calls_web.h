// The browser's calls the program makes, defined in browser_calls_web.js
// (linked with --js-library): what each one does is said there.
#ifndef QUORRIN_PLATFORM_WEB_BROWSER_CALLS_WEB_H_
#define QUORRIN_PLATFORM_WEB_BROWSER_CALLS_WEB_H_

#include <emscripten/val.h>

#include <cstdint>

extern "C" {

// Events, frames and timers, which call back quorrin_call_back(id, event).
void quorrin_listen(emscripten::EM_VAL target, const char* type, int32_t id);
void quorrin_after_next_frame(int32_t id);
int32_t quorrin_start_timer(int32_t delay_ms, int32_t interval_ms, int32_t id);
void quorrin_stop_timer(int32_t id);

// Gives 1 once `dialog` closes with OK, 0 otherwise; the caller's stack
// waits meanwhile (the page's program is linked with ASYNCIFY).
int32_t quorrin_wait_for_close(emscripten::EM_VAL dialog);

void quorrin_beep();
int32_t quorrin_decimal_separator();

// The seed counter's sources: ?seed=S (S, or -1 for none), the clock in
// nanoseconds, and random bits.
double quorrin_seed_from_address();
double quorrin_clock_ns();
uint32_t quorrin_random_bits();

// The browser's print of the page, once its fonts are in.
void quorrin_print_when_fonts_ready();

}  // extern "C"

#endif  // QUORRIN_PLATFORM_WEB_BROWSER_CALLS_WEB_H_
