#include "cli/output_formats.h"

#include <algorithm>
#include <stdexcept>

#include "cli/ops_output.h"
#include "cli/svg_output.h"

namespace quorrin::cli {

std::span<const OutputFormat> CoreFormats() {
  static constexpr OutputFormat kFormats[] = {
      {"ops", "the display list: one drawing call a line (standard output without -o)", WriteOps},
      {"svg", "SVG documents, one a sheet (sheet.svg, sheet-2.svg, ...)", WriteSvg},
  };
  return kFormats;
}

std::vector<OutputFormat> BuildFormats(std::span<const OutputFormat> backend) {
  std::vector<OutputFormat> formats(backend.begin(), backend.end());
  formats.insert(formats.end(), CoreFormats().begin(), CoreFormats().end());
  return formats;
}

const OutputFormat* FindFormat(std::span<const OutputFormat> formats, std::string_view name) {
  const auto found = std::find_if(formats.begin(), formats.end(),
                                  [&](const OutputFormat& format) { return format.name == name; });
  return found == formats.end() ? nullptr : &*found;
}

const OutputFormat& DefaultFormat(std::span<const OutputFormat> formats) {
  for (const std::string_view name : {"pdf", "svg"}) {
    if (const OutputFormat* format = FindFormat(formats, name)) return *format;
  }
  throw std::logic_error("a build without svg");
}

std::string FormatNames(std::span<const OutputFormat> formats) {
  std::string names;
  for (size_t i = 0; i < formats.size(); ++i) {
    if (i > 0) names += i + 1 == formats.size() ? " and " : ", ";
    names += formats[i].name;
  }
  return names;
}

}  // namespace quorrin::cli
