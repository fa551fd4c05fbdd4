// The events the window classes listen for, through embind, and how they
// run: as the window's handlers. The elements themselves are made and
// styled with platform/web/elements_web.h, which this brings along.
#ifndef QUORRIN_PLATFORM_WEB_UI_DOM_WEB_H_
#define QUORRIN_PLATFORM_WEB_UI_DOM_WEB_H_

#include <emscripten/val.h>

#include <cstdint>
#include <functional>

#include "platform/web/elements_web.h"

namespace quorrin::web {

// Runs `listener` for every `type` event on `target`, as a handler of the
// window: what it throws goes to the error box, and whatever the command
// printed goes to the browser's print dialog once it has returned.
using Listener = std::function<void(val event)>;
void Listen(const val& target, const char* type, Listener listener);

// Runs `listener` for every `type` event on `target` outside any command,
// for a listener that only starts one later (AfterNextFrame, StartTimer):
// the event is then one command, not two. It must not throw.
void ListenToStart(const val& target, const char* type, Listener listener);

// Runs `task` as a listener would, once the page has painted its next frame:
// a long command then starts with the busy pointer already on the screen.
void AfterNextFrame(std::function<void()> task);

// A timer that runs `task` as a listener would, after `delay_ms` and then
// every `interval_ms` (0: once). Gives its id for StopTimer.
int32_t StartTimer(int32_t delay_ms, int32_t interval_ms, std::function<void()> task);
void StopTimer(int32_t id);

}  // namespace quorrin::web

#endif  // QUORRIN_PLATFORM_WEB_UI_DOM_WEB_H_
