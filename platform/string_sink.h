// An output sink that keeps its bytes in memory.
#ifndef QUORRIN_PLATFORM_STRING_SINK_H_
#define QUORRIN_PLATFORM_STRING_SINK_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/output_sink.h"

namespace quorrin {

// Committed pieces stay; a rollback cuts the text back to the last commit.
class StringSink final : public OutputSink {
 public:
  explicit StringSink(std::string name = "memory") : name_(std::move(name)) {}

  void Write(std::string_view bytes) override { text_.append(bytes); }
  void Commit() override { committed_ = text_.size(); }
  void Rollback() noexcept override { text_.resize(committed_); }
  const std::string& Name() const override { return name_; }

  // What was committed, leaving the sink empty.
  std::string TakeCommitted() {
    text_.resize(committed_);
    committed_ = 0;
    return std::exchange(text_, {});
  }

 private:
  std::string name_;
  std::string text_;
  size_t committed_ = 0;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_STRING_SINK_H_
