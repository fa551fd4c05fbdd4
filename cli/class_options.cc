/*
 * Reads and checks the options for a class set and for a reprint. ParseClassOption is called on
 * each argument and takes the ones it knows. FinishClassOptions then checks them together, once
 * every argument is read. When a reprint code is given, FinishClassOptions decodes it back into
 * the sheet options. ReadClassListFile fills class_names from the class list file. RecipeOf builds
 * the recipe that each sheet's reprint code encodes, from the same options.
 */
#include "cli/class_options.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/count.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/pdf_font.h"
#include "platform/pdf_font_objects.h"
#include "worksheet/class_set.h"

namespace quorrin::cli {
namespace {

// The class list's text: the file, or standard input for "-".
std::string ReadListText(const std::string& path) {
  // "-" takes all of standard input, read to its end, as the list.
  if (path == "-") {
    std::ostringstream text;
    text << std::cin.rdbuf();
    return text.str();
  }
  // Binary mode, so line ends reach ReadClassListLines exactly as they are in the file.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw UsageError("--class " + path + ": the class list cannot be read");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Only bad() means a failed read. Reaching the end of the file sets eof and fail but is no
  // error.
  if (file.bad()) throw UsageError("--class " + path + ": the class list cannot be read");
  return text;
}

// The path, count or code as given, or nothing for any other argument.
std::optional<std::string> ValueOf(std::string_view name, std::span<const std::string> args,
                                   size_t& i) {
  // Takes both "--class=x" and "--class x". The '=' test keeps "--class-size=30" from matching
  // "--class", because the character after "--class" there is '-'.
  const std::string_view arg = args[i];
  if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
    return std::string(arg.substr(name.size() + 1));
  }
  if (arg != name) return std::nullopt;
  // The value is the next argument, so i moves past it. A name given as the last argument has no
  // value and throws.
  if (i + 1 == args.size()) throw UsageError(std::string(name) + " needs a value");
  return args[++i];
}

// Where the options that draw a sheet are still their defaults.
bool DrawsTheDefaultSheet(const Options& options) {
  // A default Options is the yardstick here. page_width and seed default to unset, so any value in
  // them means they were given.
  const Options plain;
  return options.rows_text == plain.rows_text && options.cols_text == plain.cols_text &&
         options.mode == plain.mode && !options.page_width && options.paper == plain.paper &&
         options.landscape == plain.landscape && options.dpi == plain.dpi &&
         options.sheets == plain.sheets && !options.seed && options.lesson == plain.lesson;
}

}  // namespace

// Folds every mode outside 0..5 to -1: 3 stays 3, while 7 and -2 both become -1.
int32_t ClassMode(int32_t mode) { return mode >= 0 && mode <= 5 ? mode : -1; }

bool ParseClassOption(std::span<const std::string> args, size_t& i, Options& options) {
  if (args[i] == "--write-names") {
    options.write_names = true;
    return true;
  }
  // An empty value is refused here, as in "--class=".
  if (auto path = ValueOf("--class", args, i)) {
    if (path->empty()) {
      throw UsageError("--class needs the class list's file, or - for standard input");
    }
    options.class_path = *path;
    return true;
  }
  if (auto count = ValueOf("--class-size", args, i)) {
    int32_t n = 0;
    const char* end = count->data() + count->size();
    // Both the parse and the range must pass. "30x" leaves stop short of end, "" is empty, "+5" is
    // refused by from_chars, and 0 is below 1.
    const auto [stop, ec] = std::from_chars(count->data(), end, n);
    if (count->empty() || ec != std::errc() || stop != end || n < 1 || n > kMaxClassSize) {
      throw UsageError("--class-size: expected a whole number from 1 to " +
                       std::to_string(kMaxClassSize) + ", not '" + *count + "'");
    }
    options.class_size = n;
    return true;
  }
  // Kept as raw text here; FinishClassOptions decodes and checks it.
  if (auto code = ValueOf("--reprint", args, i)) {
    options.reprint_code = *code;
    return true;
  }
  // Nothing matched, so i was not moved and the caller handles the argument.
  return false;
}

