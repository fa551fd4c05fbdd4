// The printer setup tests run against a private print server of their own
// (tests/print-server), started before anything asks CUPS for printers and
// stopped at the end. ctest runs each case in a process, and so on a fresh
// server.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/program_setup.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/print_server.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  const quorrin::test::RuntimeDir runtime;
  unsetenv("PRINTER");
  unsetenv("LPDEST");
  quorrin::test::PrintServer server;
  // Listing the cases needs no server.
  if (!GTEST_FLAG_GET(list_tests) && !server.Start()) return 1;
  quorrin::SetUpProgram();
  return RUN_ALL_TESTS();
}
