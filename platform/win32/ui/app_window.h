// The application window and what every Win32 window of the program shares:
// the module, the message handling of the loops, and modality for the
// system's own boxes and dialogs.
#ifndef QUORRIN_PLATFORM_WIN32_UI_APP_WINDOW_H_
#define QUORRIN_PLATFORM_WIN32_UI_APP_WINDOW_H_

#include <windows.h>

#include <vector>

namespace quorrin {

HINSTANCE ProgramInstance();

// Registers a window class of the program's own, with double-clicks and the
// arrow cursor. Registering it again does nothing.
void RegisterProgramClass(const wchar_t* name, WNDPROC procedure);

// The hidden application window, made by TApplication::Initialize: it owns
// every form and carries the program's taskbar entry with the title and
// MAINICON. Null before Initialize.
HWND ApplicationWindow();
// Puts the taskbar entry up; the window itself stays zero-sized.
void ShowApplicationWindow();

// MAINICON at the system's size for `big` or small icons, or null when the
// program has no such resource.
HICON ProgramIcon(bool big);

// Whether a BusyCursor lives: the pointer over the program's windows is
// then the busy cursor.
bool ProgramBusy();

// Handles one message as the event loop does: Tab, the arrow keys and
// Space move between and press a form's controls.
void HandleMessage(MSG& message);

// Disables every window of the program for its lifetime, as a modal box
// does to its owner, and gives them back afterwards. `owner` is where the
// box belongs: the active form, or the main form.
class ProgramModal {
 public:
  ProgramModal();
  ProgramModal(const ProgramModal&) = delete;
  ProgramModal& operator=(const ProgramModal&) = delete;
  ~ProgramModal();

  HWND owner() const { return owner_; }

 private:
  HWND owner_ = nullptr;
  std::vector<HWND> disabled_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_UI_APP_WINDOW_H_
