// The spooler's printer under Wine, on the private print server that
// gdi_print_test.sh starts, whose default queue "capture" takes PostScript:
// 600 dpi, A4 with a printable area of 4760 x 6814 dots. The script counts
// the jobs that reach the queue afterwards.
#include "platform/win32/win32_printer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/errors.h"
#include "platform/messages.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

using test::MessageOf;

TEST(Win32Printer, PageSizeIsTheDefaultQueuesPrintableArea) {
  Win32Printer printer;
  EXPECT_EQ(printer.PageWidth(), 4760);
  EXPECT_EQ(printer.PageHeight(), 6814);
  EXPECT_EQ(printer.CurrentChoice().device, "capture");
}

TEST(Win32Printer, AChoiceInLandscapeTurnsThePage) {
  Win32Printer printer;
  PrinterChoice choice = printer.CurrentChoice();
  ASSERT_GE(choice.settings.size(), sizeof(DEVMODEW));
  DEVMODEW devmode;
  std::memcpy(&devmode, choice.settings.data(), sizeof(devmode));
  devmode.dmOrientation = DMORIENT_LANDSCAPE;
  devmode.dmFields |= DM_ORIENTATION;
  std::memcpy(choice.settings.data(), &devmode, sizeof(devmode));
  printer.Choose(choice);
  EXPECT_EQ(printer.PageWidth(), 6814);
  EXPECT_EQ(printer.PageHeight(), 4760);
  EXPECT_EQ(printer.CurrentChoice().orientation, PageOrientation::kLandscape);
}

// The driver's own settings, read through the one DEVMODE conversion: Wine
// gives the queue's A4 as 2100 x 2970 tenths of a millimetre, and 297 mm is
// 841.89 pt, 842 to the nearest point.
TEST(Win32Printer, TheDefaultQueuesPaperIsA4ToTheNearestPoint) {
  Win32Printer printer;
  const PrinterChoice choice = printer.CurrentChoice();
  EXPECT_EQ(choice.paper_width_pt, 595);
  EXPECT_EQ(choice.paper_height_pt, 842);
  EXPECT_EQ(choice.orientation, PageOrientation::kPortrait);
}

// A choice by name alone with a paper prints on that paper: Letter's
// printable area in the queue's PPD runs from 12 to 599.924 pt across and
// from 12.21 to 780 pt down, which Wine's driver makes 4899 x 6399 dots at
// 600 dpi; turned for landscape.
TEST(Win32Printer, AChoiceByNameWithLetterPrintsOnLetter) {
  Win32Printer printer;
  printer.Choose(PrinterChoice{
      .device = "capture", .paper_name = "Letter", .paper_width_pt = 612, .paper_height_pt = 792});
  EXPECT_EQ(printer.PageWidth(), 4899);
  EXPECT_EQ(printer.PageHeight(), 6399);
  const PrinterChoice current = printer.CurrentChoice();
  EXPECT_EQ(current.paper_name, "Letter");
  EXPECT_EQ(current.paper_width_pt, 612);
  EXPECT_EQ(current.paper_height_pt, 792);

  printer.Choose(PrinterChoice{.device = "capture",
                               .paper_width_pt = 612,
                               .paper_height_pt = 792,
                               .orientation = PageOrientation::kLandscape});
  EXPECT_EQ(printer.PageWidth(), 6399);
  EXPECT_EQ(printer.PageHeight(), 4899);
}

TEST(Win32Printer, APrinterThatIsNotThereIsNotValid) {
  Win32Printer printer;
  printer.SelectPrinter("no such printer");
  EXPECT_EQ(MessageOf([&] { printer.PageWidth(); }), messages::kPrinterNotValid);
  EXPECT_EQ(MessageOf([&] { printer.BeginDoc(); }), messages::kPrinterNotValid);
  EXPECT_FALSE(printer.Printing());
}

// One job reaches the queue: the nested one is refused and the first one
// carries on to its end.
TEST(Win32Printer, ASecondJobWhileTheFirstIsOpenIsRefused) {
  Win32Printer printer;
  int calls = 0;
  std::string nested;
  printer.SetAbortProc([&] {
    if (calls++ == 0) nested = MessageOf([&] { printer.BeginDoc(); });
  });
  {
    PrintJob job(printer);
    printer.GetCanvas().MoveTo(100, 100);
    printer.GetCanvas().LineTo(4000, 6000);
    job.End();
  }
  EXPECT_GE(calls, 1);
  EXPECT_EQ(nested, messages::kPrinting);
  EXPECT_FALSE(printer.Printing());
}

// Nothing reaches the queue, and the next job opens.
TEST(Win32Printer, ACancelledJobPrintsNothing) {
  Win32Printer printer;
  printer.BeginDoc();
  printer.GetCanvas().LineTo(1000, 1000);
  printer.Abort();
  EXPECT_FALSE(printer.Printing());
}

}  // namespace
}  // namespace quorrin
