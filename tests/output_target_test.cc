/*
 * Tests OutputTarget, which takes output in pieces: Commit keeps what was written since the last
 * commit and Rollback drops it. The tests run against real files, symlinks, FIFOs and a character
 * device in a temporary folder. For a regular path, committed bytes reach the path only when Close
 * runs, and Names checks that nothing else is left in the folder. For a FIFO or device, IsStream
 * is true and writes go straight through, unless Hold::kWholePieces keeps each piece back until
 * its commit. kFilePerPiece gives each committed piece its own path from NumberedPagePath, and
 * failures are errors whose message names the path and the system's reason.
 */
#include "cli/output_target.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "tests/test_support.h"

namespace quorrin::cli {
namespace {

namespace fs = std::filesystem;
using Layout = OutputTarget::Layout;

// Under node, a wasm program's mkfifo and mknod make plain files and it
// cannot start a thread to read a pipe; the tool's pipes are tried from a
// shell there (tests/sheet_ops_equal_test.sh).
#ifdef __EMSCRIPTEN__
constexpr bool kPipesAndDevices = false;
#else
constexpr bool kPipesAndDevices = true;
#endif
// Handed to GTEST_SKIP so the report says why the pipe and device tests did not run.
constexpr char kNoPipesAndDevices[] = "no FIFOs, devices or threads under node";

// Reads the whole file as bytes. On a FIFO this blocks until every writer has closed it, which is
// why the pipe tests call it on another thread.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces whatever the file held; binary mode keeps the newlines exactly as given.
void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

using test::MessageOf;

// Each test gets a fresh folder, so Names sees only what that test made.
class OutputTargetTest : public testing::Test {
 protected:
  // What the folder holds: no temporary file may be left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // The iterator skips "." and "..", so any leftover file, whatever its name, shows up in the
    // list.
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename());
    }
    // Sorted so the result can be compared with a vector literal whatever order the directory
    // gives.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Declared before dir_ so that it is built first: dir_'s initializer reads folder_.path(), and
  // members are initialised in declaration order.
  const test::TempFolder folder_{"quorrin-out"};
  const fs::path dir_ = folder_.path();
};

TEST_F(OutputTargetTest, FileKeepsWhatItHadUntilClosed) {
  const fs::path path = dir_ / "sheet.ops";
  WriteFile(path, "old\n");
  // A mode other than the default, so the check after Close shows that the rewritten file keeps
  // the old file's permissions.
  fs::permissions(path, fs::perms(0640));
  OutputTarget target(path, Layout::kOneFile);
  EXPECT_FALSE(target.IsStream());
  target.Write("first\n");
  target.Commit();
  target.Write("second, half");
  // Even after a Commit the path still holds its old contents: nothing committed is visible before
  // Close.
  EXPECT_EQ(Contents(path), "old\n");
  // Drops only "second, half", written since the last Commit; "first\n" stays.
  target.Rollback();
  target.Write("third\n");
  target.Commit();
  target.Close();
  EXPECT_EQ(Contents(path), "first\nthird\n");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
  // Only the target file remains: whatever held the pieces before Close is gone.
  EXPECT_EQ(Names(), std::vector<std::string>{"sheet.ops"});
}

TEST_F(OutputTargetTest, NothingCommittedMakesNoFileAndKeepsAnOldOne) {
  const fs::path fresh = dir_ / "fresh.pdf";
  {
    OutputTarget target(fresh, Layout::kOneFile);
    target.Write("never committed");
    // Closing with nothing committed creates no file at the path.
    target.Close();
  }
  const fs::path old = dir_ / "old.pdf";
  WriteFile(old, "old");
  {
    OutputTarget target(old, Layout::kOneFile);
    target.Write("dropped with the target, without Close");
    // The target is destroyed without Close, so even this committed piece is dropped and "old"
    // survives.
    target.Commit();
  }
  EXPECT_EQ(Contents(old), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"old.pdf"});
}

TEST_F(OutputTargetTest, LinkToAFileIsFollowedNotReplaced) {
  WriteFile(dir_ / "real.ops", "old");
  // The link's target is relative, so it resolves against the link's own folder.
  fs::create_symlink("real.ops", dir_ / "link.ops");
  OutputTarget target(dir_ / "link.ops", Layout::kOneFile);
  target.Write("new");
  target.Commit();
  target.Close();
  // The link was not replaced by a regular file; the bytes went through it to real.ops.
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.ops"));
  EXPECT_EQ(Contents(dir_ / "real.ops"), "new");
}

TEST_F(OutputTargetTest, FilePerPieceNumbersTheFilesAndDropsAFailedOne) {
  OutputTarget target(dir_ / "sheet.png", Layout::kFilePerPiece);
  target.Write("one");
  target.Commit();
  // After the first commit, Name reports where the next piece goes: the first piece keeps the
  // plain path and the second gets "-2".
  EXPECT_EQ(target.Name(), (dir_ / "sheet-2.png").string());
  target.Write("two");
  target.Commit();
  target.Write("three, failed");
  // The rolled-back third piece leaves no sheet-3.png behind.
  target.Rollback();
  target.Close();
  EXPECT_EQ(Contents(dir_ / "sheet.png"), "one");
  EXPECT_EQ(Contents(dir_ / "sheet-2.png"), "two");
  // "sheet-2.png" sorts first because '-' comes before '.' in byte order.
  EXPECT_EQ(Names(), (std::vector<std::string>{"sheet-2.png", "sheet.png"}));
}

