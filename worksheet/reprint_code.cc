#include "worksheet/reprint_code.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <vector>

#include "platform/errors.h"
#include "worksheet/worksheet_command.h"

namespace quorrin {
namespace {

constexpr int kBitsPerChar = 5;  // 32 characters
constexpr int kChecks = 2;
constexpr size_t kSeedChars = 7;  // 32 bits
constexpr int32_t kDefaultDpi = 600;
constexpr int32_t kMaxDpi = 2400;

// --- GF(32), x^5 + x^2 + 1 --------------------------------------------------

uint8_t Times(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  for (int bit = 0; bit < kBitsPerChar; ++bit) {
    if (b & (1u << bit)) product ^= a;
    a = static_cast<uint8_t>(a << 1);
    if (a & 0x20) a ^= 0x25;
  }
  return product;
}

uint8_t Power(uint8_t a, size_t n) {
  uint8_t result = 1;
  for (size_t i = 0; i < n % 31; ++i) result = Times(result, a);
  return result;
}

uint8_t Inverse(uint8_t a) { return Power(a, 30); }  // a^31 = 1 for a != 0

constexpr uint8_t kAlpha = 2;  // x, which generates the field's 31 non-zero elements

// The two syndromes: sum of c[i] alpha^i and of c[i] alpha^2i. A code is
// whole when both are 0. A changed character at i changes the first by
// e alpha^i, never 0; swapping unequal neighbours x, y at i and i + 1
// changes it by (x + y) alpha^i (1 + alpha), never 0 either; so neither
// slip can leave a code whole.
std::array<uint8_t, 2> Syndromes(const std::vector<uint8_t>& chars) {
  std::array<uint8_t, 2> s{};
  uint8_t w1 = 1;
  uint8_t w2 = 1;
  const uint8_t alpha2 = Times(kAlpha, kAlpha);
  for (uint8_t c : chars) {
    s[0] ^= Times(c, w1);
    s[1] ^= Times(c, w2);
    w1 = Times(w1, kAlpha);
    w2 = Times(w2, alpha2);
  }
  return s;
}

// Appends the two characters that make every syndrome 0.
void AppendChecks(std::vector<uint8_t>& chars) {
  const size_t n = chars.size();
  const std::array<uint8_t, 2> s = Syndromes(chars);
  // p alpha^n + q alpha^(n+1) = s0 and p alpha^2n + q alpha^(2n+2) = s1.
  const uint8_t a = Power(kAlpha, n);
  const uint8_t b = Power(kAlpha, n + 1);
  const uint8_t c = Power(kAlpha, 2 * n);
  const uint8_t d = Power(kAlpha, 2 * n + 2);
  const uint8_t inverse = Inverse(Times(a, d) ^ Times(b, c));
  chars.push_back(Times(Times(s[0], d) ^ Times(b, s[1]), inverse));
  chars.push_back(Times(Times(a, s[1]) ^ Times(s[0], c), inverse));
}

// --- bits -------------------------------------------------------------------

class BitWriter {
 public:
  void Put(uint64_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i) bits_.push_back(((value >> i) & 1) != 0);
  }
  // Elias gamma: as many 0s as the number has bits after its first, then
  // the number, so small counts take few bits and any count fits.
  void PutCount(uint32_t n) {
    const int width = std::bit_width(n);
    Put(0, width - 1);
    Put(n, width);
  }
  std::vector<uint8_t> Chars() const {
    std::vector<uint8_t> chars;
    for (size_t i = 0; i < bits_.size(); i += kBitsPerChar) {
      uint8_t c = 0;
      for (size_t j = i; j < i + kBitsPerChar; ++j) {
        c = static_cast<uint8_t>(c << 1 | (j < bits_.size() && bits_[j] ? 1 : 0));
      }
      chars.push_back(c);
    }
    return chars;
  }

