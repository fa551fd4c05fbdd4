#include <windows.h>

#include "platform/ui/busy_cursor.h"
#include "platform/win32/ui/app_window.h"

namespace quorrin {
namespace {

int busy_depth = 0;

}  // namespace

bool ProgramBusy() { return busy_depth > 0; }

// The forms answer WM_SETCURSOR with the busy cursor while ProgramBusy();
// setting it here as well changes the pointer before the mouse next moves.
BusyCursor::BusyCursor() {
  ++busy_depth;
  SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
}

BusyCursor::~BusyCursor() {
  if (--busy_depth == 0) SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

}  // namespace quorrin
