#include <QApplication>
#include <QMessageBox>

#include "platform/qt/ui/focus_style.h"
#include "platform/qt/ui/icon.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/qt/ui/toolkit_translations.h"
#include "platform/ui/application.h"

namespace quorrin {
namespace {

// QApplication keeps references to these for its whole life.
int argc = 1;
char program_name[8] = "quorrin";
char* argv[2] = {program_name, nullptr};

}  // namespace

void TApplication::Initialize() {
  // Never destroyed, like the application object itself.
  if (QCoreApplication::instance() == nullptr) {
    new QApplication(argc, argv);
    LoadToolkitTranslations();
    QApplication::setStyle(new FocusMarkStyle());
  }
  // The main form's close ends the program, not the last window's: an
  // error box over a closing window must not end it early.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallFontSubstitutes();
}

// The title shows only in the error boxes: Qt has no application window.
void TApplication::TitleChanged() {}

void TApplication::ApplyIcon() {
  if (!icon_.Empty()) QApplication::setWindowIcon(MakeIcon(icon_.Files()));
}

void TApplication::SetVersionInfo(const VersionInfo& info) {
  QCoreApplication::setApplicationVersion(ToQString(info.file_version));
}

void TApplication::SetDesktopFileName(std::string_view name) {
  QGuiApplication::setDesktopFileName(ToQString(name));
}

void TApplication::RunEventLoop() { QApplication::exec(); }

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::QuitEventLoop() { QCoreApplication::quit(); }

void TApplication::ShowErrorBox(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, ToQString(title_), ToQString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  // Nothing else in the program answers until the box is gone.
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace quorrin
