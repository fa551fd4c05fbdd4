// Shared by the tests: drawing onto a recording printer and reading back
// what was drawn as display-list lines.
#ifndef QUORRIN_TESTS_TEST_SUPPORT_H_
#define QUORRIN_TESTS_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cli/sheet_pictures.h"
#include "platform/canvas.h"
#include "platform/display_list.h"
#include "platform/recording_printer.h"

namespace quorrin::test {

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
