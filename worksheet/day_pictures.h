// The small pictures that say which part of the day a clock stands in: the
// sun for the morning and the afternoon, the moon for the evening. Built-in
// artwork (assets/sun.bmp, assets/moon.bmp), loaded once, that no holder of
// the window carries; in display lists they are "sun" and "moon".
#ifndef QUORRIN_WORKSHEET_DAY_PICTURES_H_
#define QUORRIN_WORKSHEET_DAY_PICTURES_H_

#include "platform/graphic.h"
#include "worksheet/time_question.h"

namespace quorrin {

// Throws PictureError if the built-in file cannot be read.
const Graphic& DayPicture(DayPart part);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_DAY_PICTURES_H_
