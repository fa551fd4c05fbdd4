#include <QApplication>
#include <QMessageBox>
#include <memory>

#include "platform/qt/ui/focus_style.h"
#include "platform/qt/ui/icon.h"
#include "platform/qt/ui/qt_convert.h"
#include "platform/qt/ui/toolkit_translations.h"
#include "platform/ui/application.h"
#include "platform/ui/error_text.h"

namespace quorrin {
namespace {

// For a failure that is not a std::exception, which our code never throws.
constexpr char kUnknownFailure[] = "不明なエラーが発生しました";

}  // namespace

struct TApplication::Toolkit {
  // QApplication keeps references to these for its whole life.
  int argc = 1;
  char program_name[8] = "quorrin";
  char* argv[2] = {program_name, nullptr};
  std::unique_ptr<QApplication> application;
  bool terminated = false;
};

// Never destroyed: the forms and the QApplication it holds are torn down by
// the process's end, not by static destructors that would run after Qt's
// own globals are gone.
TApplication* const Application = new TApplication();

TApplication::TApplication() : toolkit_(std::make_unique<Toolkit>()) {}

TApplication::~TApplication() {
  DestroyComponents();
  toolkit_.reset();
}

void TApplication::Initialize() {
  if (QCoreApplication::instance() == nullptr) {
    toolkit_->application = std::make_unique<QApplication>(toolkit_->argc, toolkit_->argv);
    LoadToolkitTranslations();
    QApplication::setStyle(new FocusMarkStyle());
  }
  // The main form's close ends the program, not the last window's: an
  // error box over a closing window must not end it early.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallFontSubstitutes();
}

void TApplication::SetTitle(std::string_view title) { title_ = title; }

void TApplication::ApplyIcon() {
  if (!icon_.Empty()) QApplication::setWindowIcon(MakeIcon(icon_.Files()));
}

void TApplication::SetVersionInfo(const VersionInfo& info) {
  QCoreApplication::setApplicationVersion(ToQString(info.file_version));
}

void TApplication::SetDesktopFileName(std::string_view name) {
  QGuiApplication::setDesktopFileName(ToQString(name));
}

void TApplication::AddForm(TForm* form) {
  InsertComponent(form);
  if (main_form_ == nullptr) main_form_ = form;
}

void TApplication::ComponentRemoved(TComponent* component) {
  if (component == main_form_) main_form_ = nullptr;
}

void TApplication::Run() {
  if (main_form_ == nullptr) return;
  ApplyIcon();
  toolkit_->terminated = false;
  main_form_->Show();
  if (toolkit_->terminated) return;
  QApplication::exec();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::Terminate() {
  toolkit_->terminated = true;
  QCoreApplication::quit();
}

void TApplication::ShowException(const std::exception& error) {
  QMessageBox box(QMessageBox::Critical, ToQString(title_), ToQString(ErrorBoxText(error.what())),
                  QMessageBox::Ok, QApplication::activeWindow());
  // Nothing else in the program answers until the box is gone.
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void TApplication::HandleException(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    ShowException(failure);
  } catch (...) {
    ShowException(std::runtime_error(kUnknownFailure));
  }
}

}  // namespace quorrin
