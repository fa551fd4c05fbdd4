#include "platform/web/browser_printer_web.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <cstdio>


namespace quorrin {
namespace {

using emscripten::val;

std::string& LastList() {
  static auto* const list = new std::string();
  return *list;
}

// Once the written times' font has come, and every other face the page is
// loading: a font still on its way prints in a fallback face.
EM_JS(void, quorrin_print_when_fonts_ready, (), {
  var fonts = document.fonts;
  var loaded = fonts ? Promise.all([fonts.load('12px IPAGothic', '0123456789:こたえ時分半じはんぷふ'),
                                    fonts.ready])
                     : Promise.resolve();
  loaded.catch(function() {}).then(function() { window.print(); });
});

std::string Percent(int32_t part, int32_t whole) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f%%", 100.0 * part / whole);
  return text;
}

void SetStyle(const val& element, const char* property, const std::string& value) {
  element["style"].call<void>("setProperty", std::string(property), value);
}

val Element(const char* tag, const char* class_name) {
  val element = val::global("document").call<val>("createElement", std::string(tag));
  element.set("className", std::string(class_name));
  return element;
}

// The page's sheet holder, screen preview and print at once; the page may
// place it, otherwise it goes at the end of the body.
val SheetHolder() {
  val document = val::global("document");
  val holder = document.call<val>("getElementById", std::string("quorrin-sheet"));
  if (holder.isNull()) {
    holder = Element("div", "quorrin-sheet");
    holder.set("id", std::string("quorrin-sheet"));
    document["body"].call<void>("appendChild", holder);
  }
  return holder;
}

// The paper's size for the print, with no margin, so that the browser
// draws no header or footer: the printer's unprintable edge is inside the
// page, where the sheet leaves it empty.
void SetPageSize(int32_t width_mm, int32_t height_mm) {
  val document = val::global("document");
  val style = document.call<val>("getElementById", std::string("quorrin-page-size"));
  if (style.isNull()) {
    style = document.call<val>("createElement", std::string("style"));
    style.set("id", std::string("quorrin-page-size"));
    document["head"].call<void>("appendChild", style);
  }
  const std::string size = std::to_string(width_mm) + "mm " + std::to_string(height_mm) + "mm";
  // A page a millimetre short of the paper: a box that rounds past the
  // paper's edge would start a blank page.
  style.set("textContent", "@page { size: " + size + "; margin: 0 }\n"
                           "@media print { .quorrin-page { width: " +
                               std::to_string(width_mm) + "mm; height: " +
                               std::to_string(height_mm - 1) + "mm } }");
}

void ShowPrint(BrowserPrint&& print) {
  const Paper& paper = PaperOf(print.paper);
  const int32_t width_mm = print.landscape ? paper.height_mm : paper.width_mm;
  const int32_t height_mm = print.landscape ? paper.width_mm : paper.height_mm;
  SetPageSize(width_mm, height_mm);

  // Each page is the paper; the sheet's SVG sits on its printable area, in
  // fractions of the paper, so that the screen's preview and the print
  // place it alike.
  const PageArea& whole = print.page.paper;
  const PageArea& area = print.page.printable;
  val holder = SheetHolder();
  holder.call<void>("replaceChildren");
  holder["dataset"].set("paper", std::string(paper.key));
  holder["dataset"].set("orientation", std::string(print.landscape ? "landscape" : "portrait"));
  holder["dataset"].set("pages", static_cast<int32_t>(print.pages.size()));
  for (std::string& svg : print.pages) {
    val page = Element("div", "quorrin-page");
    SetStyle(page, "aspect-ratio", std::to_string(width_mm) + " / " + std::to_string(height_mm));
    page.set("innerHTML", std::move(svg));
    val drawing = page["firstElementChild"];
    SetStyle(drawing, "left", Percent(area.left, whole.width));
    SetStyle(drawing, "top", Percent(area.top, whole.height));
    SetStyle(drawing, "width", Percent(area.width, whole.width));
    SetStyle(drawing, "height", Percent(area.height, whole.height));
    holder.call<void>("appendChild", page);
  }
  LastList() = std::move(print.display_list);
  quorrin_print_when_fonts_ready();
}

}  // namespace

BrowserPrinter& PagePrinter() {
  static auto* const printer =
      new BrowserPrinter([](const Graphic*) { return std::string_view(); }, ShowPrint);
  return *printer;
}

SystemPrinter& CurrentPrinter() { return PagePrinter(); }

const std::string& LastDisplayList() { return LastList(); }

}  // namespace quorrin
