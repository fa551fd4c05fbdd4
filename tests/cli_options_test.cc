#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "cli/options.h"
#include "cli/output_formats.h"

namespace quorrin::cli {
namespace {

Options Parse(std::vector<std::string> args) { return ParseOptions(args); }

TEST(OptionsTest, Defaults) {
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

// A backend with PDF and PNG, as the Qt one, and one without.
constexpr OutputFormat kQtFormats[] = {{"pdf", "one PDF", nullptr}, {"png", "PNGs", nullptr}};

TEST(OutputFormatsTest, TheDefaultIsPdfWhereTheBuildHasItAndSvgElsewhere) {
  const std::vector<OutputFormat> qt = BuildFormats(kQtFormats);
  const std::vector<OutputFormat> none = BuildFormats({});
  EXPECT_EQ(DefaultFormat(qt).name, "pdf");
  EXPECT_EQ(DefaultFormat(none).name, "svg");
  EXPECT_EQ(FormatNames(qt), "pdf, png, ops and svg");
  EXPECT_EQ(FormatNames(none), "ops and svg");
  EXPECT_EQ(FindFormat(none, "pdf"), nullptr);
  ASSERT_NE(FindFormat(none, "svg"), nullptr);
}

TEST(OutputFormatsTest, HelpListsWhatThisBuildWrites) {
  using ::testing::HasSubstr;
  using ::testing::Not;
  const std::string qt = HelpText(BuildFormats(kQtFormats));
  EXPECT_THAT(qt, HasSubstr("  --format pdf    one PDF (the default)\n"));
  EXPECT_THAT(qt, HasSubstr("  --format svg    SVG documents"));
  const std::string none = HelpText(BuildFormats({}));
  EXPECT_THAT(none, Not(HasSubstr("--format pdf")));
  EXPECT_THAT(none, HasSubstr("sheet-2.svg, ...) (the default)\n"));
}

TEST(OptionsTest, PrinterTakesANameOnlyWhenOneFollows) {
  EXPECT_EQ(Parse({"--printer"}).printer_name, "");
  EXPECT_EQ(Parse({"--printer", "--sheets", "2"}).printer_name, "");
  EXPECT_EQ(Parse({"--printer", "capture"}).printer_name, "capture");
  EXPECT_EQ(Parse({"--printer=capture"}).printer_name, "capture");
  EXPECT_TRUE(Parse({"--printer"}).to_printer);
}

TEST(OptionsTest, KeysDrawTheHandsAndHowTimesAreWritten) {
  EXPECT_FALSE(Parse({}).answers);
  EXPECT_FALSE(Parse({}).draw_hands);
  EXPECT_EQ(Parse({}).answer_style, AnswerStyle::kKana);
  const Options o = Parse({"--answers", "--draw-hands", "--answer-style", "kanji"});
  EXPECT_TRUE(o.answers);
  EXPECT_TRUE(o.draw_hands);
  EXPECT_EQ(o.answer_style, AnswerStyle::kKanji);
  EXPECT_EQ(Parse({"--answer-style=digits", "--draw-hands"}).answer_style, AnswerStyle::kDigits);
  EXPECT_EQ(Parse({"--answers", "--answer-style", "kana"}).answer_style, AnswerStyle::kKana);
}

TEST(OptionsTest, UnreadableCommandLines) {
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
    EXPECT_THROW(ParseOptions(args), UsageError) << args[0];
  }
}

}  // namespace
}  // namespace quorrin::cli
