#include "platform/qt/qt_surface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include "platform/errors.h"

namespace quorrin {
namespace {

// The centre of the pixel that a point names (see the header).
QPointF PixelCentre(Point p) { return {p.x + 0.5, p.y + 0.5}; }

QColor ToQColor(Color color) { return QColor::fromRgb(0xFF000000u | static_cast<QRgb>(color)); }

// What Debian's fonts-ipafont-gothic installs: kana, kanji and digits.
constexpr char kFallbackFace[] = "IPAGothic";

}  // namespace

QtSurface::QtSurface(QPainter& painter, QSize page, GraphicImages& images)
    : painter_(painter), images_(images) {
  // Antialiasing is worth having even at 600 dpi: without it a slanted hand
  // edge steps visibly at the pixel grid. Qt's raster engine is
  // deterministic, so the same calls still give the same pixels.
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // Pictures go into a PDF deflated rather than as Qt's JPEG: smaller for
  // this line art (a numeral is some 150 bytes instead of 1.2 KB) and without
  // JPEG's smudges. Other devices ignore the hint.
  painter_.setRenderHint(QPainter::LosslessImageRendering, true);
  painter_.setClipRect(QRect(QPoint(0, 0), page));
}

void QtSurface::SelectPen(const PenState& pen) {
  const qreal width = pen.width == 0 ? 1.0 : static_cast<qreal>(pen.width);
  painter_.setPen(QPen(ToQColor(pen.color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void QtSurface::SelectBrush(const BrushState& brush) {
  // kSolid is the only style there is.
  painter_.setBrush(QBrush(ToQColor(brush.color), Qt::SolidPattern));
}

void QtSurface::PaintLine(Point from, Point to) {
  painter_.drawLine(PixelCentre(from), PixelCentre(to));
}

void QtSurface::PaintPolygon(std::span<const Point> points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& p : points) polygon.append(PixelCentre(p));
  painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void QtSurface::PaintPicture(const Rect& rect, const Graphic& graphic) {
  const QImage* image = images_.ImageOf(graphic);
  if (image == nullptr) return;
  // In doubles: right - left can overflow 32 bits.
  const QRectF target(rect.left, rect.top, static_cast<double>(rect.right) - rect.left,
                      static_cast<double>(rect.bottom) - rect.top);
  painter_.drawImage(target, *image);
}

const QFont& QtSurface::FontFor(const FontState& font) {
  if (font_ == font) return qfont_;
  const QString wanted = QString::fromStdString(font.face);
  // Asked by exact family: fontconfig would otherwise hand any name its
  // own idea of a substitute, often a face without kana.
  const QString family =
      !wanted.isEmpty() && QFontDatabase::hasFamily(wanted) ? wanted : QString(kFallbackFace);
  qfont_ = QFont(family);
  qfont_.setPixelSize(font.height);
  font_ = font;
  return qfont_;
}

void QtSurface::PaintText(Point at, std::string_view text, const FontState& font) {
  // Qt reaches the fonts through the application; without one it crashes.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    throw Error("writing text needs a QGuiApplication");
  }
  const QFont& qfont = FontFor(font);
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QFontMetricsF metrics(qfont, painter_.device());
  const TextOrigin origin = CentredText(at, {.advance = metrics.horizontalAdvance(qtext),
                                             .ascent = metrics.ascent(),
                                             .descent = metrics.descent()});
  // Pixel centres, as PixelCentre gives them.
  const QPointF baseline(origin.left + 0.5, origin.baseline + 0.5);
  // The surface's own pen stays what UsePen last set.
  painter_.save();
  painter_.setPen(QPen(ToQColor(font.color)));
  painter_.setFont(qfont);
  painter_.drawText(baseline, qtext);
  painter_.restore();
}

}  // namespace quorrin
