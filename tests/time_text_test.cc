#include "worksheet/time_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace quorrin {
namespace {

// Every row of the hand-written table, in every style, and the table holds
// every minute of the hour at least once.
TEST(TimeTextTest, MatchesTheHandWrittenTable) {
  std::ifstream table(QUORRIN_FIXTURES_DIR "/time_texts.txt");
  ASSERT_TRUE(table) << "cannot read the table";
  std::set<int32_t> minutes;
  int rows = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream fields(line);
    int32_t mode = 0;
    ProblemTime time;
    std::string kana, kanji, digits;
    ASSERT_TRUE(fields >> mode >> time.hour >> time.minute >> kana >> kanji >> digits) << line;
    EXPECT_EQ(TimeText(time, mode, AnswerStyle::kKana), kana) << line;
    EXPECT_EQ(TimeText(time, mode, AnswerStyle::kKanji), kanji) << line;
    EXPECT_EQ(TimeText(time, mode, AnswerStyle::kDigits), digits) << line;
    minutes.insert(time.minute);
    ++rows;
  }
  EXPECT_EQ(minutes.size(), 60u);
  EXPECT_GE(rows, 60);
}

}  // namespace
}  // namespace quorrin
