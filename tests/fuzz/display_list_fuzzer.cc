// Feeds arbitrary text to the display-list reader, then draws what it read
// through the canvas onto a recording printer. Either a list comes out or an
// Error does; a list written out reads back as the same list, and drawing it
// fails, if at all, with an Error (a nested begin-doc, say).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/display_list.h"
#include "platform/errors.h"
#include "platform/graphic.h"
#include "platform/recording_printer.h"

namespace {

constexpr std::array<std::string_view, 13> kNames = {
    "numeral-1", "numeral-2", "numeral-3",  "numeral-4",  "numeral-5",  "numeral-6", "numeral-7",
    "numeral-8", "numeral-9", "numeral-10", "numeral-11", "numeral-12", "name"};

// Stand-ins for the pictures: real objects, since the writer asks a picture
// what it is, but their pixels are never used.
class StandIn final : public quorrin::Graphic {
 public:
  int32_t Width() const override { return 1; }
  int32_t Height() const override { return 1; }
  const quorrin::RgbImage& Pixels() const override { std::abort(); }
};

const quorrin::Graphic* Stand(size_t index) {
  static const std::array<StandIn, kNames.size()> places;
  return &places[index];
}

const quorrin::Graphic* Find(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return Stand(i);
  }
  return nullptr;
}

std::string_view NameOf(const quorrin::Graphic* graphic) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (Stand(i) == graphic) return kNames[i];
  }
  return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  quorrin::DisplayList list;
  try {
    list = quorrin::ParseDisplayList(text, Find);
  } catch (const quorrin::Error&) {
    return 0;
  }
  const std::string written = quorrin::FormatDisplayList(list, NameOf);
  const std::string again =
      quorrin::FormatDisplayList(quorrin::ParseDisplayList(written, Find), NameOf);
  if (again != written) std::abort();

  // Pictures are stand-ins here, so they stay out of the drawing.
  for (quorrin::DisplayOp& op : list) {
    if (op.kind == quorrin::DisplayOp::Kind::kStretchDraw) op.graphic = nullptr;
  }
  quorrin::RecordingPrinter printer(4760, 6814);
  try {
    quorrin::PrintJob job(printer);
    quorrin::ReplayDisplayList(list, printer.GetCanvas());
    job.End();
  } catch (const quorrin::Error&) {
  }
  return 0;
}
