// The thirteen pictures built into the program: which holder of the window
// carries each, the name the display list gives it, its stored kind and the
// embedded file with its bytes. The window's design, the sheet tool and the
// tests all take the list from here.
#ifndef QUORRIN_PLATFORM_BUILTIN_PICTURES_H_
#define QUORRIN_PLATFORM_BUILTIN_PICTURES_H_

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/picture_loader.h"

namespace quorrin {

struct BuiltinPicture {
  std::string_view holder;  // the window's picture holder, "Image3"
  std::string_view name;    // in display lists, "numeral-3"
  std::string_view kind;    // the stored picture's kind, kBitmapKind
  std::string_view file;    // in assets/, "numeral-3.bmp"
};

// The numerals 1 to 12 come first, in order; the name picture is last.
inline constexpr size_t kNumeralPictureCount = 12;
inline constexpr size_t kNamePictureIndex = 12;

inline constexpr std::array<BuiltinPicture, 13> kBuiltinPictures = {{
    {"Image1", "numeral-1", kBitmapKind, "numeral-1.bmp"},
    {"Image2", "numeral-2", kBitmapKind, "numeral-2.bmp"},
    {"Image3", "numeral-3", kBitmapKind, "numeral-3.bmp"},
    {"Image4", "numeral-4", kBitmapKind, "numeral-4.bmp"},
    {"Image5", "numeral-5", kBitmapKind, "numeral-5.bmp"},
    {"Image6", "numeral-6", kBitmapKind, "numeral-6.bmp"},
    {"Image7", "numeral-7", kBitmapKind, "numeral-7.bmp"},
    {"Image8", "numeral-8", kBitmapKind, "numeral-8.bmp"},
    {"Image9", "numeral-9", kBitmapKind, "numeral-9.bmp"},
    {"Image10", "numeral-10", kBitmapKind, "numeral-10.bmp"},
    {"Image11", "numeral-11", kBitmapKind, "numeral-11.bmp"},
    {"Image12", "numeral-12", kBitmapKind, "numeral-12.bmp"},
    {"Image13", "name", kJpegKind, "name.jpg"},
}};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_BUILTIN_PICTURES_H_
