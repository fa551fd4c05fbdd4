// The system's printer setup dialog, on the printer the program prints on.
#ifndef QUORRIN_PLATFORM_UI_PRINTER_SETUP_DIALOG_H_
#define QUORRIN_PLATFORM_UI_PRINTER_SETUP_DIALOG_H_

#include "platform/printer_choice.h"
#include "platform/ui/design.h"
#include "platform/ui/object.h"

namespace quorrin {

class TPrinterSetupDialog : public TComponent {
 public:
  explicit TPrinterSetupDialog(const ControlDesign& design) : TComponent(design.name) {}

  // Lets the user choose the printer and its paper and orientation, modal
  // to the whole program. OK makes the choice the printer of the next
  // sheets and gives true; Cancel changes nothing and gives false. Throws
  // PrinterError "デフォルトプリンタが存在しません", without opening the
  // dialog, when the system has no default printer and none was chosen yet.
  bool Execute();

 private:
  // The toolkit's half: the system's dialog, opened on `choice`, modal to
  // the whole program, returning when it closes. OK puts what the user
  // chose into `choice` and gives true; Cancel leaves it and gives false.
  bool RunDialog(PrinterChoice& choice);
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_PRINTER_SETUP_DIALOG_H_
