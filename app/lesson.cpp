#include "app/lesson.h"

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/paper.h"
#include "platform/ui/lesson_panel.h"
#include "worksheet/class_set.h"
#include "worksheet/lesson_sheets.h"
#include "worksheet/reprint_code.h"

namespace quorrin {

LessonPlan ChosenLessonPlan() {
  LessonPlan plan;
  for (const LessonChoice& choice : CurrentLessonChoices()) {
    SetLessonChoice(plan, choice.name, choice.value);
  }
  return plan;
}

namespace {

// The paper whose printable area at 600 dpi is the printer's page, as the
// browser's is; a page of no such paper is held in the code outright.
SheetRecipe PageRecipe(Printer& printer) {
  SheetRecipe recipe;
  const int32_t width = printer.PageWidth();
  const int32_t height = printer.PageHeight();
  for (const Paper& paper : Papers()) {
    for (const bool landscape : {false, true}) {
      const PageArea area = PrintableArea(paper.size, recipe.dpi, landscape);
      if (area.width == width && area.height == height) {
        recipe.paper = paper.size;
        recipe.landscape = landscape;
        return recipe;
      }
    }
  }
  recipe.page_width = width;
  recipe.page_height = height;
  return recipe;
}

// The class list's names, or for a list of one whole number that many
// children numbered from 1.
std::vector<std::string> ClassNames(const std::string& text) {
  std::vector<std::string> names = ReadClassList(text);
  if (names.size() == 1 && !names[0].empty() && names[0].size() <= 4 &&
      names[0].find_first_not_of("0123456789") == std::string::npos) {
    const int32_t count = std::stoi(names[0]);
    if (count < 1 || count > kMaxClassSize) {
      throw Error("クラスの人数は 1 から " + std::to_string(kMaxClassSize) + " 人までです");
    }
    names.clear();
    for (int32_t n = 1; n <= count; ++n) names.push_back(std::to_string(n));
  }
  return names;
}

void PrintReprint(Printer& printer, const SheetPictures& pictures, const std::string& code) {
  SheetRecipe recipe;
  try {
    recipe = DecodeReprintCode(code);
  } catch (const Error&) {
    throw Error("再印刷のコードがちがいます。こたえのページに書いてあるとおりに入れてください");
  }
  const SheetRecipe page = PageRecipe(printer);
  if (page.paper != recipe.paper || page.landscape != recipe.landscape ||
      page.page_width != recipe.page_width || page.page_height != recipe.page_height ||
      recipe.dpi != page.dpi) {
    throw Error("このコードのプリントは " + std::string(PaperOf(recipe.paper).label) +
                (recipe.landscape ? " 横" : " 縦") + " です。プリンタ設定で用紙をえらんでください");
  }
  const WorksheetSettings settings{
      .rows = recipe.rows,
      .cols = recipe.cols,
      .time_mode = [mode = recipe.mode] { return mode; },
  };
  const ClassSheet sheet{.seed = recipe.seed, .reprint_code = EncodeReprintCode(recipe)};
  PrintClassSet(printer, settings, pictures, recipe.lesson, {&sheet, 1});
}

}  // namespace

void PrintChosenLesson(Printer& printer, const WorksheetSettings& settings,
                       const SheetPictures& pictures, ProblemTimes& times) {
  const ClassChoices& chosen = CurrentClassChoices();
  if (!chosen.reprint_code.empty()) {
    PrintReprint(printer, pictures, chosen.reprint_code);
    return;
  }
  const LessonPlan plan = ChosenLessonPlan();
  const std::vector<std::string> names = ClassNames(chosen.names);
  if (names.empty()) {
    PrintLesson(printer, settings, pictures, times, plan);
    return;
  }
  // The mode as it reads now holds for the whole class, as its codes say.
  const int32_t mode = settings.time_mode();
  const WorksheetSettings class_settings{
      .rows = settings.rows,
      .cols = settings.cols,
      .time_mode = [mode = mode >= 0 && mode <= 5 ? mode : -1] { return mode; },
  };
  // The class's seed is a reading of the program's own seed counter.
  times.random().ReseedRandom();
  const std::vector<uint32_t> seeds =
      ClassSeeds(times.random().seed(), static_cast<int32_t>(names.size()), class_settings, plan);
  SheetRecipe recipe = PageRecipe(printer);
  recipe.rows = class_settings.rows;
  recipe.cols = class_settings.cols;
  recipe.mode = class_settings.time_mode();
  recipe.lesson = plan;
  std::vector<ClassSheet> sheets;
  sheets.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    recipe.seed = seeds[i];
    // A grid a code cannot hold has no clock to tell its sheets apart by;
    // the set refuses it before the first page.
    std::string code;
    if (recipe.rows >= 1 && recipe.cols >= 1) code = EncodeReprintCode(recipe);
    sheets.push_back({.seed = seeds[i],
                      .name = chosen.write_names ? names[i] : std::string(),
                      .reprint_code = std::move(code)});
  }
  PrintClassSet(printer, class_settings, pictures, plan, sheets);
}

}  // namespace quorrin
