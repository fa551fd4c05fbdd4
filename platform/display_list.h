// A sheet as the list of calls that drew it, and its one-line-a-call text
// form. The text form is a public interface of the sheet tool: keep it stable.
//
//   begin-doc | end-doc
//   pen-width N | pen-color COLOR | brush solid COLOR
//   moveto X Y | lineto X Y | polygon X1 Y1 ... Xn Yn
//   stretchdraw L T R B PIC      PIC empty for a holder without a picture
//   font FACE HEIGHT | text X Y TEXT      FACE may hold blanks; TEXT is the
//                                         rest of the line
//   font-color COLOR                      what the texts after it are
//                                         written in; black until then
//
// COLOR is black, white, red (0xFF0000) or blue (0x0000FF). The window's
// sheet uses black and white only, and writes black; red and blue are the
// hour and the minute hand of a lesson whose hands are coloured, and the
// numerals and minute figures that go with them.
//
// After a sheet's end-doc the sheet tool writes its clocks' times, one line
// a clock in drawing order, clock number K from 1, HOUR 0 to 11, MINUTE 0 to
// 59 (cli/ops_output.cc). A lesson that asks something of each clock
// writes its question after the clock's time record. They are not drawing
// calls, and the reader skips them:
//
//   time K HOUR MINUTE
//   ask K KIND MINUTES HOUR MINUTE [am|pm]
//
// KIND is after, before or until, or read for a clock only read in a part
// of the day. For after and before, MINUTES is the step and HOUR MINUTE
// the time asked for; for until, HOUR MINUTE is the later time that is
// written and MINUTES the answer; for read, MINUTES is 0 and HOUR MINUTE
// the clock's own time. HOUR is 0 to 11, as in the time record; in a part
// of the day it is 0 to 23 (12 is noon) and the record ends in am or pm,
// the half of the day of the clock's own time.
//
// A picture that no holder of the window carries (a lesson's sun and moon)
// is a NamedGraphic and gives its own name, whatever the namer says.
#ifndef QUORRIN_PLATFORM_DISPLAY_LIST_H_
#define QUORRIN_PLATFORM_DISPLAY_LIST_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/graphic.h"

namespace quorrin {

struct DisplayOp {
  enum class Kind {
    kBeginDoc,
    kEndDoc,
    kPenWidth,     // value: the width as assigned
    kPenColor,     // color
    kBrush,        // brush
    kMoveTo,       // points[0]
    kLineTo,       // points[0]
    kPolygon,      // points
    kStretchDraw,  // rect, graphic
    kFont,         // font
    kFontColor,    // color
    kText,         // points[0], text
  };

  Kind kind = Kind::kBeginDoc;
  int32_t value = 0;
  Color color = Color::kBlack;
  BrushState brush;
  std::vector<Point> points;
  Rect rect;
  const Graphic* graphic = nullptr;
  FontState font;
  std::string text;
};

using DisplayList = std::vector<DisplayOp>;

// Names a picture in the text form; returns "" for null.
using PictureNamer = std::function<std::string_view(const Graphic*)>;
// Finds the picture for a name; returns null for "" or an unknown name.
using PictureFinder = std::function<const Graphic*(std::string_view)>;

// A clock's question as its "ask" record gives it.
struct ClockAsk {
  std::string_view kind;  // read, after, before or until
  int32_t minutes = 0;
  int32_t hour = 0;       // 0 to 11, or 0 to 23 with a half of the day
  int32_t minute = 0;     // 0 to 59
  std::string_view half;  // "am", "pm", or "" for none
};

// A clock's time as its "time" record gives it, and its question if any.
struct ClockTime {
  int32_t hour = 0;    // 0 to 11
  int32_t minute = 0;  // 0 to 59
  std::optional<ClockAsk> ask;
};

// Appends the "time" record (with its newline) of clock `number`, from 1,
// and its "ask" record when it has a question.
void AppendTimeRecord(int64_t number, const ClockTime& time, std::string& out);

// A built-in picture that names itself in the text form.
class NamedGraphic final : public Graphic {
 public:
  NamedGraphic(std::string name, std::unique_ptr<Graphic> picture)
      : name_(std::move(name)), picture_(std::move(picture)) {}
  const std::string& name() const { return name_; }
  int32_t Width() const override { return picture_->Width(); }
  int32_t Height() const override { return picture_->Height(); }
  const RgbImage& Pixels() const override { return picture_->Pixels(); }

 private:
  std::string name_;
  std::unique_ptr<Graphic> picture_;
};

// Appends one line (with its newline) for the op.
void AppendDisplayOp(const DisplayOp& op, const PictureNamer& name_of, std::string& out);
std::string FormatDisplayList(const DisplayList& list, const PictureNamer& name_of);

// Reads the text form back. Lines that are not display-list records (the
// sheet tool's "time" and "ask" lines, blank lines) are skipped. Throws Error on a
// malformed record.
DisplayList ParseDisplayList(std::string_view text, const PictureFinder& find);

// Draws the list's page-drawing ops onto a canvas, begin-doc and end-doc
// excepted, through the same front that drew them.
void ReplayDisplayList(const DisplayList& list, Canvas& canvas);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_DISPLAY_LIST_H_
