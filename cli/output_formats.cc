/*
 * Keeps the list of output formats and what the tool tells the user about them. BuildFormats puts
 * pdf first, then whatever the backend registers, then ops and svg. The other functions search or
 * describe that list: FindFormat by exact name, DefaultFormat as the first of pdf and svg present,
 * FormatNames for the message about a missing format, and HelpText for --help. Each entry pairs a
 * name and its help line with the function Run calls to write the sheets.
 */
#include "cli/output_formats.h"

#include <algorithm>
#include <stdexcept>

#include "cli/ops_output.h"
#include "cli/pdf_output.h"
#include "cli/svg_output.h"

namespace quorrin::cli {

std::span<const OutputFormat> CoreFormats() {
  // Static arrays of string literals, so the returned span and its string_views refer to storage
  // that lasts the whole run.
  static constexpr OutputFormat kFormats[] = {
      {"ops", "the display list: one drawing call a line (standard output without -o)", WriteOps},
      {"svg", "SVG documents, one a sheet (sheet.svg, sheet-2.svg, ...)", WriteSvg},
  };
  return kFormats;
}

const OutputFormat& PdfFormat() {
  static constexpr OutputFormat kPdf = {"pdf", "one PDF, a page a sheet (sheet.pdf without -o)",
                                        WritePdf};
  return kPdf;
}

std::vector<OutputFormat> BuildFormats(std::span<const OutputFormat> backend) {
  // The order counts: FindFormat takes the first match, and the help and FormatNames list formats
  // in this order, e.g. pdf, png, ops and svg.
  std::vector<OutputFormat> formats = {PdfFormat()};
  formats.insert(formats.end(), backend.begin(), backend.end());
  formats.insert(formats.end(), CoreFormats().begin(), CoreFormats().end());
  return formats;
}

const OutputFormat* FindFormat(std::span<const OutputFormat> formats, std::string_view name) {
  // The name must match exactly: "PDF" is not found. The pointer is into `formats` and lasts only
  // as long as that storage.
  const auto found = std::find_if(formats.begin(), formats.end(),
                                  [&](const OutputFormat& format) { return format.name == name; });
  return found == formats.end() ? nullptr : &*found;
}

const OutputFormat& DefaultFormat(std::span<const OutputFormat> formats) {
  // A list from BuildFormats always holds pdf, so svg is reached only for a list built some other
  // way.
  for (const std::string_view name : {"pdf", "svg"}) {
    if (const OutputFormat* format = FindFormat(formats, name)) return *format;
  }
  // A list with neither pdf nor svg is a build mistake, not the user's, so it is thrown as a
  // logic_error rather than a UsageError.
  throw std::logic_error("a build without svg");
}

std::string FormatNames(std::span<const OutputFormat> formats) {
  std::string names;
  for (size_t i = 0; i < formats.size(); ++i) {
    // Joins with ", " and uses " and " before the last: two names give "a and b", three give "a, b
    // and c", one gives just itself, and none gives an empty string.
    if (i > 0) names += i + 1 == formats.size() ? " and " : ", ";
    names += formats[i].name;
  }
  return names;
}

std::string HelpText(std::span<const OutputFormat> formats) {
  // Called first, so a list without a default throws before any text is built.
  const std::string_view default_name = DefaultFormat(formats).name;
  std::string text = R"(Usage: quorrin-sheet [OPTION]...
Draws clock-reading practice sheets and writes them to files, a printer, or
as the list of their drawing calls.

  --rows TEXT     clocks down the page, read like the window's field (default 4)
  --cols TEXT     clocks across the page (default 3)
  --mode N        how fine the times are (default 5):
                  0 on the hour, 1 half past, 2 either, 3 ten-minute steps,
                  4 five-minute steps, 5 any minute; other values give whole hours
  --paper NAME    paper: a4 (the default), b5, a3, b4 (JIS B5 and B4) or letter
  --landscape     turn the paper
  --dpi D         resolution in dots per inch (default 600, at most 2400)
  --page WxH      printable area in device pixels, instead of the paper's
                  (a4 at 600 dpi gives 4760x6814); a PNG page at most
                  1000000 pixels each way and 2000000000 in all
  --sheets K      draw K sheets in a row, as K clicks would (default 1)
  --seed S        reproducible sheets: the seed counter reads S, S+1, S+2, ...
                  (0 to 4294967295), one step a reading, so the times fall
                  into a pattern and look less random than without it, when
                  the system's counter is read, as in the window
  --answers       follow each sheet with its answer key: the same clocks
                  with each time written between its brackets
  --draw-hands    clocks without hands, each time written under it, for the
                  child to draw the hands; with --answers the key has them
  --answer-style kana|kanji|digits   how times are written: 3じ20ぷん,
                  3時20分 or 3:20 (default kana)
  --minute-ring   the minutes 5, 10, ..., 55 in small figures around each
                  clock's rim, the clock drawn smaller to make room
  --hand-colours  the hour hand red and the minute hand blue; with
                  --minute-ring the numerals red and the minutes blue too
  --numerals all|quarters|none   every numeral (the default), only 12, 3,
                  6 and 9, or none; the ticks stay
  --hands both|hour|minute   the hands the clocks show (default both); with
                  --draw-hands the hands the child draws, the other drawn
  --tricky PERCENT   that share of the clocks (0 to 100, default 0) at the
                  times children misread: 45 minutes past or later, the
                  hands within 20 degrees of each other, half past in
                  modes 1 and 2; mode 0 has none
  --ask read|after|before|until   what each clock asks: its time (the
                  default), the time --minutes after or before it, or the
                  minutes until a later time; the question under the clock
  --minutes LIST  the steps asked for, 1 to 719 between commas (10,20,30);
                  default the mode's step's multiples up to 60
  --cross-hour PERCENT   that share of the items across an hour (9:40 and
                  20 minutes); default left to chance
  --am-pm         each clock in the morning, afternoon or evening, with a
                  sun or a moon beside it; times with ごぜん/ごご, 午前/午後
  --class FILE    a class set: one sheet for each name in FILE (UTF-8, one a
                  line, blank lines skipped; - for standard input), each
                  drawn from its own seed, then with --answers every key,
                  each with the code that prints its sheet again; one
                  document, one page a sheet
  --class-size N  a class set for N children (1 to 1000), numbered 1 to N
  --write-names   write each child's name (or number) between the name
                  header's brackets, shrunk to fit when long
  --reprint CODE  that sheet of a class set and its key again, as the key's
                  code says; the code holds every other option of the sheet
)";
  // Each format's line goes between the two fixed blocks, in list order; only the entry whose name
  // equals the default's gets "(the default)".
  for (const OutputFormat& format : formats) {
    text += "  --format ";
    text += format.name;
    text += "    ";
    text += format.help;
    if (format.name == default_name) text += " (the default)";
    text += '\n';
  }
  // The exit statuses listed here are ExitStatus's kDone, kSheetFailed and kUsage, with the values
  // 0, 1 and 2.
  text += R"(  -o, --output FILE   where to write; - for standard output
  --printer [NAME]    print instead: on the default printer, or on queue NAME;
                      one job of one page a sheet
  --list-printers     list the printers, the default marked with *
  -h, --help      show this text
  --version       show the version

Exit status: 0 done, 1 a sheet failed (its message on standard error),
2 the command line could not be read.
)";
  return text;
}

}  // namespace quorrin::cli
