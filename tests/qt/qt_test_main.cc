// The Qt tests' main: one QGuiApplication for the whole run, as the program
// has, on the offscreen platform unless the environment names another.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // ctest sets it too; this is for running a test binary by hand, and for
  // the test discovery at build time.
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
