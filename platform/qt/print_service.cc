/*
 * Runs blocking print-service calls on a detached thread and waits on a steady-clock deadline,
 * waking every 50 ms to run an optional callback. The thread and the waiter share an Outcome
 * through a shared_ptr, so a call that is left behind still writes somewhere valid. The file also
 * holds an atomic lookup deadline and probes whether anything accepts connections at the print
 * server.
 */
#include "platform/qt/print_service.h"

#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/errors.h"
#include "platform/messages.h"

namespace quorrin {
namespace {

constexpr std::chrono::milliseconds kPollInterval(50);

// Held as a plain count so that it fits a lock-free atomic.
std::atomic<std::chrono::milliseconds::rep> lookup_deadline_ms{kLookupDeadline.count()};

struct Outcome {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::exception_ptr failure;
};

}  // namespace

std::chrono::milliseconds LookupDeadline() {
  return std::chrono::milliseconds(lookup_deadline_ms.load());
}

void SetLookupDeadline(std::chrono::milliseconds deadline) {
  lookup_deadline_ms.store(deadline.count());
}

void CallPrintService(std::chrono::milliseconds deadline, const std::string& what,
                      std::function<void()> call, const std::function<void()>& while_waiting) {
  auto outcome = std::make_shared<Outcome>();
  std::thread([outcome, call = std::move(call)] {
    std::exception_ptr failure;
    try {
      call();
    } catch (...) {
      failure = std::current_exception();
    }
    {
      // done and failure change only under the mutex, which the waiter holds whenever it tests
      // done.
      const std::lock_guard lock(outcome->mutex);
      outcome->failure = failure;
      outcome->done = true;
    }
    outcome->finished.notify_all();
  }).detach();

  const auto end = std::chrono::steady_clock::now() + deadline;
  std::unique_lock lock(outcome->mutex);
  for (;;) {
    // Wakes at the sooner of the deadline and the next tick: with a 120 ms deadline it waits about
    // 50, 50, then 20 ms.
    const auto wake = std::min(end, std::chrono::steady_clock::now() + kPollInterval);
    if (outcome->finished.wait_until(lock, wake, [&] { return outcome->done; })) break;
    // Reached only when the call is not done, so a call that finishes right at the deadline still
    // counts as answered.
    if (std::chrono::steady_clock::now() >= end) {
      throw PrinterError(std::string(messages::kPrintServiceNotAnswering) + ": " + what);
    }
    if (while_waiting) {
      // Unlocked so that the worker can publish its outcome while the callback runs.
      lock.unlock();
      while_waiting();
      lock.lock();
    }
  }
  if (outcome->failure) std::rethrow_exception(outcome->failure);
}

std::string PrintServerName() { return cupsServer(); }

void ThrowIfNoPrintServer() {
  const std::string server = PrintServerName();
  std::string reason;
  if (server.starts_with('/')) {
    // libcups words every failure to reach a socket "Host is down"; the
    // system's own reason says whether it is missing or refusing.
    sockaddr_un address{};
    address.sun_family = AF_LOCAL;
    // The path needs room for its terminating NUL, so a path that exactly fills sun_path is
    // refused.
    if (server.size() >= sizeof address.sun_path) {
      reason = std::strerror(ENAMETOOLONG);
    } else {
      std::memcpy(address.sun_path, server.c_str(), server.size() + 1);
      const int fd = ::socket(AF_LOCAL, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      // EAGAIN: a server whose backlog is full is there all the same.
      if (fd < 0 ||
          (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
           errno != EAGAIN)) {
        reason = std::strerror(errno);
      }
      // Closed whether connect succeeded or not; the probe only asks whether anyone is listening.
      if (fd >= 0) ::close(fd);
    }
  } else if (http_t* http =
                 httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              static_cast<int>(LookupDeadline().count()), nullptr)) {
    httpClose(http);
  } else {
    reason = cupsLastErrorString();
  }
  // An empty reason means something took the connection.
  if (!reason.empty()) {
    throw PrinterError(std::string(messages::kNoPrintService) + ": " + server + ": " + reason);
  }
}

}  // namespace quorrin
