// The program's icon: the embedded PNGs, one a size.
#ifndef QUORRIN_APP_PROGRAM_ICON_H_
#define QUORRIN_APP_PROGRAM_ICON_H_

#include <string_view>
#include <vector>

namespace quorrin {

inline std::vector<std::string_view> ProgramIconFiles() {
  return {"quorrin-16.png", "quorrin-32.png", "quorrin-48.png", "quorrin-256.png"};
}

}  // namespace quorrin

#endif  // QUORRIN_APP_PROGRAM_ICON_H_
