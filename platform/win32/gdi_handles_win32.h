// Owners for GDI handles. Drawing code never calls DeleteObject, DeleteDC
// or a second SelectObject itself: a handle is released, and a selection
// undone, when its owner goes out of scope, so a failure half-way through a
// sheet leaves the device context as it found it and leaks nothing. The
// spooler's printer handles are owned the same way.
#ifndef QUORRIN_PLATFORM_WIN32_GDI_HANDLES_WIN32_H_
#define QUORRIN_PLATFORM_WIN32_GDI_HANDLES_WIN32_H_

#include <windows.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace quorrin {

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};
struct DcDeleter {
  void operator()(HDC dc) const noexcept { DeleteDC(dc); }
};

using ScopedHPEN = std::unique_ptr<std::remove_pointer_t<HPEN>, GdiObjectDeleter>;
using ScopedHBRUSH = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiObjectDeleter>;
using ScopedHBITMAP = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectDeleter>;
using ScopedHFONT = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using ScopedHDC = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

// A printer that OpenPrinterW opened, closed again with ClosePrinter. The
// closer is defined out of line, so that winspool.h's A/W macros (AddForm,
// SetPrinter, ...) stay out of every file that includes this one.
struct PrinterCloser {
  void operator()(HANDLE printer) const noexcept;
};
using ScopedPrinter = std::unique_ptr<void, PrinterCloser>;

// A pen, brush or bitmap of ours selected into a device context. The
// context's previous object is selected back before ours is deleted, since
// GDI will not delete an object that is still selected.
template <typename Owned>
class Selection {
 public:
  Selection(HDC dc, Owned object) : dc_(dc), object_(std::move(object)) {
    previous_ = SelectObject(dc_, object_.get());
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  ~Selection() {
    if (previous_ != nullptr && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }

  // False when GDI refused the selection.
  bool ok() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

 private:
  HDC dc_;
  Owned object_;  // destroyed after the destructor's body has selected back
  HGDIOBJ previous_ = nullptr;
};

// A device context setting put back when the scope ends: the value `set`
// returned is handed to it again.
template <typename Value>
class SavedSetting {
 public:
  using Setter = Value(WINAPI*)(HDC, Value);
  SavedSetting(HDC dc, Setter set, Value value) : dc_(dc), set_(set), previous_(set(dc, value)) {}
  SavedSetting(const SavedSetting&) = delete;
  SavedSetting& operator=(const SavedSetting&) = delete;
  ~SavedSetting() {
    if (previous_ != 0) set_(dc_, previous_);
  }

 private:
  HDC dc_;
  Setter set_;
  Value previous_;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_WIN32_GDI_HANDLES_WIN32_H_
