// The one wording for a file that cannot be written.
#ifndef QUORRIN_PLATFORM_QT_WRITE_ERROR_H_
#define QUORRIN_PLATFORM_QT_WRITE_ERROR_H_

#include <QString>
#include <string>

#include "platform/errors.h"

namespace quorrin {

// "cannot write PATH: REASON", REASON as Qt words it.
inline Error WriteError(const std::string& path, const QString& reason) {
  return Error("cannot write " + path + ": " + reason.toStdString());
}

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_WRITE_ERROR_H_
