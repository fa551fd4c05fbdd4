#include "platform/win32/win32_printer.h"

#include <winspool.h>

#include <cstring>
#include <map>
#include <utility>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/win32/devmode_choice_win32.h"
#include "platform/win32/printer_choice_win32.h"
#include "platform/win32/text_win32.h"

namespace quorrin {
namespace {

// The printers whose job is open, by the job's context, for the abort
// procedure that GDI calls with nothing but the context.
std::map<HDC, Win32Printer*>& OpenJobs() {
  static auto* const jobs = new std::map<HDC, Win32Printer*>();
  return *jobs;
}

// The system's words for the last error of a print call. A call that failed
// without saying why still gets a message that says it failed.
[[noreturn]] void ThrowJobFailure(DWORD code) {
  throw PrinterError(SystemMessage(code != 0 ? code : ERROR_GEN_FAILURE));
}

std::wstring DefaultPrinterWide() {
  DWORD size = 0;
  if (GetDefaultPrinterW(nullptr, &size)) return {};
  DWORD code = GetLastError();
  if (code == ERROR_INSUFFICIENT_BUFFER && size > 0) {
    std::wstring name(size, L'\0');
    if (GetDefaultPrinterW(name.data(), &size)) {
      name.resize(wcslen(name.c_str()));
      return name;
    }
    code = GetLastError();
  }
  // No default printer: the spooler says the name was not found.
  if (code == ERROR_FILE_NOT_FOUND || code == ERROR_INVALID_NAME) {
    throw PrinterError(messages::kNoDefaultPrinter);
  }
  throw PrinterError(SystemMessage(code));
}

DEVMODEW& AsDevmode(std::vector<uint8_t>& settings) {
  return *reinterpret_cast<DEVMODEW*>(settings.data());
}

void DescribeSettings(PrinterChoice& choice) {
  if (HoldsDevMode(choice.settings)) DescribeDevMode(AsDevmode(choice.settings), choice);
}

}  // namespace

Win32Printer::Win32Printer() = default;

Win32Printer::~Win32Printer() { CancelJob(); }

void Win32Printer::Choose(const PrinterChoice& choice) { chosen_ = choice; }

void Win32Printer::SelectPrinter(const std::string& device) {
  chosen_ = PrinterChoice{.device = device};
}

PrinterChoice Win32Printer::CurrentChoice() const {
  if (chosen_ && HoldsDevMode(chosen_->settings)) {
    PrinterChoice choice = *chosen_;
    DescribeSettings(choice);
    return choice;
  }
  PrinterChoice choice = chosen_.value_or(PrinterChoice{});
  const std::wstring device = chosen_ ? WideFromUtf8(chosen_->device) : DefaultPrinterWide();
  choice.device = Utf8FromWide(device);
  // The printer's own defaults, from a choice that carries no settings.
  choice.settings = DeviceSettings(PrinterChoice{.device = choice.device});
  // A choice by name alone keeps its orientation, and its paper when it
  // gives one, over the defaults'.
  if (chosen_) ApplyChoiceToDevMode(*chosen_, AsDevmode(choice.settings));
  DescribeSettings(choice);
  return choice;
}

ScopedHDC Win32Printer::MakeDc() const {
  std::wstring device;
  std::vector<uint8_t> settings;
  if (!chosen_) {
    device = DefaultPrinterWide();
  } else if (HoldsDevMode(chosen_->settings)) {
    device = WideFromUtf8(chosen_->device);
    settings = chosen_->settings;
  } else {
    const PrinterChoice choice = CurrentChoice();
    device = WideFromUtf8(choice.device);
    settings = choice.settings;
  }
  HDC dc = CreateDCW(L"WINSPOOL", device.c_str(), nullptr,
                     settings.empty() ? nullptr : &AsDevmode(settings));
  if (dc == nullptr) throw PrinterError(messages::kPrinterNotValid);
  return ScopedHDC(dc);
}

int32_t Win32Printer::QueryPageWidth() {
  const ScopedHDC dc = MakeDc();
  return GetDeviceCaps(dc.get(), HORZRES);
}

int32_t Win32Printer::QueryPageHeight() {
  const ScopedHDC dc = MakeDc();
  return GetDeviceCaps(dc.get(), VERTRES);
}

BOOL CALLBACK Win32Printer::AbortProc(HDC dc, int /*error*/) {
  const auto found = OpenJobs().find(dc);
  if (found != OpenJobs().end()) {
    Win32Printer& printer = *found->second;
    // Nothing may unwind through GDI: what the procedure throws is thrown
    // again once the GDI call that ran it has returned.
    try {
      printer.RunAbortProc();
    } catch (...) {
      if (!printer.abort_failure_) printer.abort_failure_ = std::current_exception();
    }
  }
  return TRUE;  // the program never cancels a job from here
}

void Win32Printer::RethrowFromAbortProc() {
  if (std::exception_ptr failure = std::exchange(abort_failure_, nullptr)) {
    std::rethrow_exception(failure);
  }
}

Surface& Win32Printer::OpenJob() {
  // GDI runs the abort procedure while StartDoc starts the job, before the
  // job counts as open: a click handled then must be refused all the same.
  if (opening_) throw PrinterError(messages::kPrinting);
  opening_ = true;
  struct Opened {
    bool& opening;
    ~Opened() { opening = false; }
  } opened{opening_};
  ScopedHDC dc = MakeDc();
  ::SetAbortProc(dc.get(), AbortProc);
  OpenJobs()[dc.get()] = this;
  struct Forget {
    HDC dc;
    bool keep = false;
    ~Forget() {
      if (!keep) OpenJobs().erase(dc);
    }
  } forget{dc.get()};

  DOCINFOW info{};
  info.cbSize = sizeof(info);
  info.lpszDocName = L"";
  SetLastError(0);
  const int job = StartDocW(dc.get(), &info);
  const DWORD code = GetLastError();
  if (job <= 0) {
    abort_failure_ = nullptr;
    ThrowJobFailure(code);
  }
  // A page that failed to start shows in EndPage, which is checked.
  StartPage(dc.get());
  forget.keep = true;
  job_dc_ = std::move(dc);
  surface_.emplace(job_dc_.get(), pictures_);
  return *surface_;
}

void Win32Printer::CloseJob() {
  surface_.reset();
  // Taken first, so that the next job starts afresh whatever happens here.
  const ScopedHDC dc = std::move(job_dc_);
  struct Forget {
    HDC dc;
    ~Forget() { OpenJobs().erase(dc); }
  } forget{dc.get()};
  RunAbortProc();

  SetLastError(0);
  if (EndPage(dc.get()) <= 0) {
    const DWORD code = GetLastError();
    AbortDoc(dc.get());
    abort_failure_ = nullptr;
    ThrowJobFailure(code);
  }
  SetLastError(0);
  if (::EndDoc(dc.get()) <= 0) {
    const DWORD code = GetLastError();
    abort_failure_ = nullptr;
    ThrowJobFailure(code);
  }
  RethrowFromAbortProc();
}

void Win32Printer::CancelJob() noexcept {
  surface_.reset();
  if (job_dc_) {
    OpenJobs().erase(job_dc_.get());
    AbortDoc(job_dc_.get());
    job_dc_.reset();
  }
  abort_failure_ = nullptr;
}

PrintQueues ListPrintQueues() {
  constexpr DWORD kFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  DWORD needed = 0;
  DWORD count = 0;
  EnumPrintersW(kFlags, nullptr, 4, nullptr, 0, &needed, &count);
  PrintQueues queues;
  try {
    queues.default_name = Utf8FromWide(DefaultPrinterWide());
  } catch (const PrinterError&) {
    // No default printer: the list says so by marking none.
  }
  if (needed == 0) return queues;
  std::vector<uint8_t> buffer(needed);
  if (!EnumPrintersW(kFlags, nullptr, 4, buffer.data(), needed, &needed, &count)) {
    throw PrinterError(SystemMessage(GetLastError()));
  }
  const auto* info = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
  for (DWORD i = 0; i < count; ++i) queues.names.push_back(Utf8FromWide(info[i].pPrinterName));
  return queues;
}

SystemPrinter& CurrentPrinter() {
  // Never destroyed: it lives as long as the program.
  static Win32Printer* const printer = new Win32Printer();
  return *printer;
}

}  // namespace quorrin
