/*
 * Builds an icon from embedded image files. Each file that is found and decodes becomes one
 * pixmap; missing or undecodable files are skipped.
 */
#include "platform/qt/ui/icon.h"

#include <QPixmap>

#include "assets/embedded_files.h"

namespace quorrin {

QIcon MakeIcon(const std::vector<std::string_view>& files) {
  QIcon icon;
  for (std::string_view file : files) {
    const std::span<const uint8_t> bytes = FindEmbeddedFile(file);
    QPixmap pixmap;
    if (!bytes.empty() && pixmap.loadFromData(bytes.data(), static_cast<uint>(bytes.size()))) {
      icon.addPixmap(pixmap);
    }
  }
  return icon;
}

}  // namespace quorrin
