// Feeds arbitrary text to the count reader, as a spin edit or --rows would
// hand it over, and to the spin edit's step. Any text reads as some count;
// the count written out reads back as itself, and a step moves it by one,
// wrapping without bounds and staying inside them with bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/count.h"
#include "platform/ui/spin_text.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

int32_t Wrapped(int32_t value, int32_t delta) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(delta));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int32_t value = quorrin::ReadCount(text);
  Require(quorrin::ReadCount(std::to_string(value)) == value);
  // Text that is no count reads as whatever minimum the caller gives.
  if (quorrin::ReadCount(text, 7) != value) Require(value == 0);

  for (const int32_t delta : {1, -1}) {
    Require(quorrin::ReadCount(quorrin::SteppedText(text, delta, 0, 0)) == Wrapped(value, delta));
    const int32_t stepped = quorrin::ReadCount(quorrin::SteppedText(text, delta, -5, 5));
    Require(stepped >= -5 && stepped <= 5);
  }
  return 0;
}
