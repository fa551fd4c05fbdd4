// The program's window: two counts, the kind of times, "作成" to print a
// sheet and "プリンタ設定" to choose the printer.
#ifndef QUORRIN_APP_UNIT1_H_
#define QUORRIN_APP_UNIT1_H_

#include <array>

#include "platform/builtin_pictures.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/printer_setup_dialog.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/spin_edit.h"

namespace quorrin {

class TForm1 : public TForm {
 public:
  // Built from the stored design (Unit1_design.cpp).
  TForm1();

  // The components of the design, owned by the form.
  TButton* Button1 = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  TSpinEdit* SpinEdit2 = nullptr;
  TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;
  TButton* Button2 = nullptr;
  TRadioGroup* RadioGroup1 = nullptr;
  TImage* Image1 = nullptr;
  TImage* Image2 = nullptr;
  TImage* Image3 = nullptr;
  TImage* Image4 = nullptr;
  TImage* Image5 = nullptr;
  TImage* Image6 = nullptr;
  TImage* Image7 = nullptr;
  TImage* Image8 = nullptr;
  TImage* Image9 = nullptr;
  TImage* Image10 = nullptr;
  TImage* Image11 = nullptr;
  TImage* Image12 = nullptr;
  TImage* Image13 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;

  // "作成": prints one sheet with the counts and the kind of times as they
  // stand. Catches nothing; a failure ends up in the error box.
  void Button1Click(TObject* Sender);
  // "プリンタ設定": the printer setup dialog.
  void Button2Click(TObject* Sender);
};

extern TForm1* Form1;

// The form's picture holders in the order of kBuiltinPictures.
std::array<TImage*, kBuiltinPictures.size()> PictureHolders(const TForm1& form);

}  // namespace quorrin

#endif  // QUORRIN_APP_UNIT1_H_
