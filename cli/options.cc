/*
 * Turns the argument list into Options. A few flags are matched first, then the lesson's switches,
 * the class options and --printer; anything else must be a value option from the table that
 * ValueOptions builds once. A "--" option takes its value after "=", any other takes the next
 * argument. After the loop, combinations that would be ignored or would conflict are refused, and
 * FinishClassOptions completes the class and reprint settings. Each refusal is a UsageError, which
 * Run turns into exit status 2.
 */
#include "cli/options.h"

#include <charconv>
#include <functional>
#include <map>

#include "cli/class_options.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace quorrin::cli {
namespace {

// The whole text must be the number: empty text, an overflow, or trailing characters as in "12x"
// all give nullopt.
template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
  Int value{};
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

// --mode passes INT32_MIN as the minimum, so any int32 is accepted; --seed passes 0, so any uint32
// is accepted.
template <typename Int>
Int RequireInteger(std::string_view option, std::string_view text, Int minimum) {
  const std::optional<Int> value = ParseInteger<Int>(text);
  if (!value || *value < minimum) {
    throw UsageError(messages::NotANumberInRange(option, text));
  }
  return *value;
}

// Splits at the first x: "4760x6814" gives 4760 and 6814, while "4760", "10x" and "0x10" (a width
// of 0) are refused.
void ParsePage(std::string_view text, Options& options) {
  const size_t x = text.find('x');
  const auto width =
      x == std::string_view::npos ? std::nullopt : ParseInteger<int32_t>(text.substr(0, x));
  const auto height =
      x == std::string_view::npos ? std::nullopt : ParseInteger<int32_t>(text.substr(x + 1));
  if (!width || !height || *width < 1 || *height < 1) {
    throw UsageError(messages::NotAPageSize(text));
  }
  options.page_width = *width;
  options.page_height = *height;
}

// Every format some build writes; whether this one does is the caller's to
// say (output_formats.h).
void ParseFormat(std::string_view text, Options& options) {
  if (text != "pdf" && text != "png" && text != "ops" && text != "svg") {
    throw UsageError(messages::UnknownFormat(text));
  }
  options.format = text;
}

void ParsePaper(std::string_view text, Options& options) {
  const std::optional<PaperSize> paper = FindPaper(text);
  if (!paper) {
    // The message lists every paper key, joined by ", " with " or " before the last.
    const std::span<const Paper> papers = Papers();
    std::string names;
    for (size_t i = 0; i < papers.size(); ++i) {
      if (i > 0) names += i + 1 == papers.size() ? " or " : ", ";
      names += papers[i].key;
    }
    throw UsageError(messages::UnknownPaper(names, text));
  }
  options.paper = *paper;
}

// Beyond this a page image no longer fits in memory comfortably.
constexpr int32_t kMaxDpi = 2400;

void ParseDpi(std::string_view name, std::string_view text, Options& options) {
  options.dpi = RequireInteger<int32_t>(name, text, 1);
  if (options.dpi > kMaxDpi) {
    throw UsageError(messages::DpiTooHigh(kMaxDpi, text));
  }
}

// --answer-style, --numerals, --hands, --tricky: the lesson's words.
void ParseLessonValue(std::string_view option, std::string_view text, Options& options) {
  try {
    // substr(2) drops the "--"; the lesson's own refusal is rethrown as a UsageError, so it is
    // reported as a usage problem.
    SetLessonChoice(options.lesson, option.substr(2), text);
  } catch (const Error& refused) {
    throw UsageError(refused.what());
  }
}

// The lesson's switches, --answers or --minute-ring; false for any other
// argument.
bool SetLessonSwitch(std::string_view arg, Options& options) {
  if (!arg.starts_with("--")) return false;
  const LessonOption* option = FindLessonOption(arg.substr(2));
  // Value-kind lesson options fall through to the ValueOptions table; a switch is set by passing
  // the text "true".
  if (option == nullptr || option->kind != LessonOption::Kind::kSwitch) return false;
  SetLessonChoice(options.lesson, option->name, "true");
  return true;
}

using Setter = std::function<void(std::string_view option, std::string_view value, Options&)>;

// std::less<> lets find take the string_view name without building a std::string.
const std::map<std::string, Setter, std::less<>>& ValueOptions() {
  using Setters = std::map<std::string, Setter, std::less<>>;
  // The lesson's options that take a value, --answer-style to --tricky,
  // join these with the lesson's own words.
  static const Setters* const kOptions = [] {
    // Allocated once and never freed, so the returned reference stays valid until the process
    // ends.
    auto* options = new Setters{
        {"--rows", [](auto, auto v, Options& o) { o.rows_text = v; }},
        {"--cols", [](auto, auto v, Options& o) { o.cols_text = v; }},
        {"--mode",
         [](auto n, auto v, Options& o) { o.mode = RequireInteger<int32_t>(n, v, INT32_MIN); }},
        {"--page", [](auto, auto v, Options& o) { ParsePage(v, o); }},
        {"--sheets",
         [](auto n, auto v, Options& o) { o.sheets = RequireInteger<int32_t>(n, v, 1); }},
        {"--seed", [](auto n, auto v, Options& o) { o.seed = RequireInteger<uint32_t>(n, v, 0); }},
        {"--format", [](auto, auto v, Options& o) { ParseFormat(v, o); }},
        {"--paper", [](auto, auto v, Options& o) { ParsePaper(v, o); }},
        {"--dpi", [](auto n, auto v, Options& o) { ParseDpi(n, v, o); }},
        {"-o", [](auto, auto v, Options& o) { o.output_path = std::string(v); }},
        {"--output", [](auto, auto v, Options& o) { o.output_path = std::string(v); }},
    };
    for (const LessonOption& option : LessonOptions()) {
      if (option.kind != LessonOption::Kind::kSwitch) {
        // emplace leaves an existing key alone, so a lesson option spelled like a fixed option
        // would not replace it.
        options->emplace("--" + std::string(option.name), ParseLessonValue);
      }
    }
    return options;
  }();
  return *kOptions;
}

}  // namespace

