// Shared by the Qt tests: drawing through the canvas front onto an image,
// printing sheets, reading pixels and failures back, and asking poppler
// about a PDF.
#ifndef QUORRIN_TESTS_QT_QT_TEST_SUPPORT_H_
#define QUORRIN_TESTS_QT_QT_TEST_SUPPORT_H_

#include <QImage>
#include <functional>
#include <string>

#include "platform/canvas.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "tests/test_support.h"  // MessageOf

namespace quorrin::test {

// An RGB32 image, the kind the image printer paints on, filled with `grey`.
QImage GreyImage(int width, int height, int grey = 255);

// Draws on `image` through a canvas attached to a QtSurface, as a printer's
// page would be drawn.
void DrawOn(QImage& image, const std::function<void(Canvas&)>& draw);

// The grey level (0 black, 255 white) of one pixel.
int GreyAt(const QImage& image, int x, int y);

// Prints `sheets` default 4 x 3 sheets in a row, the seed counter starting
// at 1, as that many clicks would.
void PrintSheets(Printer& printer, int sheets = 1);

// Runs a shell command and gives back its standard output; a command that
// fails is a test failure.
std::string Output(const std::string& command);

// One field of pdfinfo's report ("Pages", "Page size", "Title"), without the
// label and the blanks around it.
std::string PdfInfo(const std::string& path, const std::string& field);

}  // namespace quorrin::test

#endif  // QUORRIN_TESTS_QT_QT_TEST_SUPPORT_H_
