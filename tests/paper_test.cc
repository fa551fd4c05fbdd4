#include "platform/paper.h"

#include <gtest/gtest.h>

namespace quorrin {
namespace {

TEST(PaperTest, PrintableAreasOfTheLaserPrinter) {
  const struct {
    PaperSize paper;
    int32_t dpi;
    bool landscape;
    PageArea area;
  } kCases[] = {
      {PaperSize::kA4, 600, false, {4760, 6814, 100, 100}},
      {PaperSize::kA4, 600, true, {6814, 4760, 100, 100}},
      {PaperSize::kLetter, 600, false, {4900, 6400, 100, 100}},
      {PaperSize::kLetter, 600, true, {6400, 4900, 100, 100}},
      {PaperSize::kA4, 300, false, {2380, 3407, 50, 50}},
      {PaperSize::kA4, 1200, false, {9520, 13628, 200, 200}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(PrintableArea(c.paper, c.dpi, c.landscape), c.area)
        << static_cast<int>(c.paper) << " at " << c.dpi << (c.landscape ? " landscape" : "");
  }
}

}  // namespace
}  // namespace quorrin