 private:
  std::vector<bool> bits_;
};

// Thrown inside the reader for a code whose checks hold but whose contents
// do not make a sheet; the caller turns it into the user's message.
struct Malformed {};

class BitReader {
 public:
  explicit BitReader(const std::vector<uint8_t>& chars) {
    for (uint8_t c : chars) {
      for (int i = kBitsPerChar - 1; i >= 0; --i) bits_.push_back(((c >> i) & 1) != 0);
    }
  }
  uint64_t Get(int bits) {
    uint64_t value = 0;
    for (int i = 0; i < bits; ++i) {
      // The 0s at the end were left off.
      const bool bit = next_ < bits_.size() && bits_[next_];
      ++next_;
      value = value << 1 | (bit ? 1 : 0);
    }
    return value;
  }
  uint32_t GetCount() {
    int zeros = 0;
    while (Get(1) == 0) {
      if (++zeros > 31) throw Malformed{};
    }
    if (zeros > 31) throw Malformed{};
    return static_cast<uint32_t>((uint64_t{1} << zeros) | Get(zeros));
  }
  // What is left is the last character's padding, all 0, and a code ends
  // in a character that is not all 0 unless it is the seed's.
  void Finish() const {
    for (size_t i = next_; i < bits_.size(); ++i) {
      if (bits_[i]) throw Malformed{};
    }
    const size_t chars = bits_.size() / kBitsPerChar;
    if (chars > kSeedChars) {
      bool last_zero = true;
      for (size_t i = bits_.size() - kBitsPerChar; i < bits_.size(); ++i) last_zero &= !bits_[i];
      if (last_zero) throw Malformed{};
    }
  }

 private:
  std::vector<bool> bits_;
  size_t next_ = 0;
};

// --- lesson choices, from the table -----------------------------------------

// The bits that hold one of `count` values.
int BitsFor(uint64_t count) { return std::bit_width(count - 1); }

uint64_t RangeCount(const LessonOption& option) {
  return static_cast<uint64_t>(int64_t{option.maximum} - option.minimum + 1);
}

int64_t ParseWhole(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || stop != end) {
    throw Error("a reprint code cannot hold '" + std::string(text) + "'");
  }
  return value;
}

void PutInRange(BitWriter& bits, const LessonOption& option, std::string_view text) {
  const int64_t value = ParseWhole(text);
  if (value < option.minimum || value > option.maximum) {
    throw Error("a reprint code cannot hold '" + std::string(text) + "'");
  }
  bits.Put(static_cast<uint64_t>(value - option.minimum), BitsFor(RangeCount(option)));
}

std::string GetInRange(BitReader& bits, const LessonOption& option) {
  const uint64_t index = bits.Get(BitsFor(RangeCount(option)));
  if (index >= RangeCount(option)) throw Malformed{};
  return std::to_string(int64_t{option.minimum} + static_cast<int64_t>(index));
}

// Each choice in as few bits as its kind needs: a switch in one, a word by
// its place among the words, a number by its place in its range after a bit
// that says whether it is given at all. Any other kind is read as the list
// of whole numbers its word spells ("10,20,30"), each in its range.
void PutChoice(BitWriter& bits, const LessonOption& option, const std::string& word) {
  switch (option.kind) {
    case LessonOption::Kind::kSwitch:
      bits.Put(word == "true" ? 1 : 0, 1);
      return;
    case LessonOption::Kind::kWord:
      for (size_t i = 0; i < option.words.size(); ++i) {
        if (option.words[i] == word) {
          bits.Put(i, BitsFor(option.words.size()));
          return;
        }
      }
      throw Error("a reprint code cannot hold '" + word + "'");
    case LessonOption::Kind::kNumber:
      bits.Put(word.empty() ? 1 : 0, 1);
      if (!word.empty()) PutInRange(bits, option, word);
      return;
    default: {
      std::vector<std::string_view> items;
      for (size_t from = 0; !word.empty() && from <= word.size();) {
        const size_t comma = std::min(word.find(',', from), word.size());
        items.push_back(std::string_view(word).substr(from, comma - from));
        from = comma + 1;
      }
      bits.PutCount(static_cast<uint32_t>(items.size() + 1));
      for (std::string_view item : items) PutInRange(bits, option, item);
      return;
    }
  }
}

