/*
 * Maps the platform beep onto the browser call quorrin_beep.
 */
#include "platform/ui/beep.h"
#include "platform/web/browser_calls_web.h"

namespace quorrin {

void SystemBeep() { quorrin_beep(); }

}  // namespace quorrin
