/*
 * Tests that ParseOptions turns an argument list into Options, with its defaults, the "--opt
 * value" and "--opt=value" spellings, and a UsageError carrying a one-line message for anything it
 * refuses. It also tests how BuildFormats merges a backend's extra output formats with pdf, ops
 * and svg, and how DefaultFormat, FormatNames, FindFormat and HelpText read that merged list. Each
 * test builds its input inline and checks fields or message text directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/options.h"
#include "cli/output_formats.h"

namespace quorrin::cli {
namespace {

// Takes the vector by value so a braced list of literals can be passed straight to ParseOptions.
Options Parse(std::vector<std::string> args) { return ParseOptions(args); }

TEST(OptionsTest, Defaults) {
  // With no arguments, rows and columns stay as unparsed text ("4" and "3"), and the optional
  // fields hold no value.
  const Options o = Parse({});
  EXPECT_EQ(o.rows_text, "4");
  EXPECT_EQ(o.cols_text, "3");
  EXPECT_EQ(o.mode, 5);
  EXPECT_FALSE(o.page_width.has_value());
  EXPECT_EQ(o.paper, PaperSize::kA4);
  EXPECT_EQ(o.dpi, 600);
  EXPECT_EQ(o.format, "");  // the build's default
  EXPECT_FALSE(o.to_printer);
  EXPECT_EQ(o.sheets, 1);
  EXPECT_FALSE(o.seed.has_value());
}

TEST(OptionsTest, ValuesInBothSpellings) {
  // Values are kept as given: " 7" keeps its blank and "abc" is taken as column text, so rows and
  // columns are not validated here. "-1" after --mode is read as its value, not as an option.
  // 4294967295, the largest 32-bit unsigned value, is accepted as a seed; the refusal test shows
  // 4294967296 rejected.
  const Options o = Parse({"--rows", " 7", "--cols=abc", "--mode", "-1", "--page", "100x200",
                           "--sheets=3", "--seed", "4294967295", "--format", "ops", "-o", "x"});
  EXPECT_EQ(o.rows_text, " 7");
  EXPECT_EQ(o.cols_text, "abc");
  EXPECT_EQ(o.mode, -1);
  EXPECT_EQ(o.page_width, 100);
  EXPECT_EQ(o.page_height, 200);
  EXPECT_EQ(o.sheets, 3);
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.output_path, "x");
  EXPECT_EQ(o.format, "ops");
}

// A backend with PNG, as the Qt one, and one without.
constexpr OutputFormat kQtFormats[] = {{"png", "PNGs", nullptr}};

// pdf is the default whatever the backend adds. The backend's formats sit after pdf and before ops
// and svg, so FormatNames gives "pdf, png, ops and svg". FindFormat returns nullptr for a format
// this build lacks.
TEST(OutputFormatsTest, EveryBuildWritesPdfByDefault) {
  const std::vector<OutputFormat> qt = BuildFormats(kQtFormats);
  const std::vector<OutputFormat> none = BuildFormats({});
  EXPECT_EQ(DefaultFormat(qt).name, "pdf");
  EXPECT_EQ(DefaultFormat(none).name, "pdf");
  EXPECT_EQ(FormatNames(qt), "pdf, png, ops and svg");
  EXPECT_EQ(FormatNames(none), "pdf, ops and svg");
  EXPECT_EQ(FindFormat(none, "png"), nullptr);
  ASSERT_NE(FindFormat(none, "svg"), nullptr);
}

TEST(OutputFormatsTest, HelpListsWhatThisBuildWrites) {
  using ::testing::HasSubstr;
  using ::testing::Not;
  // Each help line is two blanks, "--format" and the name padded to a column, then the
  // description; only the default's line ends with "(the default)".
  const std::string qt = HelpText(BuildFormats(kQtFormats));
  EXPECT_THAT(qt, HasSubstr("  --format pdf    one PDF, a page a sheet (sheet.pdf without -o) "
                            "(the default)\n"));
  EXPECT_THAT(qt, HasSubstr("  --format png    PNGs\n"));
  EXPECT_THAT(qt, HasSubstr("  --format svg    SVG documents"));
  const std::string none = HelpText(BuildFormats({}));
  EXPECT_THAT(none, Not(HasSubstr("--format png")));
  EXPECT_THAT(none, HasSubstr("(sheet.pdf without -o) (the default)\n"));
  EXPECT_THAT(none, HasSubstr("sheet-2.svg, ...)\n"));
}

// The printer name is optional: it is taken only when the next argument is not an option, yet a
// bare --printer still sets to_printer.
TEST(OptionsTest, PrinterTakesANameOnlyWhenOneFollows) {
  EXPECT_EQ(Parse({"--printer"}).printer_name, "");
  EXPECT_EQ(Parse({"--printer", "--sheets", "2"}).printer_name, "");
  EXPECT_EQ(Parse({"--printer", "capture"}).printer_name, "capture");
  EXPECT_EQ(Parse({"--printer=capture"}).printer_name, "capture");
  EXPECT_TRUE(Parse({"--printer"}).to_printer);
}

// The answer style defaults to kana and is read only together with a lesson option such as
// --answers or --draw-hands.
TEST(OptionsTest, KeysDrawTheHandsAndHowTimesAreWritten) {
  EXPECT_FALSE(Parse({}).lesson.answers);
  EXPECT_FALSE(Parse({}).lesson.draw_hands);
  EXPECT_EQ(Parse({}).lesson.answer_style, AnswerStyle::kKana);
  const Options o = Parse({"--answers", "--draw-hands", "--answer-style", "kanji"});
  EXPECT_TRUE(o.lesson.answers);
  EXPECT_TRUE(o.lesson.draw_hands);
  EXPECT_EQ(o.lesson.answer_style, AnswerStyle::kKanji);
  EXPECT_EQ(Parse({"--answer-style=digits", "--draw-hands"}).lesson.answer_style,
            AnswerStyle::kDigits);
  EXPECT_EQ(Parse({"--answers", "--answer-style", "kana"}).lesson.answer_style, AnswerStyle::kKana);
}

TEST(OptionsTest, EveryPaperByItsName) {
  const struct {
    const char* name;
    PaperSize paper;
  } kCases[] = {{"a4", PaperSize::kA4},        {"A4", PaperSize::kA4},
                {"b5", PaperSize::kB5},        {"a3", PaperSize::kA3},
                {"b4", PaperSize::kB4},        {"letter", PaperSize::kLetter},
                {"Letter", PaperSize::kLetter}};
  // Paper names match regardless of case ("A4", "Letter"), unlike answer styles, where "Kana" is
  // refused.
  for (const auto& c : kCases) EXPECT_EQ(Parse({"--paper", c.name}).paper, c.paper) << c.name;
  try {
    Parse({"--paper", "a5"});
    ADD_FAILURE() << "a5 taken";
  } catch (const UsageError& error) {
    // The refusal lists the accepted names and quotes the rejected one.
    EXPECT_STREQ(error.what(), "--paper: expected a4, b5, a3, b4 or letter, not 'a5'");
  }
}

TEST(OptionsTest, UnreadableCommandLines) {
  // Among these, "--page 5" lacks the x, "--answers=yes" gives a value to a flag, an empty answer
  // style is refused, and "--answer-style kanji" alone fails because no lesson option goes with
  // it.
  const std::vector<std::vector<std::string>> kBad = {{"--colour"},
                                                      {"--page", "0x5"},
                                                      {"--page", "5"},
                                                      {"--page", "5x-1"},
                                                      {"--sheets", "abc"},
                                                      {"--sheets", "0"},
                                                      {"--seed", "-1"},
                                                      {"--seed", "4294967296"},
                                                      {"--mode", "2.5"},
                                                      {"--format", "gif"},
                                                      {"--rows"},
                                                      {"stray"},
                                                      {"--answers", "--answer-style", "Kana"},
                                                      {"--answers", "--answer-style"},
                                                      {"--answer-style", "kanji"},
                                                      {"--answers=yes"},
                                                      {"--draw-hands", "--answer-style", ""}};
  for (const auto& args : kBad) {
    // The first argument is streamed so a failing case can be identified.
    EXPECT_THROW(ParseOptions(args), UsageError) << args[0];
  }
}

// The one line the user reads names the option as written before any "="
// and quotes the value as given.
TEST(OptionsTest, EachRefusalSaysWhichOptionAndWhy) {
  // An unknown option is quoted whole, "=red" included, while --dpi shows its upper bound of 2400
  // in the message.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } kCases[] = {
      {{"--colour"}, "unknown option '--colour'"},
      {{"--colour=red"}, "unknown option '--colour=red'"},
      {{"--rows"}, "--rows: needs a value"},
      {{"--seed=-1"}, "--seed: not a number in range: '-1'"},
      {{"--sheets", "0"}, "--sheets: not a number in range: '0'"},
      {{"--page", "0x5"}, "--page: expected WIDTHxHEIGHT in device pixels, both at least 1: '0x5'"},
      {{"--format=gif"}, "--format: unknown format 'gif'"},
      {{"--dpi", "2401"}, "--dpi: at most 2400, not 2401"},
      {{"--answers", "--answer-style", "Kana"},
       "--answer-style: expected kana, kanji or digits, not 'Kana'"},
      {{"--answer-style", "kanji"},
       "--answer-style: only with --answers, --draw-hands, --ask or --am-pm"},
  };
  for (const auto& c : kCases) {
    try {
      ParseOptions(c.args);
      // ADD_FAILURE, not FAIL, so the loop goes on to the remaining cases.
      ADD_FAILURE() << c.args[0] << " taken";
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), c.says);
    }
  }
}

}  // namespace
}  // namespace quorrin::cli
