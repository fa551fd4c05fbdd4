/*
 * Tests PrintWorksheet against a RecordingPrinter by checking the recorded drawing operations, the
 * returned problem times and the printer's job counts. The fixture shares one printer and one
 * ProblemTimes, and each reading comes from an incrementing counter, so the times depend on how
 * many readings a command takes. Invalid grids must throw before any operation is recorded.
 * Failures during drawing, and commands started while a job is open, must leave the printer ready
 * for the next command.
 */
#include "worksheet/worksheet_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

using test::Lines;
using test::LinesOf;
using ::testing::ElementsAre;
using ::testing::SizeIs;

class WorksheetCommandTest : public ::testing::Test {
 protected:
  // Settings are {rows, cols, mode getter}; mode is captured by value, so every read of the getter
  // returns the same number.
  std::vector<ProblemTime> Print(int32_t rows, int32_t cols, int32_t mode = 5) {
    return PrintWorksheet(printer_, {rows, cols, [mode] { return mode; }},
                          test::TestPictures().sheet(), times_);
  }

  // Only an Error is caught, so any other exception type escapes and fails the test; a normal
  // return is reported as a failure.
  void ExpectFailure(int32_t rows, int32_t cols, const char* message) {
    try {
      Print(rows, cols);
      ADD_FAILURE() << rows << " x " << cols << " printed";
    } catch (const Error& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }

  // This page size, 4760 by 6814, is the one all the expected coordinates below assume; the
  // failure tests construct their printers with the same size.
  RecordingPrinter printer_{4760, 6814};
  uint32_t next_reading_ = 123456789;
  // Each reading returns the counter and then bumps it, giving 123456789, 123456790, and so on.
  ProblemTimes times_{[this] { return next_reading_++; }};
};

TEST_F(WorksheetCommandTest, DefaultSheetIsOneJobOfTwelveClocksAndAHeader) {
  const std::vector<ProblemTime> times = Print(4, 3);
  EXPECT_THAT(times, SizeIs(12));
  const std::vector<std::string> lines = Lines(printer_.ops());
  EXPECT_EQ(lines.front(), "begin-doc");
  EXPECT_EQ(lines.back(), "end-doc");
  EXPECT_THAT(LinesOf(lines, "begin-doc"), SizeIs(1));
  // Twelve clocks with two polygons each gives 24.
  EXPECT_THAT(LinesOf(lines, "polygon"), SizeIs(24));  // a hand and a hub a clock
  EXPECT_EQ(LinesOf(lines, "stretchdraw").back(), "stretchdraw 1870 176 2380 346 name");
  // Clock 1's dial is centred on (952, 1297); its brackets start at CY + 581.
  EXPECT_EQ(lines[13], "moveto 1509 1297");
  EXPECT_THAT(lines, ::testing::Contains("moveto 395 1878"));
  EXPECT_EQ(printer_.completed_jobs(), 1);
}

// One clock's calls, in the order that shows on paper: dial, outline,
// minute hand, brackets, white fill, hub disc.
TEST_F(WorksheetCommandTest, EachClockDrawsItsStepsInOrder) {
  Print(1, 1);
  std::vector<std::string> pens = LinesOf(Lines(printer_.ops()), "pen-width");
  EXPECT_THAT(pens, ElementsAre("pen-width 8", "pen-width 4", "pen-width 8", "pen-width 6",  // dial
                                "pen-width 6",   // outline
                                "pen-width 28",  // minute hand, r = 2142
                                "pen-width 6",   // brackets
                                "pen-width 6", "pen-width 10", "pen-width 6",  // fill
                                "pen-width 6"));                               // hub disc
}

TEST_F(WorksheetCommandTest, ReturnsTimesInClockNumberOrder) {
  next_reading_ = 0;  // 0 gives 0:00, refused; 1, 2, ... follow
  const std::vector<ProblemTime> times = Print(2, 2);
  EXPECT_THAT(times, SizeIs(4));
  for (size_t k = 0; k < times.size(); ++k) {
    // recent_time_codes is indexed in the order the readings were accepted, so equality means no
    // clock was reordered.
    EXPECT_EQ(TimeCode(times[k]), times_.recent_time_codes()[k]);
  }
}

TEST_F(WorksheetCommandTest, ZeroCountsFailBeforeAnyJob) {
  // Zero rows and zero columns both fail with the same message.
  ExpectFailure(0, 3, "ゼロによる除算");
  ExpectFailure(4, 0, "ゼロによる除算");
  EXPECT_TRUE(printer_.ops().empty());
  // A refused command leaves no open job, so the following full sheet completes normally.
  Print(4, 3);  // and the next command works
  EXPECT_EQ(printer_.completed_jobs(), 1);
}

TEST_F(WorksheetCommandTest, HugeGridsAreRefusedBeforeAnyJob) {
  // 101 by 100 is 10100 problems and is refused; INT32_MAX squared overflows 32 bits and must
  // still be refused; 100 by 100, exactly 10000, prints.
  ExpectFailure(101, 100, "問題数が多すぎます");
  ExpectFailure(INT32_MAX, INT32_MAX, "問題数が多すぎます");
  EXPECT_TRUE(printer_.ops().empty());
  EXPECT_THAT(Print(100, 100), SizeIs(10000));
}

// A negative row count draws no clocks, only the header picture and its two six-segment bracket
// strokes.
TEST_F(WorksheetCommandTest, NegativeCountsPrintTheHeaderAlone) {
  Print(-1, 3);
  EXPECT_THAT(Lines(printer_.ops()),
              ElementsAre("begin-doc", "stretchdraw 1870 176 2380 346 name",  //
                          "moveto 2009 176", "lineto 2083 5", "lineto 2120 -166",
                          "lineto 2120 -337", "lineto 2083 -508", "lineto 2009 -679",
                          "moveto 4961 176", "lineto 4887 5", "lineto 4850 -166",
                          "lineto 4850 -337", "lineto 4887 -508", "lineto 4961 -679", "end-doc"));
  EXPECT_EQ(printer_.GetCanvas().pen().Width(), 1);  // the start-up pen drew them
  // The product of INT32_MAX and -1 is negative rather than huge, so it prints no clocks instead
  // of throwing.
  EXPECT_THAT(Print(INT32_MAX, -1), SizeIs(0));
}

TEST_F(WorksheetCommandTest, HeaderPenComesFromTheLastClock) {
  Print(1, 1);
  EXPECT_EQ(printer_.GetCanvas().pen().Width(), 6);
  // After Take, the second sheet's operations are expected to hold no pen-width lines, so the
  // header reuses the pen left by the previous clock.
  printer_.Take();
  Print(-1, 3);
  EXPECT_EQ(printer_.GetCanvas().pen().Width(), 6);
  EXPECT_THAT(LinesOf(Lines(printer_.ops()), "pen-width"), SizeIs(0));
}

TEST_F(WorksheetCommandTest, ModeIsReadAtEveryAttempt) {
  int reads = 0;
  PrintWorksheet(printer_, {2, 3, [&reads] { return ++reads, 5; }}, test::TestPictures().sheet(),
                 times_);
  // A 2 by 3 grid needs at least one read per clock; refused readings add more reads.
  EXPECT_GE(reads, 6);
}

// The page size is read afresh: a change between commands moves the sheet.
TEST_F(WorksheetCommandTest, PageSizeIsReadForEverySheet) {
  Print(4, 3);
  printer_.Take();
  // The smaller width and height shift the header rectangle from 1870 176 2380 346 to 1887 171
  // 2400 342.
  printer_.SetPageSize(4800, 6600);
  Print(4, 3);
  EXPECT_EQ(LinesOf(Lines(printer_.ops()), "stretchdraw").back(),
            "stretchdraw 1887 171 2400 342 name");
}

// A backend that runs out of drawing resources part-way through the page.
class FailingPrinter : public RecordingPrinter {
 public:
  FailingPrinter() : RecordingPrinter(4760, 6814) {}
  // -1 never reaches zero through the decrements in Tick, so drawing never fails; N lets N calls
  // through and throws on the next.
  int fail_at_call = -1;

