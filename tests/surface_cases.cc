/*
 * Builds the table that NothingCases returns. Each entry is a name and a captureless lambda that
 * draws a degenerate shape. The shapes are a zero-length line, a polygon with no corners or with
 * all its corners on one point, and a picture that is null, has no pixels, is short of bytes, or
 * fills a rectangle with no width, no height or reversed corners. The last two are text zero high
 * and text with no characters.
 */
#include "tests/surface_cases.h"

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphic.h"

namespace quorrin::test {
namespace {

// A function-local static, built on first use and shared by the rectangle cases: 4 x 4 pixels at 3
// bytes each, so 48 zero bytes.
const Graphic& BlackSquare() {
  static const RgbGraphic square(RgbImage{4, 4, std::vector<uint8_t>(48, 0)});
  return square;
}

// constexpr works because each captureless lambda converts to a plain function pointer at compile
// time.
constexpr NothingCase kNothingCases[] = {
    {"line_back_to_its_start",
     [](Canvas& c) {
       c.pen().SetWidth(10);
       c.MoveTo(20, 20);
       c.LineTo(20, 20);
     }},
    {"polygon_without_corners", [](Canvas& c) { c.Polygon({}); }},
    {"polygon_in_one_place",
     [](Canvas& c) {
       c.pen().SetWidth(10);
       const std::array<Point, 3> corners{{{20, 20}, {20, 20}, {20, 20}}};
       c.Polygon(corners);
     }},
    {"picture_of_an_empty_holder",
     [](Canvas& c) {
       c.StretchDraw({5, 5, 35, 35}, nullptr);
     }},
    {"picture_without_pixels",
     [](Canvas& c) {
       static const RgbGraphic none(RgbImage{4, 4, {}});
       c.StretchDraw({5, 5, 35, 35}, &none);
     }},
    {"picture_short_of_its_bytes",
     [](Canvas& c) {
       // 47 bytes, one fewer than the 48 that a 4 x 4 RGB picture needs.
       static const RgbGraphic short_of(RgbImage{4, 4, std::vector<uint8_t>(47, 0)});
       c.StretchDraw({5, 5, 35, 35}, &short_of);
     }},
    {"rectangle_without_width",
     [](Canvas& c) {
       c.StretchDraw({5, 5, 5, 35}, &BlackSquare());
     }},
    {"rectangle_without_height",
     [](Canvas& c) {
       c.StretchDraw({5, 5, 35, 5}, &BlackSquare());
     }},
    {"rectangle_inside_out",
     [](Canvas& c) {
       c.StretchDraw({35, 35, 5, 5}, &BlackSquare());
     }},
    {"text_under_a_pixel_high",
     [](Canvas& c) {
       // A height of 0 makes the text less than a pixel high.
       c.font().Set("IPAGothic", 0);
       c.TextOut(20, 20, "3じ");
     }},
    {"text_without_characters",
     [](Canvas& c) {
       c.font().Set("IPAGothic", 30);
       c.TextOut(20, 20, "");
     }},
};

}  // namespace

std::span<const NothingCase> NothingCases() { return kNothingCases; }

}  // namespace quorrin::test
