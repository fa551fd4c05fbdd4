// The sheet tool's outputs through the Qt backend: PNG files, and what
// printing on CUPS needs started. They make up quorrin-sheet-qt, the part of
// the tool that quorrin-sheet runs only for them (page_output_helper.cc).
#include <QGuiApplication>
#include <iostream>
#include <memory>

#include "cli/file_output.h"
#include "cli/page_output.h"
#include "cli/sheet_run.h"
#include "platform/qt/page_printers.h"

namespace quorrin::cli {
namespace {

// Print support needs an application object; there is no screen to show
// anything on, nor anything to show.
std::unique_ptr<QGuiApplication> StartApplication() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A tool run from a plain shell often has no runtime folder; Qt's remark
  // about it says nothing about the sheets.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.startsWith("QStandardPaths:")) return;
    std::cerr << (type == QtWarningMsg ? "warning: " : "") << message.toStdString() << '\n';
  });
  static int argc = 1;
  static char name[] = "quorrin-sheet";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

// Text is written with the system's fonts, which Qt reaches only through an
// application object; a sheet without text does without one.
std::unique_ptr<QGuiApplication> StartFontSupport(const Options& options) {
  if (!LessonWritesText(options.lesson)) return nullptr;
  return StartApplication();
}

ExitStatus WritePng(const Options& options) {
  const auto application = StartFontSupport(options);
  return WritePageFiles<PngPrinter>(options, "sheet.png", "picture");
}

}  // namespace

std::span<const OutputFormat> BackendFormats() {
  static constexpr OutputFormat kFormats[] = {
      {"png", "8-bit grey PNG pictures, one a sheet (sheet.png, sheet-2.png, ...)", WritePng},
  };
  return kFormats;
}

std::shared_ptr<void> StartPrintSupport() { return StartApplication(); }

}  // namespace quorrin::cli