 protected:
  // Each job gets the wrapper with a fresh countdown, so a retry starts counting again from
  // fail_at_call.
  Surface& OpenJob() override {
    Surface& inner = RecordingPrinter::OpenJob();
    failing_.inner = &inner;
    failing_.calls_left = fail_at_call;
    return failing_;
  }

 private:
  struct Failing : Surface {
    Surface* inner = nullptr;
    int calls_left = -1;
    void Tick() {
      // The post-decrement tests the old value, so the call that sees zero throws.
      if (calls_left-- == 0) throw Error("out of drawing resources");
    }
    // Tick runs first, so the failing call never reaches the recording surface.
    void Line(Point a, Point b, const PenState& p) override { Tick(), inner->Line(a, b, p); }
    void Polygon(std::span<const Point> pts, const PenState& p, const BrushState& b) override {
      Tick(), inner->Polygon(pts, p, b);
    }
    void StretchDraw(const Rect& r, const Graphic* g) override { Tick(), inner->StretchDraw(r, g); }
    void Text(Point at, std::string_view t, const FontState& f) override {
      Tick(), inner->Text(at, t, f);
    }
  } failing_;
};

TEST(WorksheetCommandFailureTest, FailureWhileDrawingCancelsTheJob) {
  FailingPrinter printer;
  ProblemTimes times(test::CountingFrom(5));
  const SheetPictures& pictures = test::TestPictures().sheet();
  // 300 calls fall inside the twelve-clock sheet, so the throw comes mid-page.
  printer.fail_at_call = 300;
  EXPECT_THROW(PrintWorksheet(printer, {4, 3, [] { return 5; }}, pictures, times), Error);
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(printer.cancelled_jobs(), 1);
  EXPECT_EQ(printer.completed_jobs(), 0);

  printer.fail_at_call = -1;
  // The same printer and times then complete a whole sheet.
  PrintWorksheet(printer, {4, 3, [] { return 5; }}, pictures, times);
  EXPECT_EQ(printer.completed_jobs(), 1);
}

// A command that starts while a job is open (a click let in by the abort
// procedure) is refused and leaves the open job to finish intact.
TEST(WorksheetCommandFailureTest, NestedCommandIsRefusedAndLeavesTheJobAlone) {
  RecordingPrinter printer(4760, 6814);
  ProblemTimes times(test::CountingFrom(77));
  const SheetPictures& pictures = test::TestPictures().sheet();
  const WorksheetSettings settings{4, 3, [] { return 5; }};
  std::string nested_message;
  int nested = 0;
  // The abort procedure runs during the outer job; the counter lets only its first call try the
  // nested command.
  printer.SetAbortProc([&] {
    if (nested++ != 0) return;
    try {
      PrintWorksheet(printer, settings, pictures, times);
    } catch (const Error& error) {
      nested_message = error.what();
    }
  });
  PrintWorksheet(printer, settings, pictures, times);
  EXPECT_EQ(nested_message, "現在印刷中です");
  EXPECT_EQ(printer.completed_jobs(), 1);
  EXPECT_EQ(printer.cancelled_jobs(), 0);
  const std::vector<std::string> lines = Lines(printer.ops());
  EXPECT_THAT(LinesOf(lines, "begin-doc"), SizeIs(1));
  // The outer sheet still matches a full default sheet: one document and 24 polygons.
  EXPECT_THAT(LinesOf(lines, "polygon"), SizeIs(24));
}

}  // namespace
}  // namespace quorrin
