// Feeds arbitrary command lines to the sheet tool's option parser, one
// argument per NUL-separated piece. Either options come out or a UsageError
// does, and options that come out are in their documented ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const size_t end = rest.find('\0');
    args.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  try {
    const quorrin::cli::Options options = quorrin::cli::ParseOptions(args);
    if (options.dpi < 1 || options.dpi > 2400 || options.sheets < 1) std::abort();
    if (options.page_width.has_value() != options.page_height.has_value()) std::abort();
    if (options.page_width && (*options.page_width < 1 || *options.page_height < 1)) std::abort();
  } catch (const quorrin::cli::UsageError&) {
  }
  return 0;
}
