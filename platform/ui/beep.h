// The system's default sound for a refused key, behind a hook so that tests
// can count what they cannot hear.
#ifndef QUORRIN_PLATFORM_UI_BEEP_H_
#define QUORRIN_PLATFORM_UI_BEEP_H_

#include <functional>

namespace quorrin {

void Beep();
// The toolkit's half: the sound itself.
void SystemBeep();

// Replaces the sound with `hook`; an empty hook brings the sound back.
void SetBeepHook(std::function<void()> hook);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_BEEP_H_
