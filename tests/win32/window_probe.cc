// Looks at quorrin.exe from outside, as another program on the same desktop
// would, for the window tests under Wine: what its windows are, what its
// boxes say, what its file's resources hold. It reads and answers; the
// clicks and keys the tests give come from the X server, as a user's would.
//
//   window_probe form SECONDS       waits for the main window, then prints it
//   window_probe box SECONDS        waits for a message box, then prints it
//   window_probe ok                 presses the box's OK button
//   window_probe dialog SECONDS     waits for a dialog, then prints its
//                                   controls with their places on the screen
//   window_probe boxes              the number of message boxes up now
//   window_probe close              asks the main window to close
//   window_probe minimize           the main window's minimise box, as a
//                                   click on it sends it
//   window_probe restore            the taskbar entry's click on the
//                                   minimised program
//   window_probe state              whether the program is minimised and its
//                                   main window shown
//   window_probe terminate          ends the program whose main window is
//                                   there, for a test's clean-up
//   window_probe resources FILE     the version record, icon and manifest
//
// Everything is printed as UTF-8 lines; exit status 1 when what was waited
// for did not come. Boxes and dialogs count only when they belong to the
// main window's process, so a crash dialog of another program is not one.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/text_win32.h"

namespace quorrin {
namespace {

void Print(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

std::string Number(long long value) { return std::to_string(value); }

std::string ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return Utf8FromWide(name);
}

// A message to another process's window, given up after 20 seconds (the
// answer is then 0), so that a hung program cannot hang the probe. A
// program still starting up can be busy for seconds under Wine (its first
// look at the installed fonts), which is why the wait is long and not cut
// short for a window that seems hung.
LRESULT Send(HWND window, UINT message, WPARAM w = 0, LPARAM l = 0) {
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutW(window, message, w, l, SMTO_NORMAL, 20000, &answer)) return 0;
  return static_cast<LRESULT>(answer);
}

// The text through WM_GETTEXT, which the system carries across processes
// for every window, edits included.
std::string TextOf(HWND window) {
  const auto length = Send(window, WM_GETTEXTLENGTH);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const auto copied = Send(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(copied));
  return Utf8FromWide(text);
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

// The visible top-level windows of the class, of `process` unless it is 0.
std::vector<HWND> VisibleTopLevel(std::wstring_view class_name, DWORD process = 0) {
  struct Search {
    std::wstring_view class_name;
    DWORD process;
    std::vector<HWND> found;
  } search{class_name, process, {}};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto& wanted = *reinterpret_cast<Search*>(context);
        wchar_t name[256] = {};
        GetClassNameW(window, name, 256);
        if (IsWindowVisible(window) && wanted.class_name == name &&
            (wanted.process == 0 || ProcessOf(window) == wanted.process)) {
          wanted.found.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitFor(std::wstring_view class_name, double seconds, DWORD process = 0) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
  for (;;) {
    const std::vector<HWND> found = VisibleTopLevel(class_name, process);
    if (!found.empty()) return found.front();
    if (GetTickCount64() >= end) return nullptr;
    Sleep(50);
  }
}

// The program's windows, shown or not: the main window and its owner.
struct ProgramWindows {
  HWND form;
  HWND application;
};

std::optional<ProgramWindows> FindProgram() {
  HWND form = FindWindowW(L"QuorrinForm", nullptr);
  HWND application = form != nullptr ? GetWindow(form, GW_OWNER) : nullptr;
  if (form == nullptr || application == nullptr) {
    Print("no main window");
    return std::nullopt;
  }
  return ProgramWindows{form, application};
}

std::string RectText(const RECT& rect) {
  return Number(rect.left) + " " + Number(rect.top) + " " + Number(rect.right - rect.left) + " " +
         Number(rect.bottom - rect.top);
}

std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM context) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

// A window's place in the client area of `form`, and its size.
std::string PlaceIn(HWND form, HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&rect), 2);
  return RectText(rect);
}

// Its place on the screen, and its size.
std::string PlaceOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return RectText(rect);
}

