// The window's stored design: every property the form and its components
// are made with. Sizes are pixels at 96 dpi.
#include "app/Unit1_design.h"

#include "app/program_icon.h"
#include "platform/builtin_pictures.h"

namespace quorrin {
namespace {

// The same text is both the window's caption and Label3's text, so the two always match.
constexpr std::string_view kCaption = "Quorrin作成　Ver1.02　2012.3.9";

// The form's colour and also the spin edits' background, so the count boxes sit flush on the
// window.
constexpr UiColor kGreen = UiColor::Rgb(0, 128, 0);
constexpr UiColor kWhite = UiColor::Rgb(255, 255, 255);
constexpr UiColor kYellow = UiColor::Rgb(255, 255, 0);

// The form's own font. Button2 gives no font of its own in the design.
constexpr FontDesign kWindowFont{
    .name = "ＭＳ Ｐゴシック", .height = 12, .charset = kShiftJisCharset};
// The fixed-pitch face, used for the radio group and for Label1 and Label2 in white on green.
constexpr FontDesign kWhiteGothic16{
    .name = "ＭＳ ゴシック", .height = 16, .charset = kShiftJisCharset, .color = kWhite};
constexpr FontDesign kWhitePGothic16{
    .name = "ＭＳ Ｐゴシック", .height = 16, .charset = kShiftJisCharset, .color = kWhite};
// Has no colour of its own. It is used only for the "作成" button.
constexpr FontDesign kPGothic16{
    .name = "ＭＳ Ｐゴシック", .height = 16, .charset = kShiftJisCharset};
constexpr FontDesign kYellowPGothic12{
    .name = "ＭＳ Ｐゴシック", .height = 12, .charset = kShiftJisCharset, .color = kYellow};

// A hidden holder of the built-in picture kBuiltinPictures[index]; it is
// never painted, so its place and size show nowhere.
ControlDesign Holder(size_t index, int32_t left, int32_t top, int32_t width, int32_t height) {
  // The holder takes its name from the same table that PictureHolders searches with FindComponent.
  // Because of that, Button1Click's graphics come out in kBuiltinPictures order.
  const BuiltinPicture& picture = kBuiltinPictures[index];
  return {.kind = ControlKind::kImage,
          .name = picture.holder,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .visible = false,
          .picture_kind = picture.kind,
          .picture_file = picture.file};
}

// The holder of the numeral n, 32 x 32.
ControlDesign Numeral(int n, int32_t left, int32_t top) {
  // Numeral n is table index n - 1: Numeral(1, ...) is index 0 and Numeral(12, ...) is index 11.
  return Holder(static_cast<size_t>(n - 1), left, top, 32, 32);
}

// The counts start at 4 rows and 3 columns, which Button1Click reads as a 12-clock grid.
// item_index 5 selects the last item, "１分単位", which is the time mode Button1Click then reads.
FormDesign MakeDesign() {
  // Tab order runs from Button1 through the spin edits and Button2 to the radio group, and focus
  // starts on Button1. The hidden holders lie inside the radio group's area but are never shown.
  return {
      .name = "Form1",
      .caption = kCaption,
      .client_width = 337,
      .client_height = 338,
      .color = kGreen,
      .font = kWindowFont,
      .border_style = BorderStyle::kSizeable,
      .border_icons = {.system_menu = true, .minimize = true, .maximize = true},
      .position = FormPosition::kDefault,
      .icon_files = ProgramIconFiles(),
      .active_control = "Button1",
      .controls =
          {
              {.kind = ControlKind::kButton,
               .name = "Button1",
               .left = 176,
               .top = 112,
               .width = 137,
               .height = 41,
               .text = "作成",
               .font = kPGothic16,
               .tab_order = 0,
               .on_click = "Button1Click"},
              {.kind = ControlKind::kSpinEdit,
               .name = "SpinEdit1",
               .left = 272,
               .top = 16,
               .width = 41,
               .height = 26,
               .font = kWhitePGothic16,
               .color = kGreen,
               .tab_order = 1,
               .value = 4},
              {.kind = ControlKind::kSpinEdit,
               .name = "SpinEdit2",
               .left = 272,
               .top = 48,
               .width = 41,
               .height = 26,
               .font = kWhitePGothic16,
               .color = kGreen,
               .tab_order = 2,
               .value = 3},
              {.kind = ControlKind::kPrinterSetupDialog, .name = "PrinterSetupDialog1"},
              {.kind = ControlKind::kButton,
               .name = "Button2",
               .left = 240,
               .top = 80,
               .width = 73,
               .height = 25,
               .text = "プリンタ設定",
               .tab_order = 3,
               .on_click = "Button2Click"},
              {.kind = ControlKind::kRadioGroup,
               .name = "RadioGroup1",
               .left = 8,
               .top = 8,
               .width = 137,
               .height = 217,
               .font = kWhiteGothic16,
               .tab_order = 4,
               .items = {"何時", "何時半", "何時･何時半", "１０分単位", "５分単位", "１分単位"},
               .item_index = 5},
              Numeral(1, 56, 8),
              Numeral(2, 88, 8),
              Numeral(3, 136, 8),
              Numeral(4, 168, 8),
              Numeral(5, 56, 48),
              Numeral(6, 88, 48),
              Numeral(7, 136, 48),
              Numeral(8, 168, 48),
              Numeral(9, 56, 88),
              Numeral(10, 88, 88),
              Numeral(11, 136, 88),
              Numeral(12, 168, 88),
              Holder(kNamePictureIndex, 56, 128, 65, 33),
              {.kind = ControlKind::kLabel,
               .name = "Label1",
               .left = 176,
               .top = 16,
               .width = 80,
               .height = 16,
               .text = "たて問題数",
               .font = kWhiteGothic16},
              {.kind = ControlKind::kLabel,
               .name = "Label2",
               .left = 176,
               .top = 48,
               .width = 80,
               .height = 16,
               .text = "よこ問題数",
               .font = kWhiteGothic16},
              {.kind = ControlKind::kLabel,
               .name = "Label3",
               .left = 8,
               .top = 304,
               .height = 12,
               .auto_size = true,
               .text = kCaption,
               .font = kYellowPGothic12},
          },
  };
}

}  // namespace

// The TForm1 constructor builds its window from this design.
const FormDesign& Form1Design() {
  // Built on the first call and never freed, so the returned reference stays valid for the whole
  // run. C++ makes this first initialisation happen only once.
  static const FormDesign* const design = new FormDesign(MakeDesign());
  return *design;
}

}  // namespace quorrin
