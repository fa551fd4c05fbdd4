// The browser page's printer: the chosen paper's page, every job of one
// command handed over as one print, and each page the same sheet, call for
// call, as the sheet tool's display list and SVG document give it.
#include "platform/browser_printer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/string_sink.h"
#include "platform/svg_printer.h"
#include "tests/test_support.h"
#include "worksheet/lesson_sheets.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {
namespace {

using test::CountingFrom;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Collects each print the printer hands over, in order. The callback captures this, so a Printed
// must stay where it was built.
struct Printed {
  std::vector<BrowserPrint> prints;
  BrowserPrinter printer{test::TestPictures().namer(),
                         [this](BrowserPrint&& print) { prints.push_back(std::move(print)); }};
};

// Two rows and two columns; the time mode is always 5.
const WorksheetSettings kTwoByTwo{.rows = 2, .cols = 2, .time_mode = [] { return 5; }};

// Starts on A4. Choosing B5 (JIS) in landscape swaps the page's sides.
TEST(BrowserPrinterTest, ThePageIsTheChosenPaperLessTheUnprintableEdge) {
  Printed printed;
  BrowserPrinter& printer = printed.printer;
  EXPECT_EQ(printer.PageWidth(), 4760);
  EXPECT_EQ(printer.PageHeight(), 6814);
  EXPECT_EQ(printer.CurrentChoice(),
            (PrinterChoice{.paper_name = "A4", .paper_width_pt = 595, .paper_height_pt = 842}));

  // Each change starts from CurrentChoice, so only the changed fields differ.
  PrinterChoice choice = printer.CurrentChoice();
  choice.paper_name = "B5 (JIS)";
  choice.orientation = PageOrientation::kLandscape;
  printer.Choose(choice);
  EXPECT_EQ(printer.PageWidth(), 5872);
  EXPECT_EQ(printer.PageHeight(), 4102);
  EXPECT_EQ(printer.CurrentChoice().paper_width_pt, 516);
  EXPECT_EQ(printer.CurrentChoice().paper_height_pt, 729);

  // A name that is no paper of ours keeps the paper; the orientation holds.
  choice.paper_name = "Tabloid";
  choice.orientation = PageOrientation::kPortrait;
  printer.Choose(choice);
  EXPECT_EQ(printer.CurrentChoice().paper_name, "B5 (JIS)");
  EXPECT_EQ(printer.PageWidth(), 4102);
}

// The page's print follows each choice at once, before any sheet is made.
TEST(BrowserPrinterTest, EachChoiceIsToldAsThePaperThenChosen) {
  Printed printed;
  // Records every (paper, landscape) pair the printer reports, once for each Choose call.
  std::vector<std::pair<PaperSize, bool>> told;
  printed.printer.SetChoiceListener(
      [&](PaperSize paper, bool landscape) { told.emplace_back(paper, landscape); });
  PrinterChoice choice = printed.printer.CurrentChoice();
  choice.paper_name = "Letter";
  choice.orientation = PageOrientation::kLandscape;
  printed.printer.Choose(choice);
  choice.paper_name = "Tabloid";  // no paper of ours: Letter stays
  choice.orientation = PageOrientation::kPortrait;
  printed.printer.Choose(choice);
  EXPECT_EQ(told, (std::vector<std::pair<PaperSize, bool>>{{PaperSize::kLetter, true},
                                                           {PaperSize::kLetter, false}}));
}

// The start listener fires when the first job of a command opens. The count resets only at
// FinishCommand.
TEST(BrowserPrinterTest, EachCommandThatPrintsIsToldOnceAsItsFirstJobOpens) {
  Printed printed;
  int told = 0;
  printed.printer.SetPrintStartListener([&] { ++told; });
  // CountingFrom(3) seeds the times; the lesson's sheet and key share them.
  ProblemTimes times(CountingFrom(3));
  PrintLesson(printed.printer, kTwoByTwo, test::TestPictures().sheet(), times, {.answers = true});
  EXPECT_EQ(told, 1) << "a sheet and its key are one command";
  printed.printer.FinishCommand();
  PrintWorksheet(printed.printer, kTwoByTwo, test::TestPictures().sheet(), times);
  printed.printer.FinishCommand();
  EXPECT_EQ(told, 2);
  printed.printer.FinishCommand();  // printed nothing
  EXPECT_EQ(told, 2);
}

// Rebuilds the expected print from the same seed, using a recording printer and an SVG printer.
// The browser print must match both exactly.
TEST(BrowserPrinterTest, ACommandsPagesAreOnePrintOfTheSheetToolsPages) {
  Printed printed;
  ProblemTimes times(CountingFrom(77));
  const auto& pictures = test::TestPictures();
  PrintLesson(printed.printer, kTwoByTwo, pictures.sheet(), times, {.answers = true});
  EXPECT_THAT(printed.prints, IsEmpty()) << "handed over before the command finished";
  printed.printer.FinishCommand();
  ASSERT_EQ(printed.prints.size(), 1u);
  const BrowserPrint& print = printed.prints.front();
  EXPECT_EQ(print.paper, PaperSize::kA4);
  EXPECT_EQ(print.page.printable, (PageArea{4760, 6814, 100, 100}));

  // The same two jobs on the sheet tool's printers, from the same seed.
  RecordingPrinter recorder(4760, 6814);
  StringSink svg;
  SvgPrinter svg_printer(svg, PaperPage(PaperSize::kA4, 600, false));
  std::vector<std::string> svg_pages;
  // Each printer draws the times afresh from its own ProblemTimes, so two fresh sequences from 77
  // are needed to repeat the sheet.
  ProblemTimes again(CountingFrom(77));
  ProblemTimes again_for_svg(CountingFrom(77));
  const std::vector<ProblemTime> shown =
      PrintWorksheet(recorder, kTwoByTwo, pictures.sheet(), again);
  // The expected list is the worksheet's records, then one time record per shown problem numbered
  // from 1, then the key's records.
  std::string expected_list = FormatDisplayList(recorder.Take(), pictures.namer());
  for (size_t i = 0; i < shown.size(); ++i) {
    AppendTimeRecord(static_cast<int64_t>(i) + 1, {shown[i].hour, shown[i].minute}, expected_list);
  }
  // The key takes the shown times and consumes no ProblemTimes.
  PrintAnswerKey(recorder, kTwoByTwo, pictures.sheet(), shown, AnswerStyle::kKana);
  expected_list += FormatDisplayList(recorder.Take(), pictures.namer());
  PrintWorksheet(svg_printer, kTwoByTwo, pictures.sheet(), again_for_svg);
  svg_pages.push_back(svg.TakeCommitted());
  PrintAnswerKey(svg_printer, kTwoByTwo, pictures.sheet(), shown, AnswerStyle::kKana);
  svg_pages.push_back(svg.TakeCommitted());

  EXPECT_EQ(print.display_list, expected_list);
  // The first time record follows the worksheet's end-doc directly.
  EXPECT_THAT(print.display_list, HasSubstr("end-doc\ntime 1 "));
  ASSERT_EQ(print.pages.size(), 2u);
  EXPECT_EQ(print.pages[0], svg_pages[0]);
  EXPECT_EQ(print.pages[1], svg_pages[1]);
  EXPECT_THAT(print.pages[1], HasSubstr("こたえ"));

  // Nothing more was printed, so the next command hands nothing over.
  printed.printer.FinishCommand();
  EXPECT_EQ(printed.prints.size(), 1u);
}

// Prints a worksheet, then a job that is opened and abandoned, then a worksheet with no rows that
// throws. Only the first page must reach the print.
TEST(BrowserPrinterTest, AFailedJobLeavesNothingAndTheJobsBeforeItPrint) {
  Printed printed;
  ProblemTimes times(CountingFrom(5));
  PrintWorksheet(printed.printer, kTwoByTwo, test::TestPictures().sheet(), times);
  {
    // The job is dropped without being finished, so its line is discarded.
    PrintJob job(printed.printer);
    printed.printer.GetCanvas().LineTo(10, 10);
  }  // cancelled
  const WorksheetSettings no_rows{.rows = 0, .cols = 2, .time_mode = [] { return 5; }};
  EXPECT_THROW(PrintWorksheet(printed.printer, no_rows, test::TestPictures().sheet(), times),
               std::exception);
  printed.printer.FinishCommand();
  ASSERT_EQ(printed.prints.size(), 1u);
  const BrowserPrint& print = printed.prints.front();
  ASSERT_EQ(print.pages.size(), 1u);
  EXPECT_THAT(print.pages[0], StartsWith("<?xml"));
  EXPECT_THAT(print.pages[0], HasSubstr("</svg>"));
  // begin-doc appears only at the very start, so the abandoned job left no records.
  EXPECT_EQ(print.display_list.find("begin-doc"), 0u);
  EXPECT_EQ(print.display_list.find("begin-doc", 1), std::string::npos) << "the cancelled job";
  // end-doc\n is 8 characters, so this checks that nothing follows the last end-doc.
  EXPECT_EQ(print.display_list.rfind("end-doc\n") + 8, print.display_list.size());
}

TEST(BrowserPrinterTest, ACommandThatPrintedNothingHandsNothingOver) {
  Printed printed;
  // Finishing a command with no jobs, and then one whose only job was abandoned, hands nothing
  // over either time.
  printed.printer.FinishCommand();
  { PrintJob job(printed.printer); }
  printed.printer.FinishCommand();
  EXPECT_THAT(printed.prints, IsEmpty());
}

}  // namespace
}  // namespace quorrin
