// The window tests run in one QApplication, set up as the program sets
// itself up, on Qt's offscreen platform unless another is asked for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/program_setup.h"
#include "tests/gui/gui_test_support.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  const quorrin::test::RuntimeDir runtime;
  // No printer of this machine takes part: a test that wants one starts its
  // own print server and points CUPS_SERVER at it.
  setenv("CUPS_SERVER", "/nonexistent/cups.sock", /*overwrite=*/0);
  unsetenv("PRINTER");
  unsetenv("LPDEST");
  quorrin::SetUpProgram();
  return RUN_ALL_TESTS();
}
