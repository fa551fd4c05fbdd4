// The rules every painting surface shares, on a backend that only records
// what reaches it.
#include "platform/painting_surface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/picture_cache.h"
#include "tests/surface_cases.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records each backend call as a string, so the tests can compare the exact sequence that reached
// the backend.
class RecordedSurface final : public PaintingSurface {
 public:
  std::vector<std::string> calls;
  // When set, SelectPen throws before recording anything.
  bool refuse_pens = false;

 private:
  void SelectPen(const PenState& pen) override {
    // The throw comes before push_back, so a refused pen leaves no entry in calls.
    if (refuse_pens) throw std::runtime_error("no pen");
    calls.push_back("pen " + std::to_string(pen.width));
  }
  void SelectBrush(const BrushState& brush) override {
    // Only white is told apart; any other colour is recorded as "brush black".
    calls.push_back(brush.color == Color::kWhite ? "brush white" : "brush black");
  }
  void PaintLine(Point, Point) override { calls.push_back("line"); }
  void PaintPolygon(std::span<const Point>) override { calls.push_back("polygon"); }
  // As the real backends do, through a cache that knows which pixels hold
  // no picture.
  void PaintPicture(const Rect&, const Graphic& graphic) override {
    // The loader makes the value 0 for every picture; "picture" is recorded only when Get returns
    // a non-null result.
    if (pictures_.Get(graphic, [](const Graphic&, const RgbImage&) { return 0; }) != nullptr) {
      calls.push_back("picture");
    }
  }
  void PaintText(Point, std::string_view, const FontState&) override { calls.push_back("text"); }

  PictureCache<int> pictures_;
};

// Parameterised over test::NothingCases; each case is a draw callback, and ByName gives it its
// name in the report.
class NothingReachesTheBackend : public ::testing::TestWithParam<test::NothingCase> {};

TEST_P(NothingReachesTheBackend, ForACallThatPaintsNothing) {
  RecordedSurface surface;
  Canvas canvas;
  canvas.Attach(&surface);
  GetParam().draw(canvas);
  // Not even a pen or brush selection may reach the backend when nothing is painted.
  EXPECT_THAT(surface.calls, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, NothingReachesTheBackend, ::testing::ValuesIn(test::NothingCases()),
                         test::ByName());

TEST(PaintingSurfaceTest, SelectsAPenOrBrushOnlyWhenItChanges) {
  RecordedSurface surface;
  Canvas canvas;
  canvas.Attach(&surface);
  canvas.pen().SetWidth(8);
  canvas.MoveTo(0, 0);
  canvas.LineTo(10, 0);
  canvas.LineTo(10, 10);
  // The same width again is no change: no second "pen 8" is recorded, and the third line follows
  // directly.
  canvas.pen().SetWidth(8);  // the same pen again
  canvas.LineTo(0, 10);
  const std::array<Point, 3> triangle{{{0, 0}, {5, 5}, {0, 5}}};
  canvas.Polygon(triangle);
  canvas.pen().SetWidth(6);
  canvas.Polygon(triangle);
  canvas.brush().Set(BrushStyle::kSolid, Color::kBlack);
  canvas.Polygon(triangle);
  // The brush is first selected at the first fill, and the canvas's starting brush records as
  // white. The pen change to 6 and the brush change to black each come once, just before the
  // polygon that uses them.
  EXPECT_THAT(surface.calls, ElementsAre("pen 8", "line", "line", "line", "brush white", "polygon",
                                         "pen 6", "polygon", "brush black", "polygon"));
}

TEST(PaintingSurfaceTest, APenTheBackendRefusedIsSelectedAgainNextTime) {
  RecordedSurface surface;
  surface.refuse_pens = true;
  // The refused pen must not be remembered as selected. Because the first attempt recorded
  // nothing, the expected calls hold a single "pen 4".
  EXPECT_THROW(surface.Line({0, 0}, {1, 1}, {.width = 4}), std::runtime_error);
  surface.refuse_pens = false;
  surface.Line({0, 0}, {1, 1}, {.width = 4});
  EXPECT_THAT(surface.calls, ElementsAre("pen 4", "line"));
}

TEST(PaintingSurfaceTest, CentredTextStartsHalfItsAdvanceLeftOfItsPoint) {
  const TextOrigin origin = CentredText({100, 50}, {.advance = 31, .ascent = 12, .descent = 3});
  // left = 100 − 31/2 = 84.5; baseline = 50 + (12 − 3)/2 = 54.5, which puts the glyphs' box
  // centred on the point vertically.
  EXPECT_DOUBLE_EQ(origin.left, 84.5);
  EXPECT_DOUBLE_EQ(origin.baseline, 54.5);
}

}  // namespace
}  // namespace quorrin