Options ParseOptions(std::span<const std::string> args) {
  Options options;
  bool answer_style_given = false;
  std::string_view step_option;  // the last of --minutes and --cross-hour given
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--version") {
      options.version = true;
      continue;
    }
    if (arg == "--landscape") {
      options.landscape = true;
      continue;
    }
    if (SetLessonSwitch(arg, options)) continue;
    // i is passed by reference: a class option that takes the next argument as its value moves i
    // past it.
    if (ParseClassOption(args, i, options)) continue;
    if (arg == "--list-printers") {
      options.list_printers = true;
      continue;
    }
    // --printer takes a queue name only when one follows.
    if (arg == "--printer" || arg.starts_with("--printer=")) {
      options.to_printer = true;
      if (arg.starts_with("--printer=")) {
        options.printer_name = arg.substr(10);
      } else if (i + 1 < args.size() && !args[i + 1].starts_with('-')) {
        options.printer_name = args[++i];
      }
      continue;
    }
    std::string_view name = arg;
    std::optional<std::string_view> value;
    // Only "--" options split at '=': "--seed=5" gives --seed and 5, while "-o=x" stays whole and
    // is then unknown.
    if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    const auto found = ValueOptions().find(name);
    if (found == ValueOptions().end()) {
      throw UsageError(messages::UnknownOption(arg));
    }
    if (!value) {
      // A value option given as the last argument has nothing left to take.
      if (i + 1 == args.size()) throw UsageError(messages::NeedsAValue(name));
      value = args[++i];
    }
    // A repeated option's setter runs again, so the last value given wins.
    found->second(name, *value, options);
    answer_style_given |= name == "--answer-style";
    // step_option keeps the name the user typed last, so the message below names an option that
    // was actually given.
    if (name == "--minutes" || name == "--cross-hour") step_option = name;
  }
  // A style with nothing to write would be silently ignored; so would steps
  // without a question that takes them. A question writes its own words,
  // so it takes a style with or without a key.
  if (answer_style_given && !options.lesson.answers && !options.lesson.draw_hands &&
      !LessonAsks(options.lesson)) {
    throw UsageError(messages::kAnswerStyleAlone);
  }
  if (!step_option.empty() && options.lesson.ask == Question::kRead) {
    throw UsageError(std::string(step_option) + ": only with --ask after, before or until");
  }
  if (const std::string conflict = LessonConflict(options.lesson); !conflict.empty()) {
    throw UsageError(conflict);
  }
  // Runs after every argument is read, so --reprint and --class-size apply wherever they appeared
  // on the line.
  FinishClassOptions(options);
  return options;
}

}  // namespace quorrin::cli
