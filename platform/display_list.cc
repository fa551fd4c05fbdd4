/*
 * Writes and reads the one-line-a-call text form of a display list, and draws a list back onto a
 * canvas. AppendDisplayOp writes each op as a verb followed by blank-separated fields.
 * ParseDisplayList splits font and text lines by hand, because their last field may hold blanks,
 * and splits every other line with Fields. Both directions use kColorWords, so a colour is written
 * and read as the same word. ReplayDisplayList hands the ops to the canvas in list order, so each
 * setting applies to the drawing calls that follow it.
 */
#include "platform/display_list.h"

#include <charconv>

#include "platform/errors.h"

namespace quorrin {
namespace {

// Any int32_t fits in 16 bytes; the longest, -2147483648, is 11 characters. Each number carries
// its own leading blank, so callers write the verb and then append numbers.
void AppendInt(int32_t value, std::string& out) {
  char buffer[16];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.push_back(' ');
  out.append(buffer, end);
}

void AppendPoint(Point p, std::string& out) {
  AppendInt(p.x, out);
  AppendInt(p.y, out);
}

struct ColorWord {
  Color color;
  std::string_view word;
};
// ColorName and ParseColor both use this table. A colour missing from it cannot be formatted, and
// a word missing from it makes a record malformed.
constexpr ColorWord kColorWords[] = {{Color::kBlack, "black"},
                                     {Color::kWhite, "white"},
                                     {Color::kRed, "red"},
                                     {Color::kBlue, "blue"}};

std::string_view ColorName(Color color) {
  for (const ColorWord& c : kColorWords) {
    if (c.color == color) return c.word;
  }
  throw Error("a colour the display list has no word for");
}

// Splits a line on single blanks; an empty trailing field (stretchdraw of a
// holder without a picture) is kept.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    size_t blank = line.find(' ', start);
    // When no blank is left, blank is npos and substr takes the rest of the line. A trailing blank
    // therefore yields an empty last field, and two blanks in a row yield an empty field between
    // them, which ParseInt rejects.
    fields.push_back(line.substr(start, blank - start));
    if (blank == std::string_view::npos) break;
    start = blank + 1;
  }
  return fields;
}

[[noreturn]] void Malformed(std::string_view line) {
  throw Error("malformed display-list record: " + std::string(line));
}

int32_t ParseInt(std::string_view field, std::string_view line) {
  int32_t value = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The end check rejects a field such as 12x, where from_chars stops early. A value outside
  // int32_t sets an error code, so it is malformed too.
  if (ec != std::errc() || end != field.data() + field.size() || field.empty()) Malformed(line);
  return value;
}

Color ParseColor(std::string_view field, std::string_view line) {
  for (const ColorWord& c : kColorWords) {
    if (c.word == field) return c.color;
  }
  Malformed(line);
}

std::vector<Point> ParsePoints(const std::vector<std::string_view>& f, size_t first,
                               std::string_view line) {
  // An odd count would leave an X without its Y. For polygon 0 0 5 0 5 5 there are six fields
  // after the verb, which give three points.
  if ((f.size() - first) % 2 != 0) Malformed(line);
  std::vector<Point> points;
  for (size_t i = first; i < f.size(); i += 2) {
    points.push_back({ParseInt(f[i], line), ParseInt(f[i + 1], line)});
  }
  return points;
}

// "font FACE HEIGHT": the face is everything between the verb and the last
// blank, so that faces with blanks in their names read back whole.
DisplayOp ParseFont(std::string_view line) {
  constexpr std::string_view kVerb = "font ";
  const size_t last_blank = line.rfind(' ');
  // "font 12" has no face field at all; "font  12" has an empty one.
  if (last_blank == std::string_view::npos || last_blank < kVerb.size()) Malformed(line);
  DisplayOp op{.kind = DisplayOp::Kind::kFont};
  // For font Times New Roman 12, the last blank comes before 12, so the face is Times New Roman
  // and the height is 12.
  op.font.face = line.substr(kVerb.size(), last_blank - kVerb.size());
  op.font.height = ParseInt(line.substr(last_blank + 1), line);
  return op;
}

