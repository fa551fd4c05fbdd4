// The few POSIX file calls that the output target uses and mingw-w64's C
// runtime lacks or does differently, for the Windows sheet tool. Included
// last, after every system header, since it renames rename().
#ifndef QUORRIN_CLI_POSIX_FILES_WIN32_H_
#define QUORRIN_CLI_POSIX_FILES_WIN32_H_

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <random>

// Windows has no controlling terminals; its handles are not inherited
// unless asked for.
#ifndef O_NOCTTY
#define O_NOCTTY 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC _O_NOINHERIT
#endif
#ifndef S_ISLNK
#define S_ISLNK(mode) false
#endif

namespace quorrin::cli::posix_files {

// A file's permissions cannot be set through its descriptor; the new file
// has the default ones.
inline int fchmod(int, int) { return 0; }

inline int fsync(int fd) { return _commit(fd); }

// Files have no owner or group that a program sees: every file is the
// user's own, and replacing one by renaming keeps what it was.
inline int geteuid() { return 0; }
inline int getegid() { return 0; }
inline int fchown(int, int, int) { return 0; }

// Symbolic links are not followed on Windows: a path names the file itself.
inline int lstat(const char* path, struct stat* info) { return ::stat(path, info); }
inline int readlink(const char*, char*, size_t) {
  errno = EINVAL;
  return -1;
}

// Replaces the trailing XXXXXX and creates the file, which must not exist.
inline int mkostemp(char* name, int flags) {
  const size_t length = std::strlen(name);
  if (length < 6) {
    errno = EINVAL;
    return -1;
  }
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  for (int attempt = 0; attempt < 100; ++attempt) {
    for (size_t i = length - 6; i < length; ++i) name[i] = kLetters[device() % 36];
    const int fd =
        _open(name, _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY | flags, _S_IREAD | _S_IWRITE);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// POSIX rename replaces what the new name held; the C runtime's refuses.
inline int rename(const char* from, const char* to) {
  if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
  return -1;
}

}  // namespace quorrin::cli::posix_files

using quorrin::cli::posix_files::fchmod;
using quorrin::cli::posix_files::fchown;
using quorrin::cli::posix_files::fsync;
using quorrin::cli::posix_files::getegid;
using quorrin::cli::posix_files::geteuid;
using quorrin::cli::posix_files::lstat;
using quorrin::cli::posix_files::mkostemp;
using quorrin::cli::posix_files::readlink;
#define rename quorrin::cli::posix_files::rename

#endif  // QUORRIN_CLI_POSIX_FILES_WIN32_H_
