// The sheet tool's streams on Windows. The display list, and the messages
// too, must be the same bytes as on Linux; standard output and error in
// text mode would turn every line end into CR LF, and so would every file
// opened without saying. Set before main runs, so nothing is ever written
// in text mode. Part of the program itself, not of a library, or the
// linker would drop it: nothing refers to it.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>  // _fmode

namespace quorrin::cli {
namespace {

[[maybe_unused]] const bool kBinaryOutput = [] {
  std::fflush(stdout);
  std::fflush(stderr);
  _fmode = _O_BINARY;
  return _setmode(_fileno(stdout), _O_BINARY) != -1 && _setmode(_fileno(stderr), _O_BINARY) != -1;
}();

}  // namespace
}  // namespace quorrin::cli
