// Icons from embedded image files.
#ifndef QUORRIN_PLATFORM_QT_UI_ICON_H_
#define QUORRIN_PLATFORM_QT_UI_ICON_H_

#include <QIcon>
#include <string_view>
#include <vector>

namespace quorrin {

// One pixmap a file, so the toolkit picks the size it needs. Files that are
// not embedded or not images are skipped.
QIcon MakeIcon(const std::vector<std::string_view>& files);

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_UI_ICON_H_
