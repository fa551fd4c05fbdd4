// What the page's own script may call: the teacher's panel under the
// window, and the last print's display list for tests and for anyone who
// wants to check a sheet (window.quorrin in web/main.js).
#include <emscripten/bind.h>

#include <string>

#include "platform/ui/lesson_panel.h"
#include "platform/web/browser_printer_web.h"

namespace quorrin {
namespace {

using emscripten::val;

// From an object of the sheet tool's options and their values, as
// { answers: true, 'answer-style': 'kanji', tricky: 30 }: a switch's value
// is a boolean, a number's a number, a word a string. Each is kept as the
// tool spells it; the lesson reads them when 作成 prints.
void SetLessonFromPage(val choices) {
  LessonChoices kept;
  const val entries = val::global("Object").call<val>("entries", choices);
  const int32_t count = entries["length"].as<int32_t>();
  for (int32_t i = 0; i < count; ++i) {
    const val entry = entries[i];
    const val value = entry[1];
    const std::string type = value.typeOf().as<std::string>();
    std::string word;
    if (type == "boolean") {
      word = value.as<bool>() ? "true" : "false";
    } else {
      word = val::global("String")(value).as<std::string>();
    }
    kept.push_back({entry[0].as<std::string>(), std::move(word)});
  }
  SetLessonChoices(std::move(kept));
}

// From { names: 'あおい\nたろう', writeNames: true, reprint: '' }: the
// panel's class section, read when 作成 prints.
void SetClassFromPage(val chosen) {
  SetClassChoices({.names = chosen["names"].as<std::string>(),
                   .write_names = chosen["writeNames"].as<bool>(),
                   .reprint_code = chosen["reprint"].as<std::string>()});
}

std::string LastDisplayListText() { return LastDisplayList(); }

}  // namespace
}  // namespace quorrin

EMSCRIPTEN_BINDINGS(quorrin_page) {
  emscripten::function("setLessonChoices", &quorrin::SetLessonFromPage);
  emscripten::function("lastDisplayList", &quorrin::LastDisplayListText);
  emscripten::function("setClassChoices", &quorrin::SetClassFromPage);
}
