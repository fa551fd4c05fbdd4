// Shared by the tests: drawing onto a recording printer and reading back
// what was drawn as display-list lines, a failure's message, a seed counter
// that counts, and a folder of a test's own.
#ifndef QUORRIN_TESTS_TEST_SUPPORT_H_
#define QUORRIN_TESTS_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/sheet_pictures.h"
#include "platform/canvas.h"
#include "platform/display_list.h"
#include "platform/errors.h"
#include "platform/recording_printer.h"
#include "worksheet/random.h"

namespace quorrin::test {

// The message of the Failure that `action` throws, or "(nothing thrown)".
template <typename Failure = Error>
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "(nothing thrown)";
}

// A seed counter that reads `first`, first + 1, first + 2, ... (wrapping at
// 2^32), as the sheet tool's --seed makes it: the same sheets every run.
SeedCounter CountingFrom(uint32_t first);

// A fresh folder, /tmp/PREFIX.XXXXXX with mode 0700, removed with all it
// holds when the object goes. Keep PREFIX short where a socket goes inside:
// a socket's path has at most 107 bytes. Throws std::runtime_error when the
// folder cannot be made.
class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix);
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The pictures every test draws with, named as the sheet tool names them.
const cli::BuiltinPictures& TestPictures();

std::vector<std::string> Lines(const DisplayList& list);

// Opens a job on a fresh recording printer, runs draw on its canvas and
// gives back the lines recorded between begin-doc and end-doc.
std::vector<std::string> RecordDrawing(const std::function<void(Canvas&)>& draw);

// Names a parameterised case by its `name` field.
struct ByName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& case_info) const {
    return case_info.param.name;
  }
};

// Lines that start with `verb ` (or are exactly `verb`).
std::vector<std::string> LinesOf(const std::vector<std::string>& lines, std::string_view verb);

}  // namespace quorrin::test

#endif  // QUORRIN_TESTS_TEST_SUPPORT_H_
