/*
 * Sounds the system beep through QApplication, as the platform's SystemBeep.
 */
#include <QApplication>

#include "platform/ui/beep.h"

namespace quorrin {

void SystemBeep() { QApplication::beep(); }

}  // namespace quorrin
