// Drawing calls that must paint nothing on every page surface, as one table
// that each backend's tests run against a blank page of 40 x 40 pixels.
#ifndef QUORRIN_TESTS_SURFACE_CASES_H_
#define QUORRIN_TESTS_SURFACE_CASES_H_

#include <ostream>
#include <span>

#include "platform/canvas.h"

namespace quorrin::test {

struct NothingCase {
  const char* name;
  void (*draw)(Canvas& canvas);
};

inline void PrintTo(const NothingCase& c, std::ostream* os) { *os << c.name; }

// The cases, drawn from their own file: windows.h, which a backend's test
// may include first, would turn the canvas's TextOut into TextOutW.
std::span<const NothingCase> NothingCases();

}  // namespace quorrin::test

#endif  // QUORRIN_TESTS_SURFACE_CASES_H_
