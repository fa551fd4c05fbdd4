#include "worksheet/day_pictures.h"

#include <memory>

#include "assets/embedded_files.h"
#include "platform/bitmap_graphic.h"
#include "platform/display_list.h"

namespace quorrin {
namespace {

const NamedGraphic& Load(const char* name, const char* file) {
  // Kept for the whole run, as the window's pictures are.
  return *new NamedGraphic(name, ReadBitmap(FindEmbeddedFile(file)));
}

}  // namespace

const Graphic& DayPicture(DayPart part) {
  static const NamedGraphic& sun = Load("sun", "sun.bmp");
  static const NamedGraphic& moon = Load("moon", "moon.bmp");
  return part == DayPart::kEvening ? static_cast<const Graphic&>(moon) : sun;
}

}  // namespace quorrin
