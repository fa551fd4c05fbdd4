// The program's version record.
#ifndef QUORRIN_APP_VERSION_INFO_H_
#define QUORRIN_APP_VERSION_INFO_H_

#include "generated/version.h"
#include "platform/ui/version_info.h"

namespace quorrin {

// Both the file version and the product version come from QUORRIN_VERSION, so they cannot differ.
// The product name matches the title that SetUpProgram gives the application, and the other text
// fields are left blank.
inline constexpr VersionInfo kVersionInfo{
    .language = 0x0411,
    .code_page = 932,
    .file_version = QUORRIN_VERSION,
    .product_version = QUORRIN_VERSION,
    .product_name = "Quorrin",
    .company_name = "",
    .file_description = "",
    .internal_name = "",
    .legal_trademarks = "",
    .original_filename = "",
    .comments = "",
};

}  // namespace quorrin

#endif  // QUORRIN_APP_VERSION_INFO_H_
