// The formats the sheet tool writes, as each build registers them: PDF,
// display lists and SVG in every build, PNG where the Qt backend is.
#ifndef QUORRIN_CLI_OUTPUT_FORMATS_H_
#define QUORRIN_CLI_OUTPUT_FORMATS_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace quorrin::cli {

struct OutputFormat {
  std::string_view name;  // as --format takes it
  std::string_view help;  // its line in --help, after the name
  ExitStatus (*write)(const Options& options);
};

// ops and svg, which need no toolkit.
std::span<const OutputFormat> CoreFormats();

// pdf, which needs no toolkit either: every build's default.
const OutputFormat& PdfFormat();

// pdf, then the backend's own formats (page_output.h), then the core's.
std::vector<OutputFormat> BuildFormats(std::span<const OutputFormat> backend);

// The first of pdf and svg among `formats`: what a run without --format
// writes.
const OutputFormat& DefaultFormat(std::span<const OutputFormat> formats);

// Null when `formats` has none of that name.
const OutputFormat* FindFormat(std::span<const OutputFormat> formats, std::string_view name);

// "ops and svg", "pdf, png, ops and svg".
std::string FormatNames(std::span<const OutputFormat> formats);

// --help, listing `formats` and marking the default.
std::string HelpText(std::span<const OutputFormat> formats);

}  // namespace quorrin::cli

#endif  // QUORRIN_CLI_OUTPUT_FORMATS_H_
