// Where -o sends the sheet tool's output, treated as every Unix tool treats
// its output file.
#ifndef QUORRIN_CLI_OUTPUT_TARGET_H_
#define QUORRIN_CLI_OUTPUT_TARGET_H_

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/output_sink.h"

namespace quorrin::cli {

// The path "-" is standard output.
inline constexpr std::string_view kStandardOutput = "-";

// The file of the page-th piece (from 1): `path` itself for the first, then
// "-2", "-3", ... inserted before the file name's extension, so sheet.png,
// sheet-2.png, sheet-3.png; a name without an extension just gets the suffix.
std::string NumberedPagePath(const std::string& path, int page);

// The page of a sheet's answer key beside the sheet's own: "-answers"
// inserted as NumberedPagePath inserts its number, so sheet-2.png gives
// sheet-2-answers.png.
std::string AnswerKeyPath(const std::string& sheet_path);

// The file of the n-th piece (from 1) of a target with a file a piece.
using PieceNames = std::function<std::string(const std::string& path, int piece)>;

// Two kinds of target:
//  - A regular file, or a path that does not exist yet, is written to a
//    temporary file and put in place only once complete, so the name never
//    holds a partial file and what it held before stays until then. A file
//    that exists is written as the shell's > would write it: one the user
//    may not write is refused with the system's reason at the first write,
//    and it keeps its owner, mode, group and hard links. Mostly the new
//    contents are renamed into place from beside it; a file of another
//    owner, or with other names, gets them in place instead, as does a file
//    in a folder that takes no new names. A symbolic link is followed to its
//    target, which is made if it does not exist.
//  - Anything else (standard output, a pipe, a terminal, a device) is
//    written straight through, in order, and never replaced or truncated.
//
// Pieces (OutputSink) either share one file or get a file each. Rolling a
// piece back truncates a shared file to its last committed piece and
// removes a piece's own file. A stream cannot take bytes back: what a
// rolled-back piece wrote there stays, unless the target holds pieces
// (Hold::kWholePieces), which keeps each one in an unnamed temporary file
// and copies it to the stream only when it is committed.
//
// Every failed call (open, write, fsync, close, rename) throws Error
// "cannot write NAME: REASON" with strerror's REASON; a full device is
// "No space left on device". SIGPIPE is left as it is: a reader that went
// away ends the tool as it ends any other.
// Makes SIGINT, SIGTERM and SIGHUP remove the temporary files of every
// target before the signal ends the tool as it would have; a signal that
// was ignored when this was called stays ignored. Once, at startup.
void RemoveTemporaryFilesOnSignals();

class OutputTarget final : public OutputSink {
 public:
  enum class Layout {
    kOneFile,       // the pieces one after another in the one file
    kFilePerPiece,  // the n-th piece in names(path, n), NumberedPagePath
                    // unless given; on a stream they follow one another
  };
  enum class Hold { kNone, kWholePieces };

  OutputTarget(std::string path, Layout layout, Hold hold = Hold::kNone,
               PieceNames names = NumberedPagePath);
  // Rolls back an uncommitted piece and, without Close(), makes no file.
  ~OutputTarget() override;

  void Write(std::string_view bytes) override;
  void Commit() override;
  void Rollback() noexcept override;
  const std::string& Name() const override { return name_; }

  // Rolls back an uncommitted piece and completes the output: the one file
  // is put in place when it holds a committed piece; without one no
  // file is made and the name keeps whatever it had. Throws like Write.
  void Close();

  // True when the pieces go to standard output or to a path that is not a
  // regular file.
  bool IsStream() const;
  // How messages name the first piece's file: the path, or "standard output".
  std::string FirstName() const;
  int committed() const { return committed_; }

 private:
  class File;
  File& Current();

  std::string path_;
  std::string name_;
  Layout layout_;
  Hold hold_;
  PieceNames names_;
  std::unique_ptr<File> file_;  // the open file or stream; null between files
  int committed_ = 0;
  bool stream_;
};

}  // namespace quorrin::cli

#endif  // QUORRIN_CLI_OUTPUT_TARGET_H_
