#include "platform/fpu_precision.h"

namespace quorrin {

// The C library starts the x87 unit in extended precision with every
// exception masked, and nothing the program loads on Linux changes that.
void KeepExtendedPrecision() {}

}  // namespace quorrin