// " radio on" or " radio off" for a radio button, else nothing.
std::string Check(HWND window) {
  const LONG_PTR kind = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
  if (ClassOf(window) != "Button" || (kind != BS_RADIOBUTTON && kind != BS_AUTORADIOBUTTON)) {
    return "";
  }
  return Send(window, BM_GETCHECK) == BST_CHECKED ? " radio on" : " radio off";
}

int Form(double seconds) {
  HWND form = WaitFor(L"QuorrinForm", seconds);
  if (form == nullptr) {
    Print("no main window");
    return 1;
  }
  RECT client;
  GetClientRect(form, &client);
  POINT origin{0, 0};
  ClientToScreen(form, &origin);
  Print("form " + TextOf(form));
  Print("client " + Number(client.right) + " " + Number(client.bottom));
  Print("origin " + Number(origin.x) + " " + Number(origin.y));
  const LONG_PTR style = GetWindowLongPtrW(form, GWL_STYLE);
  Print(std::string("frame") + ((style & WS_THICKFRAME) != 0 ? " sizeable" : "") +
        ((style & WS_SYSMENU) != 0 ? " system-menu" : "") +
        ((style & WS_MINIMIZEBOX) != 0 ? " minimise-box" : "") +
        ((style & WS_MAXIMIZEBOX) != 0 ? " maximise-box" : ""));
  const LONG_PTR ex_style = GetWindowLongPtrW(form, GWL_EXSTYLE);
  Print(std::string("appwindow ") + ((ex_style & WS_EX_APPWINDOW) != 0 ? "yes" : "no"));
  if (HWND owner = GetWindow(form, GW_OWNER); owner != nullptr) {
    RECT rect;
    GetWindowRect(owner, &rect);
    // Its icon is not to be had from another process under Wine; the
    // tests read it from the X server.
    Print("owner " + ClassOf(owner) + " " + Number(rect.right - rect.left) + "x" +
          Number(rect.bottom - rect.top) + " " + TextOf(owner));
  } else {
    Print("owner none");
  }
  // Another thread's focus is read through its input state.
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info)) {
    if (info.hwndActive) Print("active " + ClassOf(info.hwndActive));
    if (info.hwndFocus) Print("focus " + ClassOf(info.hwndFocus) + " " + TextOf(info.hwndFocus));
  }
  for (HWND child : Descendants(form)) {
    if (!IsWindowVisible(child)) continue;
    Print("control " + ClassOf(child) + " " + PlaceIn(form, child) + Check(child) + " " +
          TextOf(child));
  }
  return 0;
}

// A modal box or dialog: its owner, which must be disabled while it is up.
void PrintOwner(HWND dialog) {
  HWND owner = GetWindow(dialog, GW_OWNER);
  if (owner == nullptr) {
    Print("owner none");
  } else {
    Print("owner " + ClassOf(owner) + (IsWindowEnabled(owner) ? " enabled" : " disabled"));
  }
}

// The program's message box or dialog: the one up now or within `seconds`,
// or null after saying so.
HWND WaitForDialog(double seconds, const char* what) {
  HWND form = FindWindowW(L"QuorrinForm", nullptr);
  HWND dialog = form != nullptr ? WaitFor(L"#32770", seconds, ProcessOf(form)) : nullptr;
  if (dialog == nullptr) Print(std::string("no ") + what);
  return dialog;
}

int Box(double seconds) {
  HWND box = WaitForDialog(seconds, "box");
  if (box == nullptr) return 1;
  Print("box " + TextOf(box));
  for (HWND child : Descendants(box)) {
    const std::string kind = ClassOf(child);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if (kind == "Static" && (style & SS_TYPEMASK) == SS_ICON) {
      Print(std::string("icon ") + (Send(child, STM_GETICON) != 0 ? "yes" : "none"));
    } else if (kind == "Static") {
      Print("text " + TextOf(child));
    } else if (kind == "Button" && IsWindowVisible(child)) {
      Print("button " + TextOf(child));
    }
  }
  Print("place " + PlaceOf(box));
  PrintOwner(box);
  return 0;
}

