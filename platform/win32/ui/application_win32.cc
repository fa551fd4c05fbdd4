// <windows.h> comes before the headers that build on it.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <utility>
#include <vector>

#include "platform/ui/application.h"
#include "platform/win32/ui/app_window.h"
#include "platform/win32/ui/peer.h"
#include "platform/win32/ui/win32_text.h"

namespace quorrin {
namespace {

constexpr wchar_t kApplicationClass[] = L"QuorrinApplication";

HWND application_window = nullptr;
// The windows put away with the minimised program, to come back with it.
std::vector<HWND>& PutAway() {
  static auto* const windows = new std::vector<HWND>();
  return *windows;
}

// Whether `owner` is up the chain of owners of `window`. (GA_ROOTOWNER
// would not do: it follows owners only of pop-up windows.)
bool OwnedBy(HWND window, HWND owner) {
  for (HWND up = GetWindow(window, GW_OWNER); up != nullptr; up = GetWindow(up, GW_OWNER)) {
    if (up == owner) return true;
  }
  return false;
}

// Every shown window the application window owns, however far down: the
// forms, and the boxes and dialogs that belong to them.
BOOL CALLBACK PutAwayOwned(HWND window, LPARAM application) {
  if (IsWindowVisible(window) && OwnedBy(window, reinterpret_cast<HWND>(application))) {
    ShowWindow(window, SW_HIDE);
    PutAway().push_back(window);
  }
  return TRUE;
}

LRESULT CALLBACK ApplicationWindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_SIZE:
      // The program goes down and comes back as one, with its taskbar
      // entry. Windows hides owned windows with their owner by itself;
      // doing it here makes it so everywhere (Wine leaves them up).
      if (w == SIZE_MINIMIZED) {
        EnumThreadWindows(GetCurrentThreadId(), PutAwayOwned, reinterpret_cast<LPARAM>(window));
      } else if (!PutAway().empty()) {
        for (HWND owned : std::exchange(PutAway(), {})) {
          if (IsWindow(owned)) ShowWindow(owned, SW_SHOWNA);
        }
        // Back to where the user was: the main form, or the box or dialog
        // that it waits on.
        if (TForm* main = Application->MainForm()) {
          HWND form = FormPeerOf(*main).window();
          if (IsWindowVisible(form)) SetActiveWindow(GetLastActivePopup(form));
        }
      }
      break;
    case WM_ACTIVATE:
      // The taskbar entry activates this window; the main form is what the
      // user works with.
      if (LOWORD(w) != WA_INACTIVE) {
        TForm* main = Application->MainForm();
        if (main != nullptr && IsWindowVisible(FormPeerOf(*main).window()) &&
            IsWindowEnabled(FormPeerOf(*main).window())) {
          SetActiveWindow(FormPeerOf(*main).window());
          return 0;
        }
      }
      break;
    case WM_CLOSE:
      // The taskbar entry's Close closes the main form.
      if (TForm* main = Application->MainForm()) main->Close();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, w, l);
}

BOOL CALLBACK CollectEnabled(HWND window, LPARAM windows) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  }
  return TRUE;
}

}  // namespace

HINSTANCE ProgramInstance() { return GetModuleHandleW(nullptr); }

void RegisterProgramClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.style = CS_DBLCLKS;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = ProgramInstance();
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = name;
  // A second registration fails with ERROR_CLASS_ALREADY_EXISTS and leaves
  // the first one as it was.
  RegisterClassExW(&window_class);
}

HWND ApplicationWindow() { return application_window; }

void ShowApplicationWindow() {
  if (application_window != nullptr && !IsWindowVisible(application_window)) {
    ShowWindow(application_window, SW_SHOWNOACTIVATE);
  }
}

HICON ProgramIcon(bool big) {
  return static_cast<HICON>(LoadImageW(
      ProgramInstance(), L"MAINICON", IMAGE_ICON, GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON),
      GetSystemMetrics(big ? SM_CYICON : SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED));
}

void HandleMessage(MSG& message) {
  HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (root != nullptr && FormPeer::IsFormWindow(root) && IsDialogMessageW(root, &message)) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

ProgramModal::ProgramModal() {
  owner_ = GetActiveWindow();
  if (owner_ == nullptr && Application->MainForm() != nullptr) {
    owner_ = FormPeerOf(*Application->MainForm()).window();
  }
  EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&disabled_));
  // The owner is disabled by the box itself, and enabled again by it before
  // the box goes, so that the focus comes back to it.
  std::erase(disabled_, owner_);
  for (HWND window : disabled_) EnableWindow(window, FALSE);
}

ProgramModal::~ProgramModal() {
  for (HWND window : disabled_) EnableWindow(window, TRUE);
}

void TApplication::Initialize() {
  if (application_window != nullptr) return;
  INITCOMMONCONTROLSEX controls{.dwSize = sizeof(INITCOMMONCONTROLSEX),
                                .dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = ApplicationWindowProc;
  window_class.hInstance = ProgramInstance();
  window_class.hIcon = ProgramIcon(true);
  window_class.hIconSm = ProgramIcon(false);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = kApplicationClass;
  RegisterClassExW(&window_class);
  // Zero-sized: the window is there only for its taskbar entry, which a
  // visible, unowned window gets.
  application_window =
      CreateWindowExW(0, kApplicationClass, WideFromUtf8(title_).c_str(),
                      WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                      GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                      nullptr, nullptr, ProgramInstance(), nullptr);
}

void TApplication::TitleChanged() {
  if (application_window != nullptr) SetWindowTextUtf8(application_window, title_);
}

void TApplication::ApplyIcon() {
  // The icon is the program's MAINICON resource; the image files are for
  // systems without resources.
  if (application_window == nullptr) return;
  SendMessageW(application_window, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(ProgramIcon(true)));
  SendMessageW(application_window, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(ProgramIcon(false)));
}

// The version record is the program's VERSIONINFO resource, made from the
// same data at build time.
void TApplication::SetVersionInfo(const VersionInfo& /*info*/) {}

// Windows has no desktop entries; the taskbar takes the title and icon.
void TApplication::SetDesktopFileName(std::string_view /*name*/) {}

void TApplication::RunEventLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) HandleMessage(message);
}

void TApplication::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Left for the event loop, which is what it ends.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    HandleMessage(message);
  }
}

void TApplication::QuitEventLoop() { PostQuitMessage(0); }

void TApplication::ShowErrorBox(const std::string& text) {
  const ProgramModal modal;
  MessageBoxW(modal.owner(), WideFromUtf8(text).c_str(), WideFromUtf8(title_).c_str(),
              MB_OK | MB_ICONERROR | MB_APPLMODAL);
}

}  // namespace quorrin
