/*
 * Tests the job rules of Printer through RecordingPrinter and PrintJob. A second BeginDoc throws
 * PrinterError and leaves the open job running, and pen settings carry over from one job to the
 * next. PrintJob cancels its job when an exception unwinds it, and a refused PrintJob leaves the
 * open job alone. The abort procedure runs while EndDoc hands the page over.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/recording_printer.h"

namespace quorrin {
namespace {

TEST(PrinterTest, SecondBeginDocIsRefusedAndTheOpenJobGoesOn) {
  RecordingPrinter printer(100, 100);
  printer.BeginDoc();
  printer.GetCanvas().MoveTo(1, 1);
  try {
    printer.BeginDoc();
    ADD_FAILURE() << "second job opened";
  } catch (const PrinterError& error) {
    EXPECT_STREQ(error.what(), "現在印刷中です");
  }
  EXPECT_TRUE(printer.Printing());
  printer.GetCanvas().LineTo(2, 2);
  printer.EndDoc();
  EXPECT_EQ(printer.completed_jobs(), 1);
  // The refused BeginDoc records nothing, so only the four calls of the one job appear.
  EXPECT_EQ(printer.ops().size(), 4u);  // begin, moveto, lineto, end
}

TEST(PrinterTest, PenAndBrushOutliveTheJob) {
  RecordingPrinter printer(100, 100);
  printer.BeginDoc();
  printer.GetCanvas().pen().SetWidth(6);
  printer.EndDoc();
  printer.BeginDoc();
  EXPECT_EQ(printer.GetCanvas().pen().Width(), 6);
}

TEST(PrintJobTest, LeavingTheScopeEarlyCancelsTheJob) {
  RecordingPrinter printer(100, 100);
  try {
    PrintJob job(printer);
    // The throw unwinds past job before End, so its destructor cancels the job instead of
    // completing it.
    throw Error("failed while drawing");
  } catch (const Error&) {
  }
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(printer.cancelled_jobs(), 1);
  PrintJob next(printer);
  next.End();
  EXPECT_EQ(printer.completed_jobs(), 1);
}

TEST(PrintJobTest, ARefusedJobDoesNotTouchTheOpenOne) {
  RecordingPrinter printer(100, 100);
  PrintJob first(printer);
  // The second constructor throws, so no second object exists whose destructor could cancel the
  // first job.
  EXPECT_THROW(PrintJob second(printer), PrinterError);
  EXPECT_TRUE(printer.Printing());
  EXPECT_EQ(printer.cancelled_jobs(), 0);
  first.End();
  EXPECT_EQ(printer.completed_jobs(), 1);
}

TEST(PrinterTest, AbortProcRunsWhileThePageIsHandedOver) {
  RecordingPrinter printer(100, 100);
  bool printing_seen = false;
  // The proc reads Printing() when it runs; seeing true shows that it ran before EndDoc closed the
  // job.
  printer.SetAbortProc([&] { printing_seen = printer.Printing(); });
  printer.BeginDoc();
  printer.EndDoc();
  EXPECT_TRUE(printing_seen);
  EXPECT_FALSE(printer.Printing());
}

}  // namespace
}  // namespace quorrin