int Ok() {
  HWND box = WaitForDialog(0, "box");
  HWND ok = box != nullptr ? GetDlgItem(box, IDOK) : nullptr;
  if (ok == nullptr) {
    Print("no box with an OK button");
    return 1;
  }
  // What a click on OK tells the box; BM_CLICK itself would need the box
  // to be the active window, which another program cannot make it.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
  // The box is gone once its owner's thread has taken the click.
  const ULONGLONG end = GetTickCount64() + 5000;
  while (IsWindow(box) && IsWindowVisible(box)) {
    if (GetTickCount64() >= end) {
      Print("the box stayed after OK");
      return 1;
    }
    Sleep(20);
  }
  return 0;
}

int Dialog(double seconds) {
  HWND dialog = WaitForDialog(seconds, "dialog");
  if (dialog == nullptr) return 1;
  Print("dialog " + TextOf(dialog));
  PrintOwner(dialog);
  for (HWND child : Descendants(dialog)) {
    if (!IsWindowVisible(child)) continue;
    Print("child " + ClassOf(child) + " " + PlaceOf(child) + Check(child) + " " + TextOf(child));
  }
  return 0;
}

int Boxes() {
  HWND form = FindWindowW(L"QuorrinForm", nullptr);
  const size_t count = form != nullptr ? VisibleTopLevel(L"#32770", ProcessOf(form)).size() : 0;
  Print(Number(static_cast<long long>(count)));
  return 0;
}

int Close() {
  const std::optional<ProgramWindows> program = FindProgram();
  if (!program) return 1;
  PostMessageW(program->form, WM_CLOSE, 0, 0);
  return 0;
}

int Terminate() {
  const std::optional<ProgramWindows> program = FindProgram();
  if (!program) return 1;
  HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, ProcessOf(program->form));
  if (process == nullptr) {
    Print("the program cannot be ended");
    return 1;
  }
  const BOOL ended = TerminateProcess(process, 1);
  CloseHandle(process);
  return ended ? 0 : 1;
}

int SystemCommand(bool minimize) {
  const std::optional<ProgramWindows> program = FindProgram();
  if (!program) return 1;
  if (minimize) {
    Send(program->form, WM_SYSCOMMAND, SC_MINIMIZE);
  } else {
    Send(program->application, WM_SYSCOMMAND, SC_RESTORE);
  }
  return 0;
}

int State() {
  const std::optional<ProgramWindows> program = FindProgram();
  if (!program) return 1;
  Print(std::string("application ") + (IsIconic(program->application) ? "minimised" : "normal"));
  Print(std::string("form ") + (IsWindowVisible(program->form) ? "shown" : "hidden") +
        (IsIconic(program->form) ? " minimised" : "") +
        (IsZoomed(program->form) ? " maximised" : ""));
  return 0;
}

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof(text), "%0*X", digits, value);
  return text;
}

std::string Version(DWORD high, DWORD low) {
  return Number(HIWORD(high)) + "." + Number(LOWORD(high)) + "." + Number(HIWORD(low)) + "." +
         Number(LOWORD(low));
}

// The icon group's entries, as they stand in the file.
#pragma pack(push, 2)
struct IconGroupEntry {
  BYTE width;
  BYTE height;
  BYTE colors;
  BYTE reserved;
  WORD planes;
  WORD bit_count;
  DWORD bytes;
  WORD id;
};
struct IconGroupHeader {
  WORD reserved;
  WORD type;
  WORD count;
};
#pragma pack(pop)

