// "PDFで保存" in the teacher's panel: the sheet that 作成 would print, with
// the panel's choices, written as a PDF into memory and handed to the
// page's script, which saves or shares it (web/main.js).
#include <emscripten/bind.h>

#include <string>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/paper.h"
#include "platform/pdf_printer.h"
#include "platform/string_sink.h"
#include "platform/ui/application.h"
#include "platform/ui/application_printer.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/web/browser_printer_web.h"
#include "platform/web/ui/command_web.h"

namespace quorrin {
namespace {

using emscripten::val;

// The paper and orientation the printer setup chose, at the resolution the
// page lays its prints out at: the sheet tool's --paper, --landscape and
// default --dpi for the same choice.
FilePage ChosenPage() {
  const PrinterChoice choice = CurrentPrinterChoice();
  const PaperSize paper = FindPaper(choice.paper_name).value_or(PaperSize::kA4);
  return PaperPage(paper, kBrowserDpi, choice.orientation == PageOrientation::kLandscape);
}

// The handler of the main window's 作成, Button1, run as a handler rather
// than as a click, so that its failure reaches the save command whole
// instead of the error box alone.
TNotifyEvent SheetCommand() {
  TForm* const form = Application->MainForm();
  const auto* const button =
      form == nullptr ? nullptr : dynamic_cast<const TButton*>(form->FindComponent("Button1"));
  if (button == nullptr || !button->OnClick()) throw Error("the window has no Button1 to run");
  return button->OnClick();
}

// Puts the application printer back however the sheet ends.
class PrinterInPlace {
 public:
  explicit PrinterInPlace(Printer& printer) { SetApplicationPrinter(&printer); }
  PrinterInPlace(const PrinterInPlace&) = delete;
  PrinterInPlace& operator=(const PrinterInPlace&) = delete;
  ~PrinterInPlace() { SetApplicationPrinter(nullptr); }
};

// The document's bytes as a Uint8Array of its own, or null when the sheet
// failed (its error is in the error box) or printed nothing.
val SavePdf() {
  StringSink sink("PDF");
  web::RunCommand([&sink] {
    // One job at a time, as 作成 refuses a second while the first is open.
    if (ApplicationPrinter().Printing()) throw PrinterError(messages::kPrinting);
    const TNotifyEvent make_sheet = SheetCommand();
    PdfPrinter pdf(sink, ChosenPage());
    {
      const PrinterInPlace in_place(pdf);
      make_sheet(nullptr);
    }
    pdf.Finish();
  });
  const std::string bytes = sink.TakeCommitted();
  if (bytes.empty()) return val::null();
  const val view(
      emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data())));
  // A copy: the view points into memory that is freed when this returns.
  return view.call<val>("slice");
}

}  // namespace
}  // namespace quorrin

EMSCRIPTEN_BINDINGS(quorrin_save_pdf) { emscripten::function("savePdf", &quorrin::SavePdf); }
