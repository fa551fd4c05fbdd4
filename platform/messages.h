// Every text a thrown failure shows the user, kept in one place so that the
// wording never drifts between callers. Two users read them:
//
// - The window speaks Japanese. Its error box shows a failure's what(), a
//   full stop added (platform/ui/error_text.h). The sheet's own failures (a
//   zero count, too many clocks, the printer, the print service) come from
//   the worksheet command that the sheet tool runs too, so the tool writes
//   them in the same Japanese.
// - The sheet tool's own failures, a command line it cannot read and a file
//   it cannot write, are in English, like its --help and its manual page.
//   The tool puts "quorrin-sheet: " before each, and " (try --help)" after a
//   command line's.
//
// A programmer's failure, which no input can reach, has no text here: it
// stays in English where it is thrown, for the developer who reads it, and
// says what went wrong in the code. These are
// - every std::logic_error: an extended value out of range, an angle the
//   cosine table lacks, a form whose design and class disagree, a build of
//   the sheet tool without SVG;
// - the checks that guard a caller, not an input: an answer key given fewer
//   times than its sheet has clocks, a line break in a font face or in a
//   line of text (the sheet writes only its times), a page of more than
//   2^32 polygon corners (a clock's polygons have 15 in all, and a sheet
//   has at most 10,000 clocks), a PDF given a page after it was finished,
//   text written without Qt's application (the tool and the window make
//   one), a file page below 1 dpi or one pixel (no paper, resolution or page
//   size that the program takes gives one), a display list that does not
//   parse (only the tests and the fuzzer read one);
// - the picture readers' errors, and a design naming a picture that was
//   not built in: the program reads only the pictures built into it, and
//   the tests decode each of them;
// - a drawing call that Windows refuses for want of resources: the call's
//   name, for the developer, and the system's own words.
#ifndef QUORRIN_PLATFORM_MESSAGES_H_
#define QUORRIN_PLATFORM_MESSAGES_H_

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace quorrin::messages {

// --- Japanese: the window, and the sheet in the sheet tool ---

inline constexpr char kDivisionByZero[] = "ゼロによる除算";
inline constexpr char kPrinting[] = "現在印刷中です";
inline constexpr char kNoDefaultPrinter[] = "デフォルトプリンタが存在しません";
inline constexpr char kPrinterNotValid[] = "選択したプリンタは有効ではありません";

// Our own: a grid so large that drawing it would take hours.
inline constexpr char kTooManyClocks[] = "問題数が多すぎます";
// Our own: a print server that takes no connection, or does not answer.
inline constexpr char kNoPrintService[] = "印刷サービスに接続できません";
inline constexpr char kPrintServiceNotAnswering[] = "印刷サービスが応答しません";
inline constexpr char kSheetMayStillPrint[] = "シートは後から印刷されることがあります";

// The print job's own file in the system's temporary folder, which the
// sheet's PDF waits in, could not be made or read: the system's reason,
// then the file.
inline std::string JobFileFailure(std::string_view reason, std::string_view file) {
  return std::string(reason) + ": " + std::string(file);
}

// A character in UTF-8, and its code as "U+9AD9": for one that may not
// show (a joiner, an emoji's variation selector) or may look like another.
inline std::string Utf8Of(char32_t code) {
  static constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
  const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  std::string text(1, static_cast<char>(kLead[tail] | code >> (6 * tail)));
  for (int k = tail - 1; k >= 0; --k) text += static_cast<char>(0x80 | (code >> (6 * k) & 0x3F));
  return text;
}
inline std::string CodePoint(char32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
  return text;
}

// A text on a PDF page, as a child's name, with a character that the PDF's
// face was not cut to hold (a kanji beyond the sheets' own, an emoji): the
// text and that character. The page prints it through the browser's fonts.
inline std::string NotInPdfFace(std::string_view text, char32_t code) {
  return "「" + std::string(text) + "」の「" + Utf8Of(code) + "」(" + CodePoint(code) +
         ") は PDF の字体にありません。名前はひらがな・カタカナ・英字・数字で書くか、"
         "PDF にせず印刷してください";
}

// --- English: the sheet tool's own failures ---

// A file or stream that cannot be written; `name` as the user gave it (or
// "standard output"), `reason` the system's, as in
// "cannot write sheet.ops: No space left on device".
inline std::string CannotWrite(std::string_view name, std::string_view reason) {
  return "cannot write " + std::string(name) + ": " + std::string(reason);
}

// A PNG page that no reader could take, or that would take hours to draw.
inline std::string PngSideTooLong(std::string_view name, int max_side, int width, int height) {
  return CannotWrite(name, "a PNG holds at most " + std::to_string(max_side) +
                               " pixels each way, not " + std::to_string(width) + "x" +
                               std::to_string(height));
}
inline std::string PngTooManyPixels(std::string_view name, int64_t max_pixels, int width,
                                    int height) {
  return CannotWrite(name, "a PNG page holds at most " + std::to_string(max_pixels) +
                               " pixels, not " + std::to_string(width) + "x" +
                               std::to_string(height));
}

// A page whose pixels do not fit in memory.
inline std::string NoMemoryForPage(int width, int height) {
  return "not enough memory for a page of " + std::to_string(width) + "x" + std::to_string(height) +
         " pixels";
}

// The command line. `option` is the option as written before any "=",
// `text` the value or argument as given.
inline std::string UnknownOption(std::string_view text) {
  return "unknown option '" + std::string(text) + "'";
}
inline std::string NeedsAValue(std::string_view option) {
  return std::string(option) + ": needs a value";
}
inline std::string NotANumberInRange(std::string_view option, std::string_view text) {
  return std::string(option) + ": not a number in range: '" + std::string(text) + "'";
}
inline std::string NotAPageSize(std::string_view text) {
  return "--page: expected WIDTHxHEIGHT in device pixels, both at least 1: '" + std::string(text) +
         "'";
}
// `names` the papers the tool knows, as "a4, b5 or letter".
inline std::string UnknownPaper(std::string_view names, std::string_view text) {
  return "--paper: expected " + std::string(names) + ", not '" + std::string(text) + "'";
}
inline std::string UnknownFormat(std::string_view text) {
  return "--format: unknown format '" + std::string(text) + "'";
}
inline std::string DpiTooHigh(int max_dpi, std::string_view text) {
  return "--dpi: at most " + std::to_string(max_dpi) + ", not " + std::string(text);
}
// A name of the class list, on `line` (from 1), that --write-names would
// write into a PDF whose face lacks character `code`.
inline std::string NameNotInPdfFace(int line, std::string_view name, char32_t code) {
  return "line " + std::to_string(line) + " of the class list, '" + std::string(name) +
         "': the PDF's face has no '" + Utf8Of(code) + "' (" + CodePoint(code) +
         "); write names in kana, Latin letters or digits, or use --format svg or png, "
         "which write them in the system's fonts";
}
inline constexpr char kAnswerStyleAlone[] =
    "--answer-style: only with --answers, --draw-hands, --ask or --am-pm";

}  // namespace quorrin::messages

#endif  // QUORRIN_PLATFORM_MESSAGES_H_
