/*
 * Checks that PictureCache builds a value through the caller's make function, hands back the same
 * stored value on later lookups, and builds a new one once the graphic's pixels change. It also
 * checks that nothing is stored when reading the pixels throws or when make throws.
 * ChangingGraphic lets each test swap or break its pixels between Get calls.
 */
#include "platform/picture_cache.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorrin {
namespace {

// A picture whose pixels can be swapped, or made to fail, between draws.
class ChangingGraphic final : public Graphic {
 public:
  int32_t Width() const override { return image.width; }
  int32_t Height() const override { return image.height; }
  const RgbImage& Pixels() const override {
    if (broken) throw std::runtime_error("broken");
    return image;
  }
  RgbImage image{1, 1, {1, 2, 3}};
  bool broken = false;
};

TEST(PictureCacheTest, MakesEachPictureOnceAndAfreshWhenItsPixelsChange) {
  PictureCache<int> cache;
  ChangingGraphic graphic;
  int made = 0;
  // The result shows which call made it and what pixel it saw: the first call sees pixel byte 1
  // and gives 1 * 100 + 1 = 101; after the swap the second call sees 7 and gives 2 * 100 + 7 =
  // 207.
  const auto make = [&](const Graphic&, const RgbImage& pixels) {
    return ++made * 100 + pixels.pixels[0];
  };
  const int* first = cache.Get(graphic, make);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, 101);
  // With unchanged pixels the same pointer comes back and make is not called again, which the
  // final count of 2 confirms.
  EXPECT_EQ(cache.Get(graphic, make), first);
  graphic.image = RgbImage{2, 1, {7, 7, 7, 7, 7, 7}};
  EXPECT_EQ(*cache.Get(graphic, make), 207);
  EXPECT_EQ(made, 2);
}

TEST(PictureCacheTest, KeepsNothingFromAFailedDraw) {
  PictureCache<int> cache;
  ChangingGraphic graphic;
  graphic.broken = true;
  const auto make = [](const Graphic&, const RgbImage&) { return 1; };
  // Pixels throws before make can run, so the next Get with working pixels must still build and
  // return a value.
  EXPECT_THROW(cache.Get(graphic, make), std::runtime_error);
  graphic.broken = false;
  EXPECT_NE(cache.Get(graphic, make), nullptr);
  const auto failing = [](const Graphic&, const RgbImage&) -> int {
    throw std::runtime_error("x");
  };
  // New pixels make the cache call failing rather than return the value stored by the previous
  // Get.
  graphic.image = RgbImage{1, 1, {9, 9, 9}};
  EXPECT_THROW(cache.Get(graphic, failing), std::runtime_error);
  EXPECT_NE(cache.Get(graphic, make), nullptr);
}

}  // namespace
}  // namespace quorrin
