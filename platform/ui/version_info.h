// The version record a program carries: what the system shows as the
// program's properties.
#ifndef QUORRIN_PLATFORM_UI_VERSION_INFO_H_
#define QUORRIN_PLATFORM_UI_VERSION_INFO_H_

#include <cstdint>
#include <string_view>

namespace quorrin {

struct VersionInfo {
  uint16_t language = 0;   // 0x0411 is Japanese
  uint16_t code_page = 0;  // 932 is Shift_JIS
  std::string_view file_version;
  std::string_view product_version;
  std::string_view product_name;
  std::string_view company_name;
  std::string_view file_description;
  std::string_view internal_name;
  std::string_view legal_trademarks;
  std::string_view original_filename;
  std::string_view comments;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_UI_VERSION_INFO_H_
