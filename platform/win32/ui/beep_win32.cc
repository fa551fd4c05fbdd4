#include <windows.h>

#include "platform/ui/beep.h"

namespace quorrin {

// The sound the system plays for a refused key.
void SystemBeep() { MessageBeep(MB_OK); }

}  // namespace quorrin