// "text X Y TEXT": TEXT is the rest of the line, blanks and all, and may be
// empty. A carriage return in it is refused here, as the canvas would refuse
// to write it, so that every list that reads can also be drawn.
DisplayOp ParseText(std::string_view line) {
  constexpr std::string_view kVerb = "text ";
  // The first two blanks after the verb end X and Y. The line text 3 4 has no blank after the 4,
  // so it is malformed. The same line followed by one blank gives an empty text, which is exactly
  // what AppendDisplayOp writes for one.
  const size_t x_end = line.find(' ', kVerb.size());
  const size_t y_end = x_end == std::string_view::npos ? x_end : line.find(' ', x_end + 1);
  if (y_end == std::string_view::npos) Malformed(line);
  DisplayOp op{.kind = DisplayOp::Kind::kText};
  op.points = {{ParseInt(line.substr(kVerb.size(), x_end - kVerb.size()), line),
                ParseInt(line.substr(x_end + 1, y_end - x_end - 1), line)}};
  op.text = line.substr(y_end + 1);
  if (op.text.find('\r') != std::string::npos) Malformed(line);
  return op;
}

}  // namespace

// For clock 3 at 4:25 this writes time 3 4 25. An after question with step 15 toward 4:40 in the
// afternoon adds ask 3 after 15 16 40 pm. AppendInt takes only int32_t, so these fields go through
// std::to_string.
void AppendTimeRecord(int64_t number, const ClockTime& time, std::string& out) {
  out.append("time ").append(std::to_string(number));
  out.append(" ").append(std::to_string(time.hour));
  out.append(" ").append(std::to_string(time.minute)).append("\n");
  if (!time.ask) return;
  const ClockAsk& ask = *time.ask;
  out.append("ask ").append(std::to_string(number)).append(" ").append(ask.kind);
  out.append(" ").append(std::to_string(ask.minutes));
  out.append(" ").append(std::to_string(ask.hour));
  out.append(" ").append(std::to_string(ask.minute));
  if (!ask.half.empty()) out.append(" ").append(ask.half);
  out.append("\n");
}

void AppendDisplayOp(const DisplayOp& op, const PictureNamer& name_of, std::string& out) {
  using Kind = DisplayOp::Kind;
  switch (op.kind) {
    case Kind::kBeginDoc:
      out += "begin-doc";
      break;
    case Kind::kEndDoc:
      out += "end-doc";
      break;
    case Kind::kPenWidth:
      out += "pen-width";
      AppendInt(op.value, out);
      break;
    case Kind::kPenColor:
      out += "pen-color ";
      out += ColorName(op.color);
      break;
    case Kind::kBrush:
      out += "brush solid ";
      out += ColorName(op.brush.color);
      break;
    case Kind::kMoveTo:
      out += "moveto";
      AppendPoint(op.points.at(0), out);
      break;
    case Kind::kLineTo:
      out += "lineto";
      AppendPoint(op.points.at(0), out);
      break;
    case Kind::kPolygon:
      out += "polygon";
      for (Point p : op.points) AppendPoint(p, out);
      break;
    case Kind::kStretchDraw:
      out += "stretchdraw";
      AppendInt(op.rect.left, out);
      AppendInt(op.rect.top, out);
      AppendInt(op.rect.right, out);
      AppendInt(op.rect.bottom, out);
      out.push_back(' ');
      // A NamedGraphic gives its own name. Any other picture, null included, is named by name_of,
      // whose name for null is empty, so the line ends in a blank: a holder without a picture.
      if (const auto* named = dynamic_cast<const NamedGraphic*>(op.graphic)) {
        out += named->name();
      } else {
        out += name_of(op.graphic);
      }
      break;
    case Kind::kFont:
      out += "font ";
      // The face is written unquoted before the height, so a face with blanks in it reads back
      // whole through ParseFont.
      out += op.font.face;
      AppendInt(op.font.height, out);
      break;
    case Kind::kFontColor:
      out += "font-color ";
      out += ColorName(op.color);
      break;
    case Kind::kText:
      out += "text";
      AppendPoint(op.points.at(0), out);
      // This blank is written even for empty text, so ParseText still finds the blank that ends Y.
      out.push_back(' ');
      out += op.text;
      break;
  }
  out.push_back('\n');
}

