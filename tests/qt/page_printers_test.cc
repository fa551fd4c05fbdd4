/*
 * Tests the Qt page printers end to end: sheets are printed into a temporary directory and the
 * files are inspected with pdfinfo, pdfimages and pdftoppm. The tests cover page sizes for each
 * paper, pictures embedded once however often they are drawn, and PNG pages that match
 * ImagePrinter's page in grey, including pages written in bands. They also cover cancelled jobs
 * and a discarded document leaving no page or file, unwritable paths, and shapes with no length.
 * PagePrintersTest gives each test its own QTemporaryDir, which removes its files when the fixture
 * is destroyed.
 */
#include "platform/qt/page_printers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "cli/output_target.h"
#include "tests/qt/qt_test_support.h"
#include "tests/test_support.h"
#include "worksheet/lesson_sheets.h"

namespace quorrin {
namespace {

using cli::OutputTarget;
using test::MessageOf;
using test::PdfInfo;
using test::PrintSheets;

// A job that draws a little and is thrown away, as a failing sheet's is.
void CancelledJob(Printer& printer) {
  // The job leaves scope without End, so PrintJob cancels it and the drawing never reaches a page.
  PrintJob job(printer);
  printer.GetCanvas().MoveTo(0, 0);
  printer.GetCanvas().LineTo(100, 100);
}

class PagePrintersTest : public testing::Test {
 protected:
  // Every path sits inside this test's temporary directory, so tests never see each other's files.
  std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }
  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

