/*
 * Tests CallPrintService from both ends. It gives back the value of the work it runs, and passes
 * on a PrinterError thrown by that work with the same message. When the work does not return in
 * time, it throws the not-answering message naming the queue once the deadline has passed.
 * Meanwhile it keeps calling the optional fourth callable.
 */
#include "platform/qt/print_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "platform/errors.h"
#include "tests/qt/qt_test_support.h"

namespace quorrin {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

TEST(CallPrintServiceTest, GivesBackTheResultOrTheFailure) {
  EXPECT_EQ(CallPrintService<int>(milliseconds(5000), "queue", [] { return 42; }), 42);
  EXPECT_EQ(test::MessageOf<PrinterError>([] {
              CallPrintService(milliseconds(5000), "queue",
                               [] { throw PrinterError("refused by the queue"); });
            }),
            "refused by the queue");
}

TEST(CallPrintServiceTest, GivesUpAtTheDeadlineAndKeepsCallingWhileItWaits) {
  // Stands for a server that never answers until the test lets it.
  auto answer = std::make_shared<std::promise<void>>();
  // Shared so that the lambda holds its own copy of the future and can still wait on it after the
  // deadline has been given up.
  std::shared_future<void> answered = answer->get_future().share();
  int calls_while_waiting = 0;
  const auto start = steady_clock::now();
  EXPECT_EQ(test::MessageOf<PrinterError>([&] {
              CallPrintService(
                  milliseconds(500), "capture", [answered] { answered.wait(); },
                  [&] { ++calls_while_waiting; });
            }),
            "印刷サービスが応答しません: capture");
  const auto waited = steady_clock::now() - start;
  EXPECT_GE(waited, milliseconds(500));
  EXPECT_LT(waited, milliseconds(2500)) << "a loaded machine still ends close to the deadline";
  // At least 5 calls in the 500 ms wait means the waiting callable ran about once every 100 ms or
  // more often.
  EXPECT_GE(calls_while_waiting, 5);
  answer->set_value();  // the call left behind ends on its own
}

}  // namespace
}  // namespace quorrin
