// Quorrin: the window that prints clock-reading practice sheets.
#include "app/Unit1.h"
#include "app/program_setup.h"
#include "platform/ui/application.h"

int main() {
  quorrin::SetUpProgram();
  quorrin::Application->CreateForm(quorrin::Form1);
  quorrin::Application->Run();
  return 0;
}
