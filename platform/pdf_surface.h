// The page surface that writes one page of a PDF document: the content
// stream as it is drawn, and the pictures and the face it uses through the
// document's shared resources. It needs no toolkit, so every build has it.
#ifndef QUORRIN_PLATFORM_PDF_SURFACE_H_
#define QUORRIN_PLATFORM_PDF_SURFACE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/painting_surface.h"
#include "platform/paper.h"
#include "platform/pdf_deflate.h"
#include "platform/pdf_document.h"
#include "platform/pdf_pictures.h"
#include "platform/picture_cache.h"

namespace quorrin {

// What the pages of one document share, written once: each picture as one
// image object, however often and on however many pages it is drawn, and
// the face with its licence once any page writes text.
class PdfResources {
 public:
  // The number of the resource dictionary that every page names; written by
  // Finish.
  explicit PdfResources(PdfDocument& document);

  // The picture's name in the content stream ("Im1"), or null for a graphic
  // without a picture. Its object is written by WritePictures.
  const std::string* PictureName(const Graphic& graphic);
  // The face's name in the content stream; the face goes in with Finish.
  const char* UseFont();

  // The image objects of pictures named since the last call.
  void WritePictures();
  // The face (if used) and the resource dictionary.
  void Finish();

  int dictionary() const { return dictionary_; }
  // The face's licence as an embedded file, or 0 when no text was written:
  // for the catalog's list of embedded files.
  int licence_file() const { return licence_file_; }

 private:
  struct Picture {
    std::string name;
    int object = 0;
  };
  PdfDocument& document_;
  int dictionary_;
  PictureCache<Picture> pictures_;
  std::vector<Picture> named_;  // in naming order
  std::vector<std::pair<int, PdfImage>> unwritten_;
  int font_ = 0;
  int licence_file_ = 0;
};

// The printable area is placed on the sheet as the paper's corner says, in
// device pixels at the page's resolution: one unit of the content stream is
// one device pixel, and integer coordinates name pixel centres, as on the
// Qt surface, so they are written as integers.
//
// Lines are stroked with round caps and joins, pen width 0 as 1. A run of
// lines with one pen is one path, whose pieces join where one starts at the
// last one's end; polygons are filled with the brush (even-odd rule) and
// outlined with the pen. Colours are whatever the pen and brush hold.
// Pictures are drawn by name, scaled into exactly [left, right) x [top,
// bottom). Text is written in its colour in the embedded IPAGothic whatever
// face is asked for, centred across on its advance and down on the face's
// ascent and descent. A text with a character the face lacks (a name in
// kanji the sheets never write, an emoji) throws Error naming it, before
// any of the text is drawn.
//
// The stream goes into the document, deflated, as it is drawn. Throws what
// the sink throws.
class PdfSurface final : public PaintingSurface {
 public:
  PdfSurface(PdfDocument& document, PdfResources& resources, const FilePage& page);
  PdfSurface(const PdfSurface&) = delete;
  PdfSurface& operator=(const PdfSurface&) = delete;

  // Ends the content stream and writes the page object, child of `parent`,
  // whose number is returned.
  int FinishPage(int parent);
  // Ends the content stream, which no page names then.
  void Abandon();

 private:
  void SelectPen(const PenState& pen) override;
  void SelectBrush(const BrushState& brush) override;
  void PaintLine(Point from, Point to) override;
  void PaintPolygon(std::span<const Point> points) override;
  void PaintPicture(const Rect& rect, const Graphic& graphic) override;
  void PaintText(Point at, std::string_view text, const FontState& font) override;

  void EndPath();
  void UseStroke();
  void UseFill(Color color);
  void PutPoint(Point p);
  void Flush(bool always);
  void EndStream();

  PdfDocument& document_;
  PdfResources& resources_;
  int32_t sheet_width_ = 0;  // points
  int32_t sheet_height_ = 0;
  int contents_;
  int length_;
  Deflater deflater_;
  std::string out_;       // drawing not yet deflated
  std::string deflated_;  // not yet put into the document
  uint64_t stream_bytes_ = 0;
  bool ended_ = false;
  bool path_open_ = false;
  Point path_end_{};
  // What the stream's graphics state holds now.
  int32_t stroke_width_ = 1;
  Color stroke_ = Color::kBlack;
  Color fill_ = Color::kBlack;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PDF_SURFACE_H_
