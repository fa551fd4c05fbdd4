#include "app/Unit1.h"

#include "app/Unit1_design.h"
#include "app/lesson.h"
#include "platform/seed_counter.h"
#include "platform/ui/application_printer.h"
#include "platform/ui/busy_cursor.h"

namespace quorrin {
namespace {

// One for the whole run, so that a sheet's first clocks avoid what the
// sheets before it showed.
ProblemTimes& ProgramProblemTimes() {
  static auto* const times = new ProblemTimes(ReadSystemSeedCounter);
  return *times;
}

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm(Form1Design()) {
  BindComponent("Button1", Button1);
  BindComponent("SpinEdit1", SpinEdit1);
  BindComponent("SpinEdit2", SpinEdit2);
  BindComponent("PrinterSetupDialog1", PrinterSetupDialog1);
  BindComponent("Button2", Button2);
  BindComponent("RadioGroup1", RadioGroup1);
  BindComponent("Image1", Image1);
  BindComponent("Image2", Image2);
  BindComponent("Image3", Image3);
  BindComponent("Image4", Image4);
  BindComponent("Image5", Image5);
  BindComponent("Image6", Image6);
  BindComponent("Image7", Image7);
  BindComponent("Image8", Image8);
  BindComponent("Image9", Image9);
  BindComponent("Image10", Image10);
  BindComponent("Image11", Image11);
  BindComponent("Image12", Image12);
  BindComponent("Image13", Image13);
  BindComponent("Label1", Label1);
  BindComponent("Label2", Label2);
  BindComponent("Label3", Label3);
  BindHandlers({
      {"Button1Click", [this](TObject* sender) { Button1Click(sender); }},
      {"Button2Click", [this](TObject* sender) { Button2Click(sender); }},
  });
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  // A big grid takes seconds. The pointer is back before any error box.
  const BusyCursor busy;
  const WorksheetSettings settings{
      .rows = SpinEdit1->Value(),
      .cols = SpinEdit2->Value(),
      // Read at every attempt at a time: the user may change it while the
      // sheet is being made.
      .time_mode = [] { return Form1->RadioGroup1->ItemIndex(); },
  };
  // The pictures of Form1, the window made at startup.
  std::array<const Graphic*, kBuiltinPictures.size()> graphics{};
  const auto holders = PictureHolders(*Form1);
  for (size_t i = 0; i < holders.size(); ++i) graphics[i] = holders[i]->Picture()->Graphic();
  PrintChosenLesson(ApplicationPrinter(), settings, SheetPicturesFrom(graphics),
                    ProgramProblemTimes());
}

void TForm1::Button2Click(TObject* /*Sender*/) { PrinterSetupDialog1->Execute(); }

std::array<TImage*, kBuiltinPictures.size()> PictureHolders(const TForm1& form) {
  std::array<TImage*, kBuiltinPictures.size()> holders{};
  for (size_t i = 0; i < holders.size(); ++i) {
    holders[i] = dynamic_cast<TImage*>(form.FindComponent(kBuiltinPictures[i].holder));
  }
  return holders;
}

}  // namespace quorrin
