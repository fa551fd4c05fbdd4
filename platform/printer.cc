#include "platform/printer.h"

#include "platform/errors.h"
#include "platform/messages.h"

namespace quorrin {

void Printer::BeginDoc() {
  if (printing_) throw PrinterError(messages::kPrinting);
  Surface& page = OpenJob();
  printing_ = true;
  canvas_.Attach(&page);
  canvas_.SetYield(abort_proc_);
}

void Printer::EndDoc() {
  if (!printing_) return;
  canvas_.Attach(nullptr);
  canvas_.SetYield({});
  // The job counts as open until the service has the page: a click that
  // comes in while it is handed over must still be refused.
  struct Closed {
    bool& printing;
    ~Closed() { printing = false; }
  } closed{printing_};
  CloseJob();
}

void Printer::Abort() {
  if (!printing_) return;
  canvas_.Attach(nullptr);
  canvas_.SetYield({});
  printing_ = false;
  CancelJob();
}

}  // namespace quorrin
