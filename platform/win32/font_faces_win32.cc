#include "platform/win32/font_faces_win32.h"

#include <cwchar>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace quorrin {
namespace {

// The Windows faces' names in the other language, as English and Japanese
// systems list them.
constexpr struct {
  const wchar_t* japanese;
  const wchar_t* english;
} kTwins[] = {
    {L"ＭＳ Ｐゴシック", L"MS PGothic"},
    {L"ＭＳ ゴシック", L"MS Gothic"},
};

// Japanese Gothic faces that stand in, best first: the ones Windows ships,
// then the free ones of other systems (IPA and Noto on Linux under Wine).
constexpr const wchar_t* kProportionalStandIns[] = {
    L"MS PGothic", L"MS UI Gothic", L"Yu Gothic UI",     L"Meiryo UI",
    L"Meiryo",     L"IPAPGothic",   L"Noto Sans CJK JP", L"VL PGothic",
};
constexpr const wchar_t* kFixedStandIns[] = {
    L"MS Gothic", L"BIZ UDGothic", L"IPAGothic", L"Noto Sans Mono CJK JP", L"VL Gothic",
};

struct Face {
  std::wstring name;
  bool fixed_pitch = false;
};

int CALLBACK CollectFace(const LOGFONTW* font, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                         LPARAM faces) {
  // "@" marks the vertical-writing copy of a face.
  if (font->lfFaceName[0] != L'@') {
    reinterpret_cast<std::vector<Face>*>(faces)->push_back(
        {font->lfFaceName, (font->lfPitchAndFamily & 0x3) == FIXED_PITCH});
  }
  return 1;
}

// The faces of `charset`, or only those named `name` when it is given.
std::vector<Face> Faces(BYTE charset, const wchar_t* name = L"") {
  std::vector<Face> faces;
  LOGFONTW query{};
  query.lfCharSet = charset;
  wcsncpy(query.lfFaceName, name, LF_FACESIZE - 1);
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &query, CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
  ReleaseDC(nullptr, screen);
  return faces;
}

bool Contains(std::wstring_view text, std::wstring_view part) {
  return text.find(part) != std::wstring_view::npos;
}

std::wstring StandIn(const std::wstring& asked, BYTE charset) {
  const std::vector<Face> faces = Faces(charset);
  // The Windows names say which pitch: "Ｐ" marks the proportional face.
  const bool fixed = !(Contains(asked, L"Ｐ") || Contains(asked, L"PGothic"));
  const auto has = [&](const wchar_t* name) {
    for (const Face& face : faces) {
      if (face.name == name) return true;
    }
    return false;
  };
  for (const wchar_t* name :
       fixed ? std::vector<const wchar_t*>(std::begin(kFixedStandIns), std::end(kFixedStandIns))
             : std::vector<const wchar_t*>(std::begin(kProportionalStandIns),
                                           std::end(kProportionalStandIns))) {
    if (has(name)) return name;
  }
  // Any other Gothic face of that pitch, then any face of the character set.
  for (const Face& face : faces) {
    if (face.fixed_pitch == fixed &&
        (Contains(face.name, L"Gothic") || Contains(face.name, L"ゴシック"))) {
      return face.name;
    }
  }
  for (const Face& face : faces) {
    if (face.fixed_pitch == fixed) return face.name;
  }
  return faces.empty() ? asked : faces.front().name;
}

bool Installed(const std::wstring& name, BYTE charset) {
  if (!Faces(charset, name.c_str()).empty()) return true;
  for (const auto& twin : kTwins) {
    if (name == twin.japanese && !Faces(charset, twin.english).empty()) return true;
    if (name == twin.english && !Faces(charset, twin.japanese).empty()) return true;
  }
  return false;
}

}  // namespace

std::wstring InstalledFace(std::wstring_view asked_view, BYTE charset) {
  static auto* const found = new std::map<std::pair<std::wstring, BYTE>, std::wstring>();
  const std::wstring asked(asked_view);
  const auto key = std::make_pair(asked, charset);
  if (auto it = found->find(key); it != found->end()) return it->second;
  const std::wstring face = Installed(asked, charset) ? asked : StandIn(asked, charset);
  found->emplace(key, face);
  return face;
}

}  // namespace quorrin