int Resources(const wchar_t* file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
  if (size == 0) {
    Print("no version record");
    return 1;
  }
  std::vector<BYTE> record(size);
  if (!GetFileVersionInfoW(file, 0, size, record.data())) {
    Print("the version record cannot be read");
    return 1;
  }
  void* value = nullptr;
  UINT length = 0;
  if (VerQueryValueW(record.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
    const auto& fixed = *static_cast<VS_FIXEDFILEINFO*>(value);
    Print("file-version " + Version(fixed.dwFileVersionMS, fixed.dwFileVersionLS));
    Print("product-version " + Version(fixed.dwProductVersionMS, fixed.dwProductVersionLS));
    Print("file-os 0x" + Hex(fixed.dwFileOS, 8));
    Print("file-type 0x" + Hex(fixed.dwFileType, 8));
    Print("file-flags 0x" + Hex(fixed.dwFileFlags & fixed.dwFileFlagsMask, 8));
  }
  std::wstring block;
  if (VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &value, &length)) {
    for (UINT i = 0; i + 4 <= length; i += 4) {
      const auto* pair = reinterpret_cast<const WORD*>(static_cast<BYTE*>(value) + i);
      Print("translation 0x" + Hex(pair[0], 4) + " " + Number(pair[1]));
      if (block.empty()) block = WideFromUtf8(Hex(pair[0], 4) + Hex(pair[1], 4));
    }
  }
  for (const wchar_t* name :
       {L"FileVersion", L"ProductVersion", L"ProductName", L"CompanyName", L"FileDescription",
        L"InternalName", L"LegalTrademarks", L"OriginalFilename", L"Comments", L"LegalCopyright"}) {
    const std::wstring path = L"\\StringFileInfo\\" + block + L"\\" + name;
    if (VerQueryValueW(record.data(), path.c_str(), &value, &length)) {
      Print("string " + Utf8FromWide(name) + " \"" +
            Utf8FromWide(std::wstring_view(static_cast<const wchar_t*>(value),
                                           wcsnlen(static_cast<const wchar_t*>(value), length))) +
            "\"");
    }
  }

  HMODULE module =
      LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) {
    Print("the file cannot be opened for its resources");
    return 1;
  }
  EnumResourceLanguagesW(
      module, RT_VERSION, MAKEINTRESOURCEW(1),
      [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR) -> BOOL {
        Print("version-language 0x" + Hex(language, 4));
        return TRUE;
      },
      0);
  const auto data = [module](HRSRC found) -> const void* {
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    return loaded != nullptr ? LockResource(loaded) : nullptr;
  };
  HRSRC icon = FindResourceW(module, L"MAINICON", RT_GROUP_ICON);
  const auto* header = static_cast<const IconGroupHeader*>(data(icon));
  if (header != nullptr && SizeofResource(module, icon) >=
                               sizeof(IconGroupHeader) + header->count * sizeof(IconGroupEntry)) {
    const auto* entries = reinterpret_cast<const IconGroupEntry*>(header + 1);
    for (WORD i = 0; i < header->count; ++i) {
      Print("MAINICON " + Number(entries[i].width) + "x" + Number(entries[i].height) + " " +
            Number(entries[i].bit_count) + " bpp");
    }
  } else {
    Print("no MAINICON");
  }
  HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
  if (const auto* text = static_cast<const char*>(data(manifest)); text != nullptr) {
    Print("manifest");
    Print(std::string_view(text, SizeofResource(module, manifest)));
  } else {
    Print("no manifest");
  }
  FreeLibrary(module);
  return 0;
}

int Usage() {
  Print("usage: window_probe form SECONDS | box SECONDS | ok | dialog SECONDS | boxes | close");
  Print("                    | minimize | restore | state | terminate | resources FILE");
  return 2;
}

int Run(int argc, wchar_t** argv) {
  if (argc < 2) return Usage();
  const std::wstring_view command = argv[1];
  const double seconds = argc > 2 ? std::wcstod(argv[2], nullptr) : 0;
  if (argc == 3) {
    if (command == L"form") return Form(seconds);
    if (command == L"box") return Box(seconds);
    if (command == L"dialog") return Dialog(seconds);
    if (command == L"resources") return Resources(argv[2]);
  } else if (argc == 2) {
    if (command == L"ok") return Ok();
    if (command == L"boxes") return Boxes();
    if (command == L"close") return Close();
    if (command == L"minimize" || command == L"restore")
      return SystemCommand(command == L"minimize");
    if (command == L"state") return State();
    if (command == L"terminate") return Terminate();
  }
  return Usage();
}

}  // namespace
}  // namespace quorrin

int wmain(int argc, wchar_t** argv) {
  // Lines end in LF alone, as the tests read them.
  _setmode(_fileno(stdout), _O_BINARY);
  const int status = quorrin::Run(argc, argv);
  std::fflush(stdout);
  return status;
}
