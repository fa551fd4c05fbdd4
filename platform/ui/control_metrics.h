// The sizes and times the controls keep in every toolkit, so that the
// window looks and answers alike wherever it runs.
#ifndef QUORRIN_PLATFORM_UI_CONTROL_METRICS_H_
#define QUORRIN_PLATFORM_UI_CONTROL_METRICS_H_

#include <cstdint>

namespace quorrin {

// The spin edit's two buttons, in 96-dpi pixels: narrow, so that three
// digits of the 16-pixel Gothic face (30 pixels) show whole beside them in
// the 41-pixel field.
inline constexpr int32_t kSpinButtonWidth = 8;
// A held spin button repeats as keys do: a pause, then steady steps (ms).
inline constexpr int32_t kSpinRepeatDelayMs = 400;
inline constexpr int32_t kSpinRepeatIntervalMs = 100;

// A radio group's buttons, in 96-dpi pixels from its frame: on either side,
// and below the last one.
inline constexpr int32_t kRadioSideMargin = 8;
inline constexpr int32_t kRadioBottomMargin = 4;

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_CONTROL_METRICS_H_
