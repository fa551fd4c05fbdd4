#include "platform/web/ui/dom_web.h"

#include <emscripten/emscripten.h>

#include <map>
#include <utility>

#include "platform/web/browser_calls_web.h"
#include "platform/web/ui/command_web.h"

namespace quorrin::web {
namespace {

// Everything the page can call back, by number. Listeners live as long as
// the page: controls are made once.
std::map<int32_t, std::function<void(val)>>& Callbacks() {
  static auto* const callbacks = new std::map<int32_t, std::function<void(val)>>();
  return *callbacks;
}

int32_t Register(std::function<void(val)> callback) {
  // Numbers are never reused, so a late call for a forgotten one finds
  // nothing.
  static int32_t next = 0;
  Callbacks().emplace(++next, std::move(callback));
  return next;
}

}  // namespace

void Listen(const val& target, const char* type, Listener listener) {
  const int32_t id = Register([listener = std::move(listener)](val event) {
    RunCommand([&] { listener(std::move(event)); });
  });
  quorrin_listen(target.as_handle(), type, id);
}

void ListenToStart(const val& target, const char* type, Listener listener) {
  quorrin_listen(target.as_handle(), type, Register(std::move(listener)));
}

// A callback that runs once and is then forgotten.
int32_t RegisterOnce(std::function<void()> task) {
  const int32_t id = Register({});
  Callbacks()[id] = [task = std::move(task), id](val) {
    Callbacks().erase(id);
    RunCommand(task);
  };
  return id;
}

void AfterNextFrame(std::function<void()> task) {
  quorrin_after_next_frame(RegisterOnce(std::move(task)));
}

int32_t StartTimer(int32_t delay_ms, int32_t interval_ms, std::function<void()> task) {
  const int32_t id = interval_ms > 0 ? Register([task = std::move(task)](val) { RunCommand(task); })
                                     : RegisterOnce(std::move(task));
  return quorrin_start_timer(delay_ms, interval_ms, id);
}

void StopTimer(int32_t id) {
  quorrin_stop_timer(id);
  Callbacks().erase(id);
}

}  // namespace quorrin::web

// The page's way back in: an event, a frame or a timer for callback `id`.
extern "C" EMSCRIPTEN_KEEPALIVE void quorrin_call_back(int32_t id, emscripten::EM_VAL event) {
  using quorrin::web::val;
  val argument = val::take_ownership(event);
  auto& callbacks = quorrin::web::Callbacks();
  const auto found = callbacks.find(id);
  if (found == callbacks.end()) return;
  // A copy: the callback may forget itself or stop its own timer.
  const std::function<void(val)> callback = found->second;
  callback(std::move(argument));
}
