// A class set: one sheet for every child of a class, each drawn from a seed
// of its own, then every key, all in one job after another on one printer,
// so that a teacher prints the whole class with one click.
#ifndef QUORRIN_WORKSHEET_CLASS_SET_H_
#define QUORRIN_WORKSHEET_CLASS_SET_H_

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"
#include "worksheet/lesson_plan.h"
#include "worksheet/pictures.h"
#include "worksheet/problem_time.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {

// More children than any class has; beyond it a typing slip (a pasted
// book) would print thousands of pages.
inline constexpr int32_t kMaxClassSize = 1000;

// The seed of child `child` (from 0) of the class with `class_seed`, in
// try `attempt` (from 0): the three mixed by SplitMix64's finaliser, so
// that every bit of each moves half the bits of the result. Neighbouring
// children's seeds are as far apart as any two, and so are their sheets;
// seeds S, S + 1, ... would give each sheet its neighbour's draws one
// attempt later.
uint32_t ChildSeed(uint32_t class_seed, uint32_t child, uint32_t attempt);

// The seed counter of a class set's sheet: reading j is `seed` and j
// mixed as ChildSeed mixes, so that the readings of one sheet are as far
// apart as a fast system counter's. A counter stepping by one, as --seed
// steps, would set the hours of a sheet's clocks in a slow climb (each
// reading's first draw is about 0.38 hours on from the last one's).
SeedCounter SpreadFrom(uint32_t seed);

// The times a sheet of the settings and plan shows when drawn from `seed`
// with fresh recent times, as PrintClassSet draws it, without drawing it.
std::vector<ProblemTime> SheetTimesFrom(uint32_t seed, const WorksheetSettings& settings,
                                        const LessonPlan& plan);

// The seeds of a class of `children`: each child's first try, or a later
// one where that sheet would show the very times of an earlier child's (as
// on a small grid). Where the grid has fewer different sheets than the
// class has children, the 64th try stands even so.
std::vector<uint32_t> ClassSeeds(uint32_t class_seed, int32_t children,
                                 const WorksheetSettings& settings, const LessonPlan& plan);

struct ClassSheet {
  uint32_t seed = 0;
  std::string name;          // written in the name space; empty: left for the child
  std::string reprint_code;  // written on the key
};

// Every sheet in order, each from its own seed (SpreadFrom) with fresh
// recent times, so that it is the same sheet however the class around it
// changes, then, with plan.answers, every key in the same order. Each page is a job of its
// own and the printer hears of it as PrintLesson's do. Throws Error before
// printing anything for a grid without clocks, whose sheets could not be
// told apart; fails as the pages do, stopping at the first that fails.
void PrintClassSet(Printer& printer, const WorksheetSettings& settings,
                   const SheetPictures& pictures, const LessonPlan& plan,
                   std::span<const ClassSheet> sheets);

// The names of a class list: one a line, in UTF-8, with a byte order mark,
// CR before LF, and spaces at either end let go; blank lines skipped.
// Throws Error naming the line for one that is not UTF-8 or holds a
// control character, and for a list of more than kMaxClassSize names.
std::vector<std::string> ReadClassList(std::string_view text);

// ReadClassList's names, each with the line it is on (from 1, blank lines
// counted), for a message about one of them.
struct ClassListName {
  std::string name;
  int32_t line = 0;
};
std::vector<ClassListName> ReadClassListLines(std::string_view text);

// Every text a class set writes that no other sheet does, for the faces
// cut to what the sheets write: a key's code with its label, and what a
// child's name is usually written in at school (kana, the Latin letters and
// digits of class numbers). A name in other characters (kanji) is written
// where the system's fonts write it; a PDF, whose face is cut to this list,
// refuses it rather than show boxes.
void ForEachClassSetText(const std::function<void(const std::string&)>& take);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_CLASS_SET_H_
