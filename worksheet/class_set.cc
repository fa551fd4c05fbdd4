/*
 * Builds a class set: a seed for each child derived from one class seed, the clock times a seed
 * yields, the job that prints every sheet and then every key, and the reader that turns a class
 * list into names. ChildSeed and SpreadFrom both pass their inputs through Mix, so a child's sheet
 * depends only on the class seed, the child's position and the attempt. ClassSeeds replays
 * SheetTimesFrom for each candidate seed and keeps a set of the resulting time codes, retrying on
 * repeats. PrintClassSet records each sheet's times and questions while printing, then prints the
 * keys from those records.
 */
#include "worksheet/class_set.h"

#include <set>
#include <utility>

#include "platform/errors.h"
#include "worksheet/lesson_sheets.h"
#include "worksheet/reprint_code.h"

namespace quorrin {
namespace {

// A child's 64th seed is kept even when its sheet repeats an earlier child's.
constexpr uint32_t kTries = 64;

// SplitMix64's step, an add and then xor-shift-multiply rounds, with no state, so equal inputs
// always give equal outputs.
uint64_t Mix(uint64_t z) {
  z += 0x9E3779B97F4A7C15u;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

std::vector<int32_t> Codes(const std::vector<ProblemTime>& times) {
  std::vector<int32_t> codes;
  codes.reserve(times.size());
  // Each time becomes minutes from the hour count, so 3:25 is 205. Two sheets compare equal only
  // when every clock shows the same time in the same order.
  for (const ProblemTime& time : times) codes.push_back(time.hour * 60 + time.minute);
  return codes;
}

// Whether `text` is UTF-8 without control characters; tabs are let be.
bool IsPrintableUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if ((byte < 0x20 && byte != '\t') || byte == 0x7F) return false;
      ++i;
      continue;
    }
    // The lead byte gives the number of continuation bytes: C2 to DF one, E0 to EF two, F0 to F4
    // three. Bytes 80 to C1 and anything above F4 are refused.
    const int more = byte > 0xF4 ? -1 : byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC2 ? 1 : -1;
    if (more < 0) return false;
    // 0x3F >> more keeps the lead byte's payload bits: 5 for a two-byte form, 4 for three, 3 for
    // four.
    char32_t code = byte & (0x3F >> more);
    for (int k = 1; k <= more; ++k) {
      // A sequence cut short by the end of the text is refused.
      if (i + static_cast<size_t>(k) >= text.size()) return false;
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // Overlong forms, values past U+10FFFF and the UTF-16 surrogate range are refused.
    if (code < least[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += static_cast<size_t>(more) + 1;
  }
  return true;
}

std::string_view Trimmed(std::string_view line) {
  // CR is trimmed so that CRLF line ends leave no trace in a name. The ideographic space is three
  // bytes in UTF-8, so it is removed three bytes at a time.
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!line.empty() && space(line.front())) line.remove_prefix(1);
  while (!line.empty() && space(line.back())) line.remove_suffix(1);
  // The ideographic space, which a Japanese keyboard types.
  while (line.starts_with("\u3000")) line.remove_prefix(3);
  while (line.ends_with("\u3000")) line.remove_suffix(3);
  return line;
}

}  // namespace

uint32_t ChildSeed(uint32_t class_seed, uint32_t child, uint32_t attempt) {
  // class_seed fills the high 32 bits and child the low, so every child of one class gets a
  // distinct input. The attempt is mixed on its own, xored in, and the whole mixed again. The
  // result is folded to 32 bits by xoring its halves.
  const uint64_t z = Mix((uint64_t{class_seed} << 32 | child) ^ Mix(attempt));
  return static_cast<uint32_t>(z ^ (z >> 32));
}

SeedCounter SpreadFrom(uint32_t seed) {
  // Reading j of a fresh counter mixes seed in the high half with j in the low half; the count
  // lives in the lambda, starting at 0.
  return [seed, reading = uint32_t{0}]() mutable {
    const uint64_t z = Mix(uint64_t{seed} << 32 | reading++);
    return static_cast<uint32_t>(z ^ (z >> 32));
  };
}

std::vector<ProblemTime> SheetTimesFrom(uint32_t seed, const WorksheetSettings& settings,
                                        const LessonPlan& plan) {
  ProblemTimes times(SpreadFrom(seed));
  std::vector<ProblemTime> shown;
  if (settings.rows < 1 || settings.cols < 1) return shown;
  // It starts at 0 on every call, so the same seed always gives the same list.
  int32_t minute = 0;
  // The product is taken in 64 bits so that rows times cols cannot overflow; clocks are numbered
  // from 1.
  const int64_t clocks = int64_t{settings.rows} * settings.cols;
  for (int64_t k = 1; k <= clocks; ++k) {
    shown.push_back(
        times.ChooseProblemTime(static_cast<int32_t>(k), settings.time_mode, minute, plan.tricky));
  }
  return shown;
}

std::vector<uint32_t> ClassSeeds(uint32_t class_seed, int32_t children,
                                 const WorksheetSettings& settings, const LessonPlan& plan) {
  std::vector<uint32_t> seeds;
  std::set<std::vector<int32_t>> sheets;
  for (int32_t child = 0; child < children; ++child) {
    uint32_t seed = 0;
    for (uint32_t attempt = 0; attempt < kTries; ++attempt) {
      seed = ChildSeed(class_seed, static_cast<uint32_t>(child), attempt);
      // insert reports false when an earlier child already has exactly these times, and the next
      // attempt is tried.
      if (sheets.insert(Codes(SheetTimesFrom(seed, settings, plan))).second) break;
    }
    seeds.push_back(seed);
  }
  return seeds;
}

void PrintClassSet(Printer& printer, const WorksheetSettings& settings,
                   const SheetPictures& pictures, const LessonPlan& plan,
                   std::span<const ClassSheet> sheets) {
  if (settings.rows < 1 || settings.cols < 1) {
    throw Error("a class set needs at least one clock a sheet");
  }
  // Both checks throw before any page is sent, so bad settings print nothing.
  if (const std::string conflict = LessonConflict(plan); !conflict.empty()) throw Error(conflict);
  // Each sheet's times and questions, for its key after the last sheet.
  std::vector<std::vector<ProblemTime>> shown;
  // asked is sized up front so that &asked[i] stays valid while PrintLessonSheet fills it.
  std::vector<std::vector<ClockQuestion>> asked(sheets.size());
  shown.reserve(sheets.size());
  for (size_t i = 0; i < sheets.size(); ++i) {
    ProblemTimes times(SpreadFrom(sheets[i].seed));
    // Each sheet draws from a fresh ProblemTimes on its own seed, so it does not depend on the
    // sheets before it. The sheet carries no reprint code.
    shown.push_back(PrintLessonSheet(printer, settings, pictures, times, plan, {sheets[i].name, {}},
                                     &asked[i]));
  }
  // Keys come only after every sheet, in the same order, each from the times and questions
  // recorded for its sheet.
  if (!plan.answers) return;
  for (size_t i = 0; i < sheets.size(); ++i) {
    PrintLessonKey(printer, settings, pictures, shown[i], plan,
                   {sheets[i].name, sheets[i].reprint_code}, asked[i]);
  }
}

void ForEachClassSetText(const std::function<void(const std::string&)>& take) {
  take("再印刷 " + std::string(kCodeAlphabet) + "-");
  std::string printable;
  // Every printable ASCII character, from space to tilde.
  for (char c = ' '; c <= '~'; ++c) printable += c;
  take(printable);
  // Hiragana, katakana, the long vowel mark and the ideographic space.
  const auto utf8 = [](char32_t c) {
    // The three-byte UTF-8 form, which covers every code point passed here, all between U+0800 and
    // U+FFFF.
    return std::string{static_cast<char>(0xE0 | (c >> 12)),
                       static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                       static_cast<char>(0x80 | (c & 0x3F))};
  };
  std::string kana = utf8(0x3000);
  for (char32_t c = 0x3041; c <= 0x3096; ++c) kana += utf8(c);
  for (char32_t c = 0x30A1; c <= 0x30FC; ++c) kana += utf8(c);
  take(kana);
}

std::vector<std::string> ReadClassList(std::string_view text) {
  std::vector<std::string> names;
  for (ClassListName& name : ReadClassListLines(text)) names.push_back(std::move(name.name));
  return names;
}

std::vector<ClassListName> ReadClassListLines(std::string_view text) {
  // A UTF-8 byte order mark at the start is dropped.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<ClassListName> names;
  int32_t line_number = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // The last line needs no LF. A final LF empties the text and ends the loop without an extra
    // line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank lines are skipped, so the numbers in messages match the file's own
    // lines.
    ++line_number;
    const std::string_view name = Trimmed(line);
    if (name.empty()) continue;
    if (!IsPrintableUtf8(name)) {
      throw Error("line " + std::to_string(line_number) +
                  " of the class list is not a name in UTF-8");
    }
    // Checked before the push, so the name after kMaxClassSize throws and no more than
    // kMaxClassSize are returned.
    if (names.size() == kMaxClassSize) {
      throw Error("a class list holds at most " + std::to_string(kMaxClassSize) + " names");
    }
    names.push_back({std::string(name), line_number});
  }
  return names;
}

}  // namespace quorrin