std::string GetChoice(BitReader& bits, const LessonOption& option) {
  switch (option.kind) {
    case LessonOption::Kind::kSwitch:
      return bits.Get(1) == 1 ? "true" : "false";
    case LessonOption::Kind::kWord: {
      const uint64_t index = bits.Get(BitsFor(option.words.size()));
      if (index >= option.words.size()) throw Malformed{};
      return std::string(option.words[index]);
    }
    case LessonOption::Kind::kNumber:
      return bits.Get(1) == 1 ? "" : GetInRange(bits, option);
    default: {
      const uint32_t count = bits.GetCount() - 1;
      if (count > RangeCount(option) * 4) throw Malformed{};
      std::string word;
      for (uint32_t i = 0; i < count; ++i) {
        if (i > 0) word += ',';
        word += GetInRange(bits, option);
      }
      return word;
    }
  }
}

// --- the code's text ----------------------------------------------------------

int CharValue(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const size_t at = kCodeAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string Quoted(std::string_view code) { return "'" + std::string(code) + "'"; }

bool FitsCount(int32_t n) { return n >= 1 && n <= kMaxClocksPerSheet; }

}  // namespace

std::string EncodeReprintCode(const SheetRecipe& recipe) {
  if (!FitsCount(recipe.rows) || !FitsCount(recipe.cols) ||
      int64_t{recipe.rows} * recipe.cols > kMaxClocksPerSheet) {
    throw Error("a reprint code holds a grid of 1 to " + std::to_string(kMaxClocksPerSheet) +
                " clocks");
  }
  if (recipe.mode < -1 || recipe.mode > 5) throw Error("a reprint code holds a mode of -1 to 5");
  if (recipe.dpi < 1 || recipe.dpi > kMaxDpi) {
    throw Error("a reprint code holds a resolution of 1 to " + std::to_string(kMaxDpi) + " dpi");
  }
  const bool outright = recipe.page_width && recipe.page_height;
  if (outright && (*recipe.page_width < 1 || *recipe.page_height < 1)) {
    throw Error("a reprint code holds a page of at least 1 x 1 pixels");
  }
  BitWriter bits;
  bits.Put(recipe.seed, 32);
  // Each field that is the window's own costs a single 0, and the 0s at the
  // end are left off, so the window's sheet with its key takes few
  // characters beyond the seed's seven.
  const SheetRecipe window;
  bits.Put(recipe.mode == window.mode ? 0 : 1, 1);
  if (recipe.mode != window.mode) bits.Put(static_cast<uint64_t>(recipe.mode + 1), 3);
  bits.Put(recipe.rows == window.rows && recipe.cols == window.cols ? 0 : 1, 1);
  if (recipe.rows != window.rows || recipe.cols != window.cols) {
    bits.PutCount(static_cast<uint32_t>(recipe.rows));
    bits.PutCount(static_cast<uint32_t>(recipe.cols));
  }
  // By its place among the papers the printer setup offers.
  uint64_t paper = 0;
  while (paper + 1 < Papers().size() && Papers()[paper].size != recipe.paper) ++paper;
  bits.Put(paper, BitsFor(Papers().size()));
  bits.Put(recipe.landscape ? 1 : 0, 1);
  bits.Put(recipe.dpi == kDefaultDpi ? 0 : 1, 1);
  if (recipe.dpi != kDefaultDpi) bits.PutCount(static_cast<uint32_t>(recipe.dpi));
  bits.Put(outright ? 1 : 0, 1);
  if (outright) {
    bits.PutCount(static_cast<uint32_t>(*recipe.page_width));
    bits.PutCount(static_cast<uint32_t>(*recipe.page_height));
  }
  for (const LessonOption& option : LessonOptions()) {
    const std::string word = LessonChoiceWord(recipe.lesson, option.name);
    const bool usual = word == LessonChoiceWord(window.lesson, option.name);
    bits.Put(usual ? 0 : 1, 1);
    if (!usual) PutChoice(bits, option, word);
  }
  std::vector<uint8_t> chars = bits.Chars();
  while (chars.size() > kSeedChars && chars.back() == 0) chars.pop_back();
  AppendChecks(chars);
  std::string code;
  for (size_t i = 0; i < chars.size(); ++i) {
    if (i > 0 && i % 4 == 0) code += '-';
    code += kCodeAlphabet[chars[i]];
  }
  return code;
}

