/*
 * Helpers for the Qt tests. GreyImage builds a filled RGB32 image and DrawOn drives a Canvas
 * attached to a QtSurface that paints on that image. PrintSheets prints worksheets through
 * PrintWorksheet. Output and PdfInfo run shell commands and parse their text.
 */
#include "tests/qt/qt_test_support.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cstdio>
#include <sstream>

#include "platform/qt/graphic_images.h"
#include "platform/qt/qt_surface.h"
#include "tests/test_support.h"
#include "worksheet/worksheet_command.h"

namespace quorrin::test {

QImage GreyImage(int width, int height, int grey) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(grey, grey, grey));
  return image;
}

// The locals are destroyed in reverse order on return: the canvas first, then the surface, then
// the painter, which ends painting before the caller reads the image.
void DrawOn(QImage& image, const std::function<void(Canvas&)>& draw) {
  GraphicImages images;
  QPainter painter(&image);
  QtSurface surface(painter, image.size(), images);
  Canvas canvas;
  canvas.Attach(&surface);
  draw(canvas);
}

void PrintSheets(Printer& printer, int sheets) {
  // Made once outside the loop, so the counter continues across sheets as successive clicks would.
  ProblemTimes times(CountingFrom(1));
  for (int i = 0; i < sheets; ++i) {
    PrintWorksheet(printer, {4, 3, [] { return 5; }}, TestPictures().sheet(), times);
  }
}

int GreyAt(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return out;
  }
  char buffer[4096];
  // Reads until end of file in 4 KiB chunks.
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  // A failing command is reported, but its output is still returned.
  EXPECT_EQ(status, 0) << command << " failed";
  return out;
}

std::string PdfInfo(const std::string& path, const std::string& field) {
  std::istringstream report(Output("pdfinfo '" + path + "'"));
  for (std::string line; std::getline(report, line);) {
    if (!line.starts_with(field + ":")) continue;
    // Skips the blanks after "Field:", so "Pages:          1" gives "1".
    const size_t value = line.find_first_not_of(' ', field.size() + 1);
    return value == std::string::npos ? "" : line.substr(value);
  }
  ADD_FAILURE() << "pdfinfo reports no " << field << " for " << path;
  return "";
}

}  // namespace quorrin::test