  QTemporaryDir dir_;
};

struct PaperCase {
  const char* name;
  PaperSize paper;
  bool landscape;
  int32_t width;
  int32_t height;
  const char* pdf_page_size;  // as pdfinfo reports it
};

class PaperPageTest : public PagePrintersTest, public testing::WithParamInterface<PaperCase> {};

TEST_P(PaperPageTest, PrintableAreaAndPdfPages) {
  const PaperCase& c = GetParam();
  const std::string path = PathOf("sheet.pdf");
  OutputTarget pdf(path, OutputTarget::Layout::kOneFile);
  {
    PdfPrinter printer(pdf, PaperPage(c.paper, 600, c.landscape));
    EXPECT_EQ(printer.PageWidth(), c.width);
    EXPECT_EQ(printer.PageHeight(), c.height);
    PrintSheets(printer, 2);
    printer.Finish();
  }
  pdf.Close();
  // An empty Title shows that no document title was written.
  EXPECT_EQ(PdfInfo(path, "Pages"), "2");
  EXPECT_EQ(PdfInfo(path, "Page size"), c.pdf_page_size);
  EXPECT_EQ(PdfInfo(path, "Title"), "");

  // The PNG printer is only checked for its page size here; nothing is printed through it.
  OutputTarget pictures(PathOf("sheet.png"), OutputTarget::Layout::kFilePerPiece);
  PngPrinter png(pictures, PaperPage(c.paper, 600, c.landscape));
  EXPECT_EQ(png.PageWidth(), c.width);
  EXPECT_EQ(png.PageHeight(), c.height);
}

// A4 at 600 dpi gives a printable area of 4760 x 6814 pixels; landscape swaps the width and the
// height and turns the PDF page.
INSTANTIATE_TEST_SUITE_P(Papers, PaperPageTest,
                         testing::Values(PaperCase{"A4", PaperSize::kA4, false, 4760, 6814,
                                                   "595 x 842 pts (A4)"},
                                         PaperCase{"A4Landscape", PaperSize::kA4, true, 6814, 4760,
                                                   "842 x 595 pts (A4)"},
                                         PaperCase{"Letter", PaperSize::kLetter, false, 4900, 6400,
                                                   "612 x 792 pts (letter)"},
                                         PaperCase{"LetterLandscape", PaperSize::kLetter, true,
                                                   6400, 4900, "792 x 612 pts (letter)"}),
                         test::ByName());

TEST_F(PagePrintersTest, PdfEmbedsEachPictureOnceHoweverOftenItIsDrawn) {
  const std::string path = PathOf("sheet.pdf");
  OutputTarget pdf(path, OutputTarget::Layout::kOneFile);
  {
    PdfPrinter printer(pdf, PaperPage(PaperSize::kA4, 600, false));
    PrintSheets(printer, 2);
    printer.Finish();
  }
  pdf.Close();
  // pdfimages lists every drawing of an image with the object it draws.
  std::istringstream list(test::Output("pdfimages -list '" + path + "'"));
  std::string line;
  std::getline(list, line);
  std::getline(list, line);                    // the header and its underline
  std::map<int, std::pair<int, int>> objects;  // object number -> size
  int drawings = 0;
  while (std::getline(list, line)) {
    std::istringstream fields(line);
    std::string page, number, type, width, height, color, comp, bpc, enc, interp, object;
    fields >> page >> number >> type >> width >> height >> color >> comp >> bpc >> enc >> interp >>
        object;
    // Keyed by object number, so repeated drawings of one object collapse into one entry, while
    // drawings counts every row.
    objects[std::stoi(object)] = {std::stoi(width), std::stoi(height)};
    ++drawings;
  }
  std::multiset<std::pair<int, int>> expected;
  const SheetPictures& pictures = test::TestPictures().sheet();
  // One object is expected for each picture, compared by size; a multiset keeps numerals of equal
  // size apart.
  for (const Graphic* numeral : pictures.numerals) {
    expected.insert({numeral->Width(), numeral->Height()});
  }
  expected.insert({pictures.name->Width(), pictures.name->Height()});
  std::multiset<std::pair<int, int>> embedded;
  for (const auto& [object, size] : objects) embedded.insert(size);
  EXPECT_EQ(embedded, expected);
  // Two sheets of 145 drawings each, all served by only as many objects as there are pictures.
  EXPECT_EQ(drawings, 2 * (12 * 12 + 1));
}

TEST_F(PagePrintersTest, PngPagesAreNumberedGreyscaleCopiesOfThePage) {
  const std::string first = PathOf("sheet.png");
  OutputTarget pictures(first, OutputTarget::Layout::kFilePerPiece);
  PngPrinter printer(pictures, PaperPage(PaperSize::kA4, 600, false));
  PrintSheets(printer, 2);
  // The pages are written as sheet.png and then sheet-2.png, and no third file appears.
  EXPECT_EQ(printer.pages(), 2);
  EXPECT_FALSE(Exists(PathOf("sheet-3.png")));

  ImagePrinter in_memory(PaperPage(PaperSize::kA4, 600, false));
  PrintSheets(in_memory, 2);
  // ImagePrinter painted the same two sheets; the page taken is compared with sheet-2.png.
  const QImage second_page = in_memory.TakePage();

  QFile file(QString::fromStdString(PathOf("sheet-2.png")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // A PNG begins with an 8-byte signature and the IHDR chunk's length, type, width and height, so
  // bit depth is byte 24 and colour type byte 25.
  const QByteArray header = file.read(26);
  ASSERT_EQ(header.size(), 26);
  EXPECT_EQ(header[24], 8) << "bit depth";
  EXPECT_EQ(header[25], 0) << "colour type: greyscale";
  file.close();
  const QImage read(QString::fromStdString(PathOf("sheet-2.png")));
  ASSERT_EQ(read.format(), QImage::Format_Grayscale8);
  ASSERT_EQ(read.size(), second_page.size());
  int differing = 0;
  for (int y = 0; y < read.height(); ++y) {
    const uchar* grey = read.constScanLine(y);
    const auto* painted = reinterpret_cast<const QRgb*>(second_page.constScanLine(y));
    // Each stored grey value must equal qGray of the painted RGB pixel, so the file's conversion
    // matches qGray exactly.
    for (int x = 0; x < read.width(); ++x) differing += grey[x] != qGray(painted[x]);
  }
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(Exists(first));
}

// Written a band of rows at a time, text that crosses from one band into
// the next still comes out as it does on the whole page.
TEST_F(PagePrintersTest, PngKeysEqualTheirPagePaintedWhole) {
  // Seeded times make both printers draw the same worksheet and then its answer key, which is
  // built from what PrintWorksheet returned.
  const auto print_key = [](Printer& printer) {
    ProblemTimes times(test::CountingFrom(1));
    const WorksheetSettings settings{4, 3, [] { return 5; }};
    const SheetPictures& pictures = test::TestPictures().sheet();
    PrintAnswerKey(printer, settings, pictures, PrintWorksheet(printer, settings, pictures, times),
                   AnswerStyle::kKanji);
  };
  OutputTarget pictures(PathOf("sheet.png"), OutputTarget::Layout::kFilePerPiece);
  PngPrinter printer(pictures, PaperPage(PaperSize::kA4, 600, false));
  print_key(printer);
  ImagePrinter in_memory(PaperPage(PaperSize::kA4, 600, false));
  print_key(in_memory);
  const QImage key = in_memory.TakePage();

  // The key is the second page, stored as sheet-2.png, and the page TakePage gave.
  const QImage read(QString::fromStdString(PathOf("sheet-2.png")));
  ASSERT_EQ(read.size(), key.size());
  int differing = 0;
  for (int y = 0; y < read.height(); ++y) {
    const uchar* grey = read.constScanLine(y);
    const auto* painted = reinterpret_cast<const QRgb*>(key.constScanLine(y));
    for (int x = 0; x < read.width(); ++x) differing += grey[x] != qGray(painted[x]);
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(PagePrintersTest, CancelledJobsLeaveNoPageAndNoFile) {
  const std::string nothing = PathOf("nothing.pdf");
  {
    OutputTarget pdf(nothing, OutputTarget::Layout::kOneFile);
    PdfPrinter printer(pdf, PaperPage(PaperSize::kA4, 600, false));
    CancelledJob(printer);
    printer.Finish();
    pdf.Close();
  }
  // A document whose only job was cancelled writes no file at all.
  EXPECT_FALSE(Exists(nothing));

  const std::string two = PathOf("two.pdf");
  {
    OutputTarget pdf(two, OutputTarget::Layout::kOneFile);
    PdfPrinter printer(pdf, PaperPage(PaperSize::kA4, 600, false));
    PrintSheets(printer, 1);
    // The cancelled job between two sheets adds no page, so the count stays at 2.
    CancelledJob(printer);
    PrintSheets(printer, 1);
    EXPECT_EQ(printer.pages(), 2);
    printer.Finish();
    pdf.Close();
  }
  EXPECT_EQ(PdfInfo(two, "Pages"), "2");

  OutputTarget pictures(PathOf("sheet.png"), OutputTarget::Layout::kFilePerPiece);
  PngPrinter png(pictures, PaperPage(PaperSize::kA4, 600, false));
  CancelledJob(png);
  // The cancelled PNG job writes nothing and does not use up the first name: the next sheet still
  // lands at sheet.png.
  EXPECT_FALSE(Exists(PathOf("sheet.png")));
  PrintSheets(png, 1);
  EXPECT_TRUE(Exists(PathOf("sheet.png")));
  EXPECT_FALSE(Exists(PathOf("sheet-2.png")));
}

TEST_F(PagePrintersTest, DiscardedPdfLeavesNoFile) {
  const std::string path = PathOf("dropped.pdf");
  OutputTarget pdf(path, OutputTarget::Layout::kOneFile);
  {
    PdfPrinter printer(pdf, PaperPage(PaperSize::kA4, 600, false));
    PrintSheets(printer, 2);
    // After Discard, adding a page throws an error naming the path and saying the document is
    // already finished.
    printer.Discard();
    EXPECT_EQ(MessageOf([&] { PrintSheets(printer, 1); }),
              "cannot add a page to " + path + ": the document is already finished");
  }
  pdf.Close();
  EXPECT_FALSE(Exists(path));
  // The directory is empty: neither the PDF nor any other file was left behind.
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path().toStdString()));
}

TEST_F(PagePrintersTest, UnwritablePathFailsTheSheetNamingThePath) {
  // The missing subdirectory does not exist, and the printers must not create it.
  const std::string pdf_path = PathOf("missing/sheet.pdf");
  const std::string png_path = PathOf("missing/sheet.png");
  OutputTarget pdf_target(pdf_path, OutputTarget::Layout::kOneFile);
  OutputTarget png_target(png_path, OutputTarget::Layout::kFilePerPiece);
  PdfPrinter pdf(pdf_target, PaperPage(PaperSize::kA4, 600, false));
  PngPrinter png(png_target, PaperPage(PaperSize::kA4, 600, false));
  // The system's wording, in the language the application object chose.
  const std::string reason = std::strerror(ENOENT);
  // The message takes the form "cannot write <path>: <system reason>".
  EXPECT_EQ(MessageOf([&] { PrintSheets(pdf, 1); }), "cannot write " + pdf_path + ": " + reason);
  EXPECT_EQ(MessageOf([&] { PrintSheets(png, 1); }), "cannot write " + png_path + ": " + reason);
  // A sheet that failed to write leaves no job open.
  EXPECT_FALSE(pdf.Printing());
  EXPECT_FALSE(png.Printing());
  // Finish after a failed sheet must return normally without throwing.
  EXPECT_EQ(MessageOf([&] { pdf.Finish(); }), "(nothing thrown)");
  EXPECT_FALSE(Exists(PathOf("missing")));
}

TEST_F(PagePrintersTest, ShapesWithoutLengthLeaveNoDotInThePdf) {
  // One device pixel a point, so the rendering below is pixel for pixel.
  const std::string path = PathOf("dots.pdf");
  OutputTarget pdf(path, OutputTarget::Layout::kOneFile);
  {
    // A 100 x 100 page at 72 dpi, printable to its edges.
    PdfPrinter printer(pdf, {.paper = {100, 100}, .printable = {100, 100}, .dpi = 72});
    PrintJob job(printer);
    Canvas& canvas = printer.GetCanvas();
    canvas.pen().SetWidth(20);
    canvas.MoveTo(30, 30);
    // A line of zero length and a polygon whose three corners coincide, both with a 20-wide pen,
    // must leave their points white (255), while the line one unit long at 30,70 must show black
    // (0).
    canvas.LineTo(30, 30);
    const Point corners[] = {{70, 70}, {70, 70}, {70, 70}};
    canvas.Polygon(corners);
    canvas.MoveTo(30, 70);
    canvas.LineTo(31, 70);  // a line one pixel long still shows
    job.End();
    printer.Finish();
  }
  pdf.Close();
  // pdftoppm names the single page dots-1.pgm, a greyscale image at one pixel per point.
  test::Output("pdftoppm -r 72 -gray '" + path + "' '" + PathOf("dots") + "'");
  const QImage rendered(QString::fromStdString(PathOf("dots-1.pgm")));
  ASSERT_EQ(rendered.size(), QSize(100, 100));
  EXPECT_EQ(test::GreyAt(rendered, 30, 30), 255);
  EXPECT_EQ(test::GreyAt(rendered, 70, 70), 255);
  EXPECT_EQ(test::GreyAt(rendered, 30, 70), 0);
}

}  // namespace
}  // namespace quorrin
