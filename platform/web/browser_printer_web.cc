#include "platform/web/browser_printer_web.h"

#include <emscripten/val.h>

#include <cstdio>
#include <utility>

#include "platform/web/browser_calls_web.h"
#include "platform/web/elements_web.h"

namespace quorrin {
namespace {

using web::ElementById;
using web::NewElement;
using web::SetStyle;
using web::val;

std::string& LastList() {
  static auto* const list = new std::string();
  return *list;
}

std::string Percent(int32_t part, int32_t whole) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f%%", 100.0 * part / whole);
  return text;
}

// Device pixels at `dpi` as millimetres.
std::string Millimetres(int32_t pixels, int32_t dpi) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4fmm", 25.4 * pixels / dpi);
  return text;
}

// Tenths of a millimetre as CSS: "210mm", "215.9mm".
std::string TenthsOfMillimetres(int32_t tenths) {
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text + "mm";
}

// The page's sheet holder, screen preview and print at once; the page may
// place it, otherwise it goes at the end of the body.
val SheetHolder() {
  val holder = ElementById("quorrin-sheet");
  if (holder.isNull()) {
    holder = NewElement("div", "quorrin-sheet");
    holder.set("id", std::string("quorrin-sheet"));
    web::Document()["body"].call<void>("appendChild", holder);
  }
  return holder;
}

// The paper's size for the print, with no margin, so that the browser
// draws no header or footer: the printer's unprintable edge is inside the
// page, where the sheet leaves it empty. Each page's box is a millimetre
// short of the paper, as a box that rounds past the paper's edge would start
// a blank page; the sheet is placed on it in millimetres, at true size.
void SetPageSize(int32_t width_tenths, int32_t height_tenths) {
  val style = ElementById("quorrin-page-size");
  if (style.isNull()) {
    style = NewElement("style");
    style.set("id", std::string("quorrin-page-size"));
    web::Document()["head"].call<void>("appendChild", style);
  }
  const std::string width = TenthsOfMillimetres(width_tenths);
  style.set("textContent", "@page { size: " + width + " " + TenthsOfMillimetres(height_tenths) +
                               "; margin: 0 }\n@media print { .quorrin-page { width: " + width +
                               "; height: " + TenthsOfMillimetres(height_tenths - 10) + " } }");
}

// What the browser's own print command prints while no sheet fits the
// paper: before the first sheet, and once another paper is chosen under
// one. The sheet stays on the screen; quorrin.css prints the notice instead.
constexpr char kNoSheetYet[] = "「作成」をおすと、プリントができます。";
constexpr char kOtherPaper[] =
    "用紙を変えました。「作成」をおすと、新しい用紙のプリントができます。";

val PrintNotice(val holder) {
  val notice = ElementById("quorrin-print-notice");
  if (notice.isNull()) {
    notice = NewElement("p", "quorrin-print-notice");
    notice.set("id", std::string("quorrin-print-notice"));
    holder["parentNode"].call<void>("insertBefore", notice, holder);
  }
  return notice;
}

// The print follows the paper as soon as it is chosen: the page's size at
// once, and the sheet shown only if it was made for this paper.
void ShowChosenPaper(PaperSize paper, bool landscape) {
  const auto [width, height] = PaperTenthMm(paper, landscape);
  SetPageSize(width, height);
  val holder = SheetHolder();
  val dataset = holder["dataset"];
  const bool has_sheet = holder["childElementCount"].as<int32_t>() > 0;
  const bool fits =
      has_sheet && dataset["paper"].as<std::string>() == PaperOf(paper).key &&
      dataset["orientation"].as<std::string>() == (landscape ? "landscape" : "portrait");
  if (fits) {
    holder.call<void>("removeAttribute", std::string("data-other-paper"));
  } else if (has_sheet) {
    holder.call<void>("setAttribute", std::string("data-other-paper"), std::string());
  }
  val notice = PrintNotice(holder);
  notice.set("textContent", std::string(has_sheet ? kOtherPaper : kNoSheetYet));
  notice.set("hidden", fits);
}

void ShowPrint(BrowserPrint&& print) {
  const Paper& paper = PaperOf(print.paper);
  const auto [width, height] = PaperTenthMm(print.paper, print.landscape);

  // Each page is the paper with the sheet's SVG on its printable area: on
  // the screen in fractions of the paper, scaled to the preview; in print
  // in millimetres (quorrin.css picks).
  const PageArea& whole = print.page.paper;
  const PageArea& area = print.page.printable;
  const int32_t dpi = print.page.dpi;
  val holder = SheetHolder();
  holder.call<void>("replaceChildren");
  holder["dataset"].set("paper", std::string(paper.key));
  holder["dataset"].set("orientation", std::string(print.landscape ? "landscape" : "portrait"));
  holder["dataset"].set("pages", static_cast<int32_t>(print.pages.size()));
  for (std::string& svg : print.pages) {
    val page = NewElement("div", "quorrin-page");
    SetStyle(page, "aspect-ratio", std::to_string(width) + " / " + std::to_string(height));
    page.set("innerHTML", std::move(svg));
    val drawing = page["firstElementChild"];
    SetStyle(drawing, "--screen-left", Percent(area.left, whole.width));
    SetStyle(drawing, "--screen-top", Percent(area.top, whole.height));
    SetStyle(drawing, "--screen-width", Percent(area.width, whole.width));
    SetStyle(drawing, "--screen-height", Percent(area.height, whole.height));
    SetStyle(drawing, "--print-left", Millimetres(area.left, dpi));
    SetStyle(drawing, "--print-top", Millimetres(area.top, dpi));
    SetStyle(drawing, "--print-width", Millimetres(area.width, dpi));
    SetStyle(drawing, "--print-height", Millimetres(area.height, dpi));
    holder.call<void>("appendChild", page);
  }
  ShowChosenPaper(print.paper, print.landscape);
  LastList() = std::move(print.display_list);
  quorrin_print_when_fonts_ready();
}

}  // namespace

// Made when the window is up, which is when the page's print starts to
// follow the chosen paper.
BrowserPrinter& PagePrinter() {
  static auto* const printer = [] {
    auto* made = new BrowserPrinter([](const Graphic*) { return std::string_view(); }, ShowPrint);
    made->SetChoiceListener(ShowChosenPaper);
    made->SetPrintStartListener([] { std::string().swap(LastList()); });
    const PrinterChoice chosen = made->CurrentChoice();
    ShowChosenPaper(FindPaper(chosen.paper_name).value_or(PaperSize::kA4),
                    chosen.orientation == PageOrientation::kLandscape);
    return made;
  }();
  return *printer;
}

SystemPrinter& CurrentPrinter() { return PagePrinter(); }

const std::string& LastDisplayList() { return LastList(); }

}  // namespace quorrin