SheetRecipe DecodeReprintCode(std::string_view code) {
  std::vector<uint8_t> chars;
  for (const char c : code) {
    if (c == '-' || c == ' ') continue;
    const int value = CharValue(c);
    if (value < 0) {
      const bool look_alike = c == '0' || c == '1' || c == 'O' || c == 'I' || c == 'o' || c == 'i';
      throw Error(Quoted(code) + " is not a reprint code: " +
                  (look_alike ? "codes have no 0, 1, I or O"
                              : "codes are written in the digits 2 to 9 and capital letters") +
                  "; read it again from the key");
    }
    chars.push_back(static_cast<uint8_t>(value));
  }
  if (chars.empty()) throw Error("a reprint code is needed, as the key writes it");
  // A seed alone takes seven characters.
  if (chars.size() < kSeedChars + kChecks) {
    throw Error(Quoted(code) + " is too short for a reprint code; read it again from the key");
  }
  if (Syndromes(chars) != std::array<uint8_t, 2>{}) {
    throw Error(Quoted(code) +
                " is not a reprint code: a character is mistyped, missing or swapped with its "
                "neighbour; read it again from the key");
  }
  chars.resize(chars.size() - kChecks);
  try {
    BitReader bits(chars);
    SheetRecipe recipe;
    recipe.seed = static_cast<uint32_t>(bits.Get(32));
    if (bits.Get(1) == 1) {
      const uint64_t mode = bits.Get(3);
      if (mode >= 6) throw Malformed{};  // mode 5 is the usual one, written as a 0
      recipe.mode = static_cast<int32_t>(mode) - 1;
    }
    if (bits.Get(1) == 1) {
      const uint32_t rows = bits.GetCount();
      const uint32_t cols = bits.GetCount();
      if (rows > kMaxClocksPerSheet || cols > kMaxClocksPerSheet ||
          uint64_t{rows} * cols > kMaxClocksPerSheet || (rows == 4 && cols == 3)) {
        throw Malformed{};
      }
      recipe.rows = static_cast<int32_t>(rows);
      recipe.cols = static_cast<int32_t>(cols);
    }
    const uint64_t paper = bits.Get(BitsFor(Papers().size()));
    if (paper >= Papers().size()) throw Malformed{};
    recipe.paper = Papers()[paper].size;
    recipe.landscape = bits.Get(1) == 1;
    if (bits.Get(1) == 1) {
      const uint32_t dpi = bits.GetCount();
      if (dpi > kMaxDpi || dpi == kDefaultDpi) throw Malformed{};
      recipe.dpi = static_cast<int32_t>(dpi);
    }
    if (bits.Get(1) == 1) {
      const uint32_t width = bits.GetCount();
      const uint32_t height = bits.GetCount();
      if (width > INT32_MAX || height > INT32_MAX) throw Malformed{};
      recipe.page_width = static_cast<int32_t>(width);
      recipe.page_height = static_cast<int32_t>(height);
    }
    for (const LessonOption& option : LessonOptions()) {
      if (bits.Get(1) == 0) continue;
      const std::string word = GetChoice(bits, option);
      if (word == LessonChoiceWord(recipe.lesson, option.name)) throw Malformed{};
      try {
        SetLessonChoice(recipe.lesson, option.name, word);
      } catch (const Error&) {
        throw Malformed{};
      }
    }
    bits.Finish();
    return recipe;
  } catch (const Malformed&) {
    throw Error(Quoted(code) +
                " is not a reprint code that this version of quorrin-sheet writes; read it "
                "again from the key");
  }
}

}  // namespace quorrin