std::string FormatDisplayList(const DisplayList& list, const PictureNamer& name_of) {
  std::string out;
  for (const DisplayOp& op : list) AppendDisplayOp(op, name_of, out);
  return out;
}

// Lines are split on newline only, and a last line without one is still read. Font and text lines
// are handled before Fields, since their last field may hold blanks.
DisplayList ParseDisplayList(std::string_view text, const PictureFinder& find) {
  using Kind = DisplayOp::Kind;
  DisplayList list;
  while (!text.empty()) {
    size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (line.empty()) continue;
    if (line.starts_with("font ")) {
      list.push_back(ParseFont(line));
      continue;
    }
    if (line.starts_with("text ")) {
      list.push_back(ParseText(line));
      continue;
    }

    const std::vector<std::string_view> f = Fields(line);
    const std::string_view verb = f[0];
    DisplayOp op;
    if (verb == "begin-doc" && f.size() == 1) {
      op.kind = Kind::kBeginDoc;
    } else if (verb == "end-doc" && f.size() == 1) {
      op.kind = Kind::kEndDoc;
    } else if (verb == "pen-width" && f.size() == 2) {
      op.kind = Kind::kPenWidth;
      op.value = ParseInt(f[1], line);
    } else if (verb == "pen-color" && f.size() == 2) {
      op.kind = Kind::kPenColor;
      op.color = ParseColor(f[1], line);
    } else if (verb == "font-color" && f.size() == 2) {
      op.kind = Kind::kFontColor;
      op.color = ParseColor(f[1], line);
    } else if (verb == "brush" && f.size() == 3 && f[1] == "solid") {
      op.kind = Kind::kBrush;
      op.brush = {BrushStyle::kSolid, ParseColor(f[2], line)};
    } else if ((verb == "moveto" || verb == "lineto") && f.size() == 3) {
      op.kind = verb == "moveto" ? Kind::kMoveTo : Kind::kLineTo;
      op.points = ParsePoints(f, 1, line);
    } else if (verb == "polygon" && f.size() >= 3) {
      op.kind = Kind::kPolygon;
      op.points = ParsePoints(f, 1, line);
    } else if (verb == "stretchdraw" && f.size() == 6) {
      op.kind = Kind::kStretchDraw;
      op.rect = {ParseInt(f[1], line), ParseInt(f[2], line), ParseInt(f[3], line),
                 ParseInt(f[4], line)};
      // find gives null for an empty or unknown name, so an unknown picture becomes an empty
      // holder, not an error.
      op.graphic = find(f[5]);
    } else if (verb == "time" || verb == "ask") {
      continue;
    } else {
      Malformed(line);
    }
    list.push_back(std::move(op));
  }
  return list;
}

// Pen, brush and font ops set canvas state for the drawing ops after them, so order matters.
// Moveto, lineto and text read points[0] without a check; every such op made by ParseDisplayList
// or DisplayOpRecorder carries exactly one point.
void ReplayDisplayList(const DisplayList& list, Canvas& canvas) {
  using Kind = DisplayOp::Kind;
  for (const DisplayOp& op : list) {
    switch (op.kind) {
      case Kind::kBeginDoc:
      case Kind::kEndDoc:
        break;
      case Kind::kPenWidth:
        canvas.pen().SetWidth(op.value);
        break;
      case Kind::kPenColor:
        canvas.pen().SetColor(op.color);
        break;
      case Kind::kBrush:
        canvas.brush().Set(op.brush.style, op.brush.color);
        break;
      case Kind::kMoveTo:
        canvas.MoveTo(op.points[0].x, op.points[0].y);
        break;
      case Kind::kLineTo:
        canvas.LineTo(op.points[0].x, op.points[0].y);
        break;
      case Kind::kPolygon:
        canvas.Polygon(op.points);
        break;
      case Kind::kStretchDraw:
        canvas.StretchDraw(op.rect, op.graphic);
        break;
      case Kind::kFont:
        canvas.font().Set(op.font.face, op.font.height);
        break;
      case Kind::kFontColor:
        canvas.font().SetColor(op.color);
        break;
      case Kind::kText:
        canvas.TextOut(op.points[0].x, op.points[0].y, op.text);
        break;
    }
  }
}

}  // namespace quorrin
