// The stored design of the program's window.
#ifndef QUORRIN_APP_UNIT1_DESIGN_H_
#define QUORRIN_APP_UNIT1_DESIGN_H_

#include "platform/ui/design.h"

namespace quorrin {

const FormDesign& Form1Design();

}  // namespace quorrin

#endif  // QUORRIN_APP_UNIT1_DESIGN_H_
