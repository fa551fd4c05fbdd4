// The running program: its title and icon, its forms, the event loop, and
// the error box that shows every failure a handler lets escape.
#ifndef QUORRIN_PLATFORM_UI_APPLICATION_H_
#define QUORRIN_PLATFORM_UI_APPLICATION_H_

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/object.h"
#include "platform/ui/version_info.h"

namespace quorrin {

// An icon made of embedded image files, one a size.
class TIcon {
 public:
  void LoadFromEmbeddedFiles(std::vector<std::string_view> files) { files_ = std::move(files); }
  const std::vector<std::string_view>& Files() const { return files_; }
  bool Empty() const { return files_.empty(); }

 private:
  std::vector<std::string_view> files_;
};

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // The toolkit's half: starts the toolkit. Call once, before any form is
  // made; later calls do nothing.
  void Initialize();

  // The program's name for the user: the error box's caption.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view title);

  // The program's icon, on the taskbar and on windows without their own.
  TIcon* Icon() { return &icon_; }
  // The toolkit's half, like the two below.
  void ApplyIcon();

  void SetVersionInfo(const VersionInfo& info);
  // The name of the program's desktop entry, without ".desktop", where the
  // system has such entries.
  void SetDesktopFileName(std::string_view name);

  // Makes a form of type `Form`, owned by the application, and points
  // `reference` at it. The first form made is the main form.
  template <typename Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    AddForm(form.release());
  }
  TForm* MainForm() const { return main_form_; }

  // Shows the main form and handles events until it closes.
  void Run();
  // The toolkit's half: handles the events that are waiting, then returns.
  void ProcessMessages();
  // Ends Run once the current event is handled.
  void Terminate();

  // The error box: modal, captioned with the title, the error icon, one OK
  // button, and ErrorBoxText(error.what()) as its text.
  void ShowException(const std::exception& error);
  // For the toolkit's event dispatch: shows whatever a handler threw.
  void HandleException(std::exception_ptr error);

 protected:
  void ComponentRemoved(TComponent* component) override;

 private:
  void AddForm(TForm* form);

  // The toolkit's half: the event loop until QuitEventLoop, and the box
  // itself.
  void RunEventLoop();
  void QuitEventLoop();
  void ShowErrorBox(const std::string& text);
  // Where the title shows besides the error box (the taskbar entry).
  void TitleChanged();

  bool terminated_ = false;
  std::string title_;
  TIcon icon_;
  TForm* main_form_ = nullptr;
};

// The program's one application object. It lives until the process ends.
extern TApplication* const Application;

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_APPLICATION_H_
