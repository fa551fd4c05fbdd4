// The teacher's choices beside the window, where a backend shows a panel for
// them (the browser page does, under its window). They say what 作成 prints
// besides the window's sheet; where nobody sets them it prints that sheet
// alone, as the desktop windows do.
//
// Each choice is held as the sheet tool spells it, which is also how the
// panel and the page's script spell it: the option's name without its
// "--" and its value's word ("answer-style" and "kanji", "answers" and
// "true"). What they mean is the lesson's (app/lesson.h), which reads them
// when it prints.
#ifndef QUORRIN_PLATFORM_UI_LESSON_PANEL_H_
#define QUORRIN_PLATFORM_UI_LESSON_PANEL_H_

#include <string>
#include <vector>

namespace quorrin {

struct LessonChoice {
  std::string name;
  std::string value;
  friend bool operator==(const LessonChoice&, const LessonChoice&) = default;
};
using LessonChoices = std::vector<LessonChoice>;

// In the order they were given; a later one of the same name wins.
const LessonChoices& CurrentLessonChoices();
void SetLessonChoices(LessonChoices choices);

// A class set instead of one sheet: the class list as the teacher pasted it
// (one name a line, or the number of children), whether each name is
// written on its sheet, and a key's code to print one sheet again, which
// wins over the list. All empty: one sheet, as the desktop windows print.
// The names stay in this process; nothing here sends or keeps them.
struct ClassChoices {
  std::string names;
  bool write_names = false;
  std::string reprint_code;
};
const ClassChoices& CurrentClassChoices();
void SetClassChoices(ClassChoices choices);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_LESSON_PANEL_H_
