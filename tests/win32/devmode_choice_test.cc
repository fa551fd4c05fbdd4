// A printer choice to and from its DEVMODEW: papers in tenths of a
// millimetre rounded to the nearest point, papers a driver names by code
// alone, orientation, and settings from an older, shorter DEVMODE.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <cstring>
#include <cwchar>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/devmode_choice_win32.h"
#include "tests/test_support.h"

namespace quorrin {
namespace {

// What a driver's settings hold: a whole DEVMODEW with only the members
// that `fields` names set.
DEVMODEW Mode(DWORD fields) {
  DEVMODEW mode{};
  mode.dmSize = sizeof(DEVMODEW);
  mode.dmSpecVersion = DM_SPECVERSION;
  mode.dmFields = fields;
  return mode;
}

void SetFormName(DEVMODEW& mode, const wchar_t* name) {
  std::memset(mode.dmFormName, 0, sizeof(mode.dmFormName));
  wcsncpy(mode.dmFormName, name, CCHFORMNAME - 1);
}

PrinterChoice Described(const DEVMODEW& mode) {
  PrinterChoice choice;
  DescribeDevMode(mode, choice);
  return choice;
}

struct PaperCase {
  std::string name;
  DEVMODEW mode;
  std::string paper_name;
  int32_t width_pt;
  int32_t height_pt;
  friend void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }
};

DEVMODEW ByLength(short width, short length, const wchar_t* form) {
  DEVMODEW mode = Mode(DM_PAPERWIDTH | DM_PAPERLENGTH | DM_FORMNAME);
  mode.dmPaperWidth = width;
  mode.dmPaperLength = length;
  SetFormName(mode, form);
  return mode;
}

DEVMODEW ByCode(short code) {
  DEVMODEW mode = Mode(DM_PAPERSIZE);
  mode.dmPaperSize = code;
  return mode;
}

class DevModePaperTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(DevModePaperTest, GivesTheNameAndTheSizeToTheNearestPoint) {
  const PaperCase& paper = GetParam();
  const PrinterChoice choice = Described(paper.mode);
  EXPECT_EQ(choice.paper_name, paper.paper_name);
  EXPECT_EQ(choice.paper_width_pt, paper.width_pt);
  EXPECT_EQ(choice.paper_height_pt, paper.height_pt);
}

DEVMODEW LengthsOverTheCode() {
  DEVMODEW mode = ByCode(DMPAPER_A4);
  mode.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
  mode.dmPaperWidth = 2159;
  mode.dmPaperLength = 2794;
  return mode;
}

DEVMODEW LengthsNotFlagged() {
  DEVMODEW mode = ByCode(DMPAPER_LETTER);
  mode.dmPaperWidth = 2100;
  mode.dmPaperLength = 2970;
  return mode;
}

DEVMODEW ZeroLengths() {
  DEVMODEW mode = ByCode(DMPAPER_B5);
  mode.dmFields |= DM_PAPERWIDTH | DM_PAPERLENGTH;
  return mode;
}

DEVMODEW FormNameOverTheCode() {
  DEVMODEW mode = ByCode(DMPAPER_A4);
  mode.dmFields |= DM_FORMNAME;
  SetFormName(mode, L"A4 Transverse");
  return mode;
}

// 0.5 pt and more rounds up: truncating would give A4 841, B5 515 x 728,
// B4 728 x 1031, A3 1190.
INSTANTIATE_TEST_SUITE_P(
    Papers, DevModePaperTest,
    ::testing::Values(
        PaperCase{"A4ByLength", ByLength(2100, 2970, L"A4"), "A4", 595, 842},
        PaperCase{"LetterByLength", ByLength(2159, 2794, L"Letter"), "Letter", 612, 792},
        PaperCase{"B5ByLength", ByLength(1820, 2570, L"B5 (JIS)"), "B5 (JIS)", 516, 729},
        PaperCase{"A4ByCode", ByCode(DMPAPER_A4), "A4", 595, 842},
        PaperCase{"A3ByCode", ByCode(DMPAPER_A3), "A3", 842, 1191},
        PaperCase{"A5ByCode", ByCode(DMPAPER_A5), "A5", 420, 595},
        PaperCase{"B4ByCode", ByCode(DMPAPER_B4), "B4 (JIS)", 729, 1032},
        PaperCase{"B5ByCode", ByCode(DMPAPER_B5), "B5 (JIS)", 516, 729},
        PaperCase{"LetterByCode", ByCode(DMPAPER_LETTER), "Letter", 612, 792},
        PaperCase{"LegalByCode", ByCode(DMPAPER_LEGAL), "Legal", 612, 1008},
        // An envelope is no paper the table knows: the printer's own stays.
        PaperCase{"UnknownCode", ByCode(DMPAPER_ENV_10), "", 0, 0},
        PaperCase{"LengthsOverTheCode", LengthsOverTheCode(), "", 612, 792},
        PaperCase{"LengthsNotFlagged", LengthsNotFlagged(), "Letter", 612, 792},
        PaperCase{"ZeroLengths", ZeroLengths(), "B5 (JIS)", 516, 729},
        PaperCase{"FormNameOverTheCode", FormNameOverTheCode(), "A4 Transverse", 595, 842},
        PaperCase{"NothingSet", Mode(0), "", 0, 0}),
    test::ByName());

// A driver's DEVMODE from before the form name was added ends before it:
// a form name flag there names nothing, and what lies past dmSize is the
// driver's own data.
TEST(DevModeChoice, AShortDevModeHasNoFormName) {
  DEVMODEW mode = ByCode(DMPAPER_LETTER);
  mode.dmFields |= DM_FORMNAME;
  SetFormName(mode, L"A4");
  mode.dmSize = offsetof(DEVMODEW, dmFormName);
  const PrinterChoice choice = Described(mode);
  EXPECT_EQ(choice.paper_name, "Letter");
  EXPECT_EQ(choice.paper_width_pt, 612);
}

TEST(DevModeChoice, OrientationIsReadBothWaysAndLeftWhenNotSet) {
  DEVMODEW mode = Mode(DM_ORIENTATION);
  mode.dmOrientation = DMORIENT_LANDSCAPE;
  EXPECT_EQ(Described(mode).orientation, PageOrientation::kLandscape);

  PrinterChoice choice{.orientation = PageOrientation::kLandscape};
  mode.dmOrientation = DMORIENT_PORTRAIT;
  DescribeDevMode(mode, choice);
  EXPECT_EQ(choice.orientation, PageOrientation::kPortrait);

  choice.orientation = PageOrientation::kLandscape;
  mode.dmFields = 0;
  mode.dmOrientation = DMORIENT_PORTRAIT;
  DescribeDevMode(mode, choice);
  EXPECT_EQ(choice.orientation, PageOrientation::kLandscape);
}

// The bytes the dialog hands over, the driver's own part after the public
// one, kept whole.
TEST(DevModeChoice, AChoiceKeepsTheSettingsWithTheDriversPart) {
  constexpr WORD kExtra = 6;
  std::vector<uint8_t> bytes(sizeof(DEVMODEW) + kExtra + 4, 0xEE);
  DEVMODEW mode = ByLength(2100, 2970, L"A4");
  mode.dmDriverExtra = kExtra;
  std::memcpy(bytes.data(), &mode, sizeof(mode));
  for (WORD i = 0; i < kExtra; ++i) bytes[sizeof(DEVMODEW) + i] = static_cast<uint8_t>(i + 1);

  const PrinterChoice choice =
      ChoiceFromDevMode("ラベル printer", *reinterpret_cast<const DEVMODEW*>(bytes.data()));
  EXPECT_EQ(choice.device, "ラベル printer");
  EXPECT_EQ(choice.settings,
            std::vector<uint8_t>(bytes.begin(), bytes.begin() + sizeof(DEVMODEW) + kExtra));
  EXPECT_EQ(choice.paper_height_pt, 842);
  EXPECT_TRUE(HoldsDevMode(choice.settings));
}

TEST(DevModeChoice, SettingsHoldADevModeOnlyWhenItFits) {
  DEVMODEW mode = Mode(0);
  mode.dmDriverExtra = 8;
  const auto* start = reinterpret_cast<const uint8_t*>(&mode);
  std::vector<uint8_t> bytes(start, start + sizeof(mode));
  EXPECT_FALSE(HoldsDevMode(bytes)) << "the driver's 8 bytes are missing";
  bytes.resize(sizeof(mode) + 8);
  EXPECT_TRUE(HoldsDevMode(bytes));
  EXPECT_FALSE(HoldsDevMode({}));
  EXPECT_FALSE(HoldsDevMode(std::vector<uint8_t>(offsetof(DEVMODEW, dmFields), 0xFF)));
  mode = Mode(0);
  mode.dmSize = 0;
  EXPECT_FALSE(HoldsDevMode(std::vector<uint8_t>(start, start + sizeof(mode))));
}

// The other way: a choice's paper into the printer's default settings,
// here a driver's A4 by both its code and its lengths.
DEVMODEW DriverDefaults() {
  DEVMODEW mode =
      Mode(DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH | DM_FORMNAME | DM_ORIENTATION);
  mode.dmPaperSize = DMPAPER_A4;
  mode.dmPaperWidth = 2100;
  mode.dmPaperLength = 2970;
  SetFormName(mode, L"A4");
  mode.dmOrientation = DMORIENT_PORTRAIT;
  return mode;
}

struct ApplyCase {
  std::string name;
  PrinterChoice choice;
  short code;
  std::wstring form;   // empty: no form name set
  short width_tenths;  // 0: no lengths set
  short length_tenths;
  friend void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }
};

class ApplyChoiceTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyChoiceTest, WritesThePaperThatReadsBackAsTheChoice) {
  const ApplyCase& c = GetParam();
  DEVMODEW mode = DriverDefaults();
  ApplyChoiceToDevMode(c.choice, mode);
  EXPECT_EQ(mode.dmPaperSize, c.code);
  EXPECT_TRUE(mode.dmFields & DM_PAPERSIZE);
  if (c.form.empty()) {
    EXPECT_FALSE(mode.dmFields & DM_FORMNAME);
  } else {
    EXPECT_TRUE(mode.dmFields & DM_FORMNAME);
    EXPECT_EQ(std::wstring(mode.dmFormName), c.form);
  }
  if (c.width_tenths == 0) {
    EXPECT_FALSE(mode.dmFields & (DM_PAPERWIDTH | DM_PAPERLENGTH));
  } else {
    EXPECT_EQ(mode.dmFields & (DM_PAPERWIDTH | DM_PAPERLENGTH), DM_PAPERWIDTH | DM_PAPERLENGTH);
    EXPECT_EQ(mode.dmPaperWidth, c.width_tenths);
    EXPECT_EQ(mode.dmPaperLength, c.length_tenths);
  }
  PrinterChoice back{.paper_name = c.choice.paper_name};
  DescribeDevMode(mode, back);
  EXPECT_EQ(back.paper_name, c.choice.paper_name);
  EXPECT_EQ(back.paper_width_pt, c.choice.paper_width_pt);
  EXPECT_EQ(back.paper_height_pt, c.choice.paper_height_pt);
}

