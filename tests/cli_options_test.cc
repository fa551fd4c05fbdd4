#include <gtest/gtest.h>

#include "cli/options.h"

namespace quorrin::cli {
namespace {

Options Parse(std::vector<std::string> args) { return ParseOptions(args); }

TEST(OptionsTest, Defaults) {
  const Options o = Parse({});
  EXPECT_EQ(o.rows_text, "4");
  EXPECT_EQ(o.cols_text, "3");
  EXPECT_EQ(o.mode, 5);
  EXPECT_EQ(o.page_width, 4760);
  EXPECT_EQ(o.page_height, 6814);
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
}

TEST(OptionsTest, UnreadableCommandLines) {
  const std::vector<std::vector<std::string>> kBad = {
      {"--colour"},        {"--page", "0x5"},   {"--page", "5"},  {"--page", "5x-1"},
      {"--sheets", "abc"}, {"--sheets", "0"},   {"--seed", "-1"}, {"--seed", "4294967296"},
      {"--mode", "2.5"},   {"--format", "gif"}, {"--rows"},       {"stray"}};
  for (const auto& args : kBad) {
    EXPECT_THROW(ParseOptions(args), UsageError) << args[0];
  }
}

}  // namespace
}  // namespace quorrin::cli
