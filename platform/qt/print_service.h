// Calls that wait on the print service, each with a deadline.
#ifndef QUORRIN_PLATFORM_QT_PRINT_SERVICE_H_
#define QUORRIN_PLATFORM_QT_PRINT_SERVICE_H_

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorrin {

// A healthy local server answers a lookup in well under a second and takes
// a sheet in one or two; these leave room for a loaded machine while
// keeping a hung server from holding the program for minutes.
inline constexpr std::chrono::milliseconds kLookupDeadline = std::chrono::seconds(10);
inline constexpr std::chrono::milliseconds kHandOverDeadline = std::chrono::seconds(30);

// The deadline every lookup gets: kLookupDeadline, unless a test has set a
// shorter one for the whole process (read from any thread).
std::chrono::milliseconds LookupDeadline();
void SetLookupDeadline(std::chrono::milliseconds deadline);

// Runs `call` on a thread of its own and waits at most `deadline` for it,
// calling `while_waiting` (when given) every 50 ms meanwhile. Gives back
// what `call` returned, or throws what it threw. When the time is up it
// throws PrinterError "印刷サービスが応答しません: WHAT".
//
// libcups, and Qt's print support above it, block inside the library with
// no way to interrupt them from outside. A call that misses its deadline is
// therefore left behind on its thread, to end when the server answers or
// with the program, so `call` must own whatever it uses.
void CallPrintService(std::chrono::milliseconds deadline, const std::string& what,
                      std::function<void()> call, const std::function<void()>& while_waiting = {});

template <typename Result>
Result CallPrintService(std::chrono::milliseconds deadline, const std::string& what,
                        std::function<Result()> call,
                        const std::function<void()>& while_waiting = {}) {
  // Shared with the thread, which may outlive this frame.
  auto result = std::make_shared<std::optional<Result>>();
  CallPrintService(
      deadline, what, [result, call = std::move(call)] { result->emplace(call()); }, while_waiting);
  return std::move(**result);
}

// The print server libcups talks to: a socket path or a host name.
std::string PrintServerName();

// Throws PrinterError "印刷サービスに接続できません: SERVER: REASON" when
// nothing takes a connection at the server, REASON in the system's words. A
// server that takes the connection but does not answer passes: the request
// that follows finds out. Blocks; meant for inside CallPrintService.
void ThrowIfNoPrintServer();

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_PRINT_SERVICE_H_
