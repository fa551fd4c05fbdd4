/*
 * Holds the lesson choices and the class choices as two process-wide values. Each setter replaces
 * its value whole, and each getter returns a reference whose contents change at the next set.
 */
#include "platform/ui/lesson_panel.h"

#include <utility>

namespace quorrin {
namespace {

LessonChoices& Choices() {
  static auto* const choices = new LessonChoices();
  return *choices;
}

}  // namespace

const LessonChoices& CurrentLessonChoices() { return Choices(); }

void SetLessonChoices(LessonChoices choices) { Choices() = std::move(choices); }

namespace {

ClassChoices& Class() {
  static auto* const chosen = new ClassChoices();
  return *chosen;
}

}  // namespace

const ClassChoices& CurrentClassChoices() { return Class(); }

void SetClassChoices(ClassChoices choices) { Class() = std::move(choices); }

}  // namespace quorrin