PrinterChoice Paper(std::string name, int32_t width_pt, int32_t height_pt) {
  return PrinterChoice{
      .paper_name = std::move(name), .paper_width_pt = width_pt, .paper_height_pt = height_pt};
}

// A known paper goes by its code alone, since lengths left set would
// override it; any other size by its lengths, to the nearest tenth of a
// millimetre (300 pt is 105.83 mm, 400 pt 141.11 mm).
INSTANTIATE_TEST_SUITE_P(
    Papers, ApplyChoiceTest,
    ::testing::Values(
        ApplyCase{"A4", Paper("A4", 595, 842), DMPAPER_A4, L"A4", 0, 0},
        ApplyCase{"Letter", Paper("Letter", 612, 792), DMPAPER_LETTER, L"Letter", 0, 0},
        ApplyCase{"B5", Paper("B5 (JIS)", 516, 729), DMPAPER_B5, L"B5 (JIS)", 0, 0},
        ApplyCase{"Legal", Paper("Legal", 612, 1008), DMPAPER_LEGAL, L"Legal", 0, 0},
        ApplyCase{"OtherSize", Paper("Custom 300 x 400", 300, 400), DMPAPER_USER, L"", 1058, 1411}),
    test::ByName());

TEST(ApplyChoice, AChoiceWithoutAPaperLeavesTheDefaults) {
  DEVMODEW mode = DriverDefaults();
  ApplyChoiceToDevMode(PrinterChoice{.paper_name = "Letter"}, mode);
  const PrinterChoice choice = Described(mode);
  EXPECT_EQ(mode.dmFields, DriverDefaults().dmFields);
  EXPECT_EQ(mode.dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(choice.paper_name, "A4");
  EXPECT_EQ(choice.paper_height_pt, 842);
}

TEST(ApplyChoice, APaperTooLongForTheLengthsLeavesTheDefaults) {
  DEVMODEW mode = DriverDefaults();
  // 9289 pt is 3277.0 mm, past a short's 3276.7.
  ApplyChoiceToDevMode(Paper("", 612, 9289), mode);
  EXPECT_EQ(mode.dmPaperSize, DMPAPER_A4);
  EXPECT_EQ(mode.dmPaperLength, 2970);
}

TEST(ApplyChoice, WritesTheOrientationBothWays) {
  DEVMODEW mode = DriverDefaults();
  ApplyChoiceToDevMode(PrinterChoice{.orientation = PageOrientation::kLandscape}, mode);
  EXPECT_EQ(mode.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(Described(mode).orientation, PageOrientation::kLandscape);

  ApplyChoiceToDevMode(PrinterChoice{.orientation = PageOrientation::kPortrait}, mode);
  EXPECT_EQ(mode.dmOrientation, DMORIENT_PORTRAIT);

  mode.dmFields &= ~DM_ORIENTATION;
  ApplyChoiceToDevMode(PrinterChoice{.orientation = PageOrientation::kLandscape}, mode);
  EXPECT_TRUE(mode.dmFields & DM_ORIENTATION);
  EXPECT_EQ(Described(mode).orientation, PageOrientation::kLandscape);
}

}  // namespace
}  // namespace quorrin
