#include "platform/ui/application.h"

#include <stdexcept>

#include "platform/ui/error_text.h"

namespace quorrin {
namespace {

// For a failure that is not a std::exception, which our code never throws.
constexpr char kUnknownFailure[] = "不明なエラーが発生しました";

}  // namespace

// Never destroyed: the forms and the toolkit behind them are torn down by
// the process's end, not by static destructors that would run after the
// toolkit's own globals are gone.
TApplication* const Application = new TApplication();

TApplication::TApplication() = default;

TApplication::~TApplication() { DestroyComponents(); }

void TApplication::SetTitle(std::string_view title) {
  title_ = title;
  TitleChanged();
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
  terminated_ = false;
  main_form_->Show();
  // Showing may already have ended the program (a window closed at once).
  if (terminated_) return;
  RunEventLoop();
}

void TApplication::Terminate() {
  terminated_ = true;
  QuitEventLoop();
}

void TApplication::ShowException(const std::exception& error) {
  ShowErrorBox(ErrorBoxText(error.what()));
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