TEST_F(OutputTargetTest, MissingFolderIsTheSystemsReasonNamingThePath) {
  const fs::path path = dir_ / "missing" / "sheet.ops";
  OutputTarget target(path, Layout::kOneFile);
  // Constructing with a missing folder succeeds; the failure surfaces at the first Write, as
  // "cannot write <path>: " followed by the system's text for ENOENT.
  EXPECT_EQ(MessageOf([&] { target.Write("x"); }),
            "cannot write " + path.string() + ": " + std::strerror(ENOENT));
}

// A pipe: everything reaches the reader, in order, and the pipe stays one.
TEST_F(OutputTargetTest, PipeIsWrittenStraightThrough) {
  if (!kPipesAndDevices) GTEST_SKIP() << kNoPipesAndDevices;
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Both layouts are tried: on a stream, kFilePerPiece must not number any paths. Each pass starts
  // a new reader, because the previous one has already reached end of file.
  for (const auto layout : {Layout::kOneFile, Layout::kFilePerPiece}) {
    // The reader runs on its own thread, since reading the FIFO blocks until the writer closes it
    // and the writer needs a reader to drain the pipe.
    auto reader = std::async(std::launch::async, [&] { return Contents(fifo); });
    {
      OutputTarget target(fifo, layout);
      EXPECT_TRUE(target.IsStream());
      target.Write("one ");
      target.Commit();
      target.Write("two");
      target.Commit();
      target.Close();
    }
    // get waits for end of file, which comes once the target is closed at the end of the block
    // above.
    EXPECT_EQ(reader.get(), "one two");
    // The target wrote into the FIFO rather than replacing it with a regular file.
    EXPECT_TRUE(fs::is_fifo(fifo));
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"fifo"});
}

TEST_F(OutputTargetTest, HeldPiecesReachAStreamOnlyWhenCommitted) {
  if (!kPipesAndDevices) GTEST_SKIP() << kNoPipesAndDevices;
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto reader = std::async(std::launch::async, [&] { return Contents(fifo); });
  {
    // kWholePieces keeps each piece back until Commit, so a rolled-back piece never reaches the
    // reader.
    OutputTarget target(fifo, Layout::kOneFile, OutputTarget::Hold::kWholePieces);
    target.Write("dropped ");
    target.Rollback();
    // Larger than a pipe's usual buffer, so the committed piece can only get through while the
    // reader drains it.
    target.Write(std::string(200000, 'x'));
    target.Commit();
    target.Write("unfinished");
    // "unfinished" was never committed, so Close drops it and the reader sees only the x's.
    target.Close();
  }
  EXPECT_EQ(reader.get(), std::string(200000, 'x'));
}

// The full device is made here, never taken from /dev: it needs root.
TEST_F(OutputTargetTest, FullDeviceFailsWithItsReasonAndStaysADevice) {
  if (!kPipesAndDevices) GTEST_SKIP() << kNoPipesAndDevices;
  const fs::path full = dir_ / "full";
  // Making a device node needs privileges; without them the test is skipped with the system's
  // reason.
  if (mknod(full.c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "mknod needs root: " << std::strerror(errno);
  }
  // With kNone the failure can come at Write and with kWholePieces at Commit. Both calls are
  // inside the lambda, so either one counts.
  for (const auto hold : {OutputTarget::Hold::kNone, OutputTarget::Hold::kWholePieces}) {
    OutputTarget target(full, Layout::kOneFile, hold);
    EXPECT_TRUE(target.IsStream());
    EXPECT_EQ(MessageOf([&] {
                target.Write("sheet");
                target.Commit();
              }),
              "cannot write " + full.string() + ": " + std::strerror(ENOSPC));
    target.Close();
    // The failed write did not replace the device with a regular file.
    EXPECT_TRUE(fs::is_character_file(full));
  }
}

TEST(NumberedPagePathTest, TheFirstPageKeepsThePathTheOthersAreNumbered) {
  // The page number goes before the last extension of the final path component. A dot in a folder
  // name is ignored, a name that is only a leading dot (".png") counts as having no extension so
  // the number is appended, and "sheet.tar.png" splits only at its last dot.
  const struct {
    const char* path;
    int page;
    const char* expected;
  } kCases[] = {
      {"sheet.png", 1, "sheet.png"},
      {"sheet.png", 2, "sheet-2.png"},
      {"out/sheet.png", 12, "out/sheet-12.png"},
      {"sheet", 3, "sheet-3"},
      {"a.b/sheet", 2, "a.b/sheet-2"},
      {"a/.png", 2, "a/.png-2"},
      {"sheet.tar.png", 2, "sheet.tar-2.png"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(NumberedPagePath(c.path, c.page), c.expected) << c.path << " page " << c.page;
  }
}

}  // namespace
}  // namespace quorrin::cli
