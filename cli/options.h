// The sheet tool's command line.
#ifndef QUORRIN_CLI_OPTIONS_H_
#define QUORRIN_CLI_OPTIONS_H_

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/paper.h"
#include "worksheet/lesson_plan.h"

namespace quorrin::cli {

enum class ExitStatus : int {
  kDone = 0,
  kSheetFailed = 1,
  kUsage = 2,
};

struct Options {
  std::string rows_text = "4";  // read like the window's spin edits
  std::string cols_text = "3";
  int32_t mode = 5;
  // The printable area in device pixels, when given outright; otherwise
  // it follows from paper, orientation and resolution.
  std::optional<int32_t> page_width;
  std::optional<int32_t> page_height;
  PaperSize paper = PaperSize::kA4;
  bool landscape = false;
  int32_t dpi = 600;
  int32_t sheets = 1;
  std::optional<uint32_t> seed;  // first reading of the seed counter
  std::string format;            // pdf, png, ops or svg; empty: the build's default
  std::optional<std::string> output_path;
  // --answers, --draw-hands, --answer-style, the face's options, --tricky
  // and the questions (--ask, --minutes, --cross-hour, --am-pm), spelled as
  // worksheet/lesson_plan.h spells them.
  LessonPlan lesson;
  // A class set (cli/class_options.h): the names of --class FILE, or
  // --class-size N's children numbered 1 to N, and whether each name is
  // written on its sheet.
  std::optional<std::string> class_path;  // - for standard input
  std::optional<int32_t> class_size;
  std::optional<std::vector<std::string>> class_names;
  bool write_names = false;
  // --reprint CODE, as its key writes it; the code has set the options that
  // draw the sheet, its seed among them.
  std::optional<std::string> reprint_code;
  bool to_printer = false;   // print instead of writing a file
  std::string printer_name;  // empty: the default printer
  bool list_printers = false;
  bool help = false;
  bool version = false;
};

// A command line that cannot be read; what() is one line for the user.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// args excludes the program name.
Options ParseOptions(std::span<const std::string> args);

}  // namespace quorrin::cli

#endif  // QUORRIN_CLI_OPTIONS_H_
