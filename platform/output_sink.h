// Where a printer that writes files puts its bytes.
#ifndef QUORRIN_PLATFORM_OUTPUT_SINK_H_
#define QUORRIN_PLATFORM_OUTPUT_SINK_H_

#include <string>
#include <string_view>

namespace quorrin {

// Output comes in pieces, each a whole unit for its reader: a sheet's
// display list, a page picture, a whole document. What a piece wrote is kept
// once it is committed; a piece rolled back leaves nothing behind wherever
// the target can take bytes back. The next Write after either starts the
// next piece.
class OutputSink {
 public:
  virtual ~OutputSink() = default;

  // Throws Error "cannot write NAME: REASON", REASON in the system's words.
  virtual void Write(std::string_view bytes) = 0;
  // Throws as Write does; the piece is then rolled back.
  virtual void Commit() = 0;
  virtual void Rollback() noexcept = 0;

  // How messages name the target: its path, or "standard output".
  virtual const std::string& Name() const = 0;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_OUTPUT_SINK_H_
