// A form's stored design as plain data: the window and each of its
// components, with every property that differs from the class's own
// defaults. A form is built from one of these at run time; nothing about
// the layout lives in code.
//
// Sizes and positions are pixels at 96 dpi; the toolkit scales them with
// the screen.
#ifndef QUORRIN_PLATFORM_UI_DESIGN_H_
#define QUORRIN_PLATFORM_UI_DESIGN_H_

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quorrin {

// An RGB colour, or one of the colours the system's theme decides.
struct UiColor {
  enum class System : uint8_t { kNone, kWindowText, kWindow, kButtonFace, kButtonText };

  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  System system = System::kNone;

  static constexpr UiColor Rgb(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b}; }
  static constexpr UiColor OfSystem(System which) { return {0, 0, 0, which}; }
  friend bool operator==(const UiColor&, const UiColor&) = default;
};

// The character set a font is asked for with; the toolkit may only use it
// as a hint.
inline constexpr uint8_t kShiftJisCharset = 128;
inline constexpr uint8_t kDefaultCharset = 1;

struct FontDesign {
  std::string_view name;
  int32_t height = 12;  // character height in pixels at 96 dpi
  uint8_t charset = kDefaultCharset;
  UiColor color = UiColor::OfSystem(UiColor::System::kWindowText);
};

enum class ControlKind : uint8_t {
  kButton,
  kLabel,
  kSpinEdit,
  kRadioGroup,
  kImage,
  kPrinterSetupDialog,  // not on the window
};

struct ControlDesign {
  ControlKind kind = ControlKind::kButton;
  std::string_view name;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool auto_size = false;  // a label's width follows its text
  bool visible = true;
  std::string_view text;           // caption of a button, label or radio group; text of an edit
  std::optional<FontDesign> font;  // none: the form's font
  std::optional<UiColor> color;    // none: the parent's colour
  int32_t tab_order = -1;          // -1: not reached with Tab
  // Spin edit: its start value and bounds (0 and 0: none).
  int32_t value = 0;
  int32_t min_value = 0;
  int32_t max_value = 0;
  // Radio group.
  std::vector<std::string_view> items;
  int32_t item_index = -1;
  // Image: the stored picture's kind ("TBitmap") and the embedded file that
  // holds its bytes. An empty kind means no picture.
  std::string_view picture_kind;
  std::string_view picture_file;
  // The handler's name, found in the form's own table when it is built.
  std::string_view on_click;
};

enum class BorderStyle : uint8_t { kSizeable, kSingle, kDialog, kNone };

struct BorderIcons {
  bool system_menu = true;
  bool minimize = true;
  bool maximize = true;
};

enum class FormPosition : uint8_t { kDefault, kScreenCenter };

struct FormDesign {
  std::string_view name;
  std::string_view caption;
  int32_t client_width = 0;
  int32_t client_height = 0;
  UiColor color = UiColor::OfSystem(UiColor::System::kButtonFace);
  FontDesign font;
  BorderStyle border_style = BorderStyle::kSizeable;
  BorderIcons border_icons;
  FormPosition position = FormPosition::kDefault;
  // Embedded image files of the window's icon, one a size; empty for the
  // application's icon.
  std::vector<std::string_view> icon_files;
  std::string_view active_control;      // has the focus when the window first shows
  std::vector<ControlDesign> controls;  // in creation order
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_DESIGN_H_