void FinishClassOptions(Options& options) {
  const std::optional<std::string>& path = options.class_path;
  const std::optional<int32_t>& size = options.class_size;
  // Conflicts are checked first, before any code is decoded or names are made.
  if (path && size) throw UsageError("--class and --class-size: give one of them");
  const bool is_class = path || size;
  if (is_class && options.reprint_code) {
    throw UsageError("--reprint prints one sheet of a class again, without --class");
  }
  if (is_class && options.sheets != 1) {
    throw UsageError("--sheets: a class set prints one sheet a child");
  }
  if (options.write_names && !is_class) {
    throw UsageError("--write-names: only with --class or --class-size");
  }
  // A reprint takes every sheet option from its code. Any sheet option the user also gave is
  // refused, not silently replaced.
  if (options.reprint_code) {
    if (!DrawsTheDefaultSheet(options)) {
      throw UsageError(
          "--reprint: the code holds the sheet's options; give only --format, -o or --printer");
    }
    SheetRecipe recipe;
    try {
      recipe = DecodeReprintCode(*options.reprint_code);
    } catch (const Error& refused) {
      throw UsageError(std::string("--reprint: ") + refused.what());
    }
    // The counts go back as text, since Options holds rows and cols as text for ReadCount.
    options.rows_text = std::to_string(recipe.rows);
    options.cols_text = std::to_string(recipe.cols);
    options.mode = recipe.mode;
    options.paper = recipe.paper;
    options.landscape = recipe.landscape;
    options.dpi = recipe.dpi;
    options.page_width = recipe.page_width;
    options.page_height = recipe.page_height;
    options.seed = recipe.seed;
    options.lesson = recipe.lesson;
    options.reprint_code = EncodeReprintCode(recipe);  // as the key writes it
    return;
  }
  // For example, --class-size 3 gives the names "1", "2", "3".
  if (size) {
    std::vector<std::string> numbers;
    for (int32_t n = 1; n <= *size; ++n) numbers.push_back(std::to_string(n));
    options.class_names = std::move(numbers);
  }
  // A grid with 0 rows or 0 columns is refused for a class set, since each sheet needs at least
  // one clock.
  if (is_class && (ReadCount(options.rows_text) < 1 || ReadCount(options.cols_text) < 1)) {
    throw UsageError("a class set needs at least one clock a sheet");
  }
  if (is_class) {
    // Each sheet's code must be written before any page is.
    try {
      (void)EncodeReprintCode(RecipeOf(options, 0));
    } catch (const Error& refused) {
      // The encoder's message is kept, behind the option's name.
      throw UsageError(std::string("--class: ") + refused.what());
    }
  }
}

void ReadClassListFile(Options& options) {
  // Without --class there is no file to read. With --class-size the names were already made in
  // FinishClassOptions.
  if (!options.class_path) return;
  const std::string& path = *options.class_path;
  std::vector<ClassListName> names;
  try {
    names = ReadClassListLines(ReadListText(path));
  } catch (const Error& refused) {
    throw UsageError("--class " + path + ": " + refused.what());
  }
  // A list that reads as no names at all is refused, not printed as an empty class.
  if (names.empty()) throw UsageError("--class " + path + ": the class list has no names");
  // A PDF writes in its own face, cut to the sheets' texts and the usual
  // characters of names; a name it lacks is refused here, not half a class
  // later. --printer, png and svg write in the system's fonts.
  const bool writes_pdf =
      !options.to_printer && (options.format.empty() || options.format == "pdf");
  // The name check runs only when names are written and the output is a PDF.
  if (options.write_names && writes_pdf) {
    for (const ClassListName& name : names) {
      if (const auto missing = PdfMissingCharacter(EmbeddedPdfFont(), name.name)) {
        throw UsageError("--class " + path + ": " +
                         messages::NameNotInPdfFace(name.line, name.name, *missing));
      }
    }
  }
  // Starts class_names over as an empty list, then moves each name in, in the list's order.
  options.class_names.emplace();
  for (ClassListName& name : names) options.class_names->push_back(std::move(name.name));
}

// Every sheet of a set shares these fields, and only the seed differs. FinishClassOptions passes
// seed 0 only to test that a code can be encoded.
SheetRecipe RecipeOf(const Options& options, uint32_t seed) {
  return {.seed = seed,
          .rows = ReadCount(options.rows_text),
          .cols = ReadCount(options.cols_text),
          .mode = ClassMode(options.mode),
          .paper = options.paper,
          .landscape = options.landscape,
          .dpi = options.dpi,
          .page_width = options.page_width,
          .page_height = options.page_height,
          .lesson = options.lesson};
}

}  // namespace quorrin::cli
