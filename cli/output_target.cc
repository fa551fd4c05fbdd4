#include "cli/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/errors.h"
#include "platform/messages.h"

#ifdef _WIN32
#include "cli/posix_files_win32.h"  // last: it stands in for POSIX calls
#endif

namespace quorrin::cli {
namespace {

// Small writes (the PDF engine makes many) are gathered up to this.
constexpr size_t kBufferBytes = 64 << 10;

[[noreturn]] void Fail(const std::string& name, int error) {
  throw Error(messages::CannotWrite(name, std::strerror(error)));
}

// 0 or the errno of the write that failed.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (done == 0) return EIO;
    bytes.remove_prefix(static_cast<size_t>(done));
  }
  return 0;
}

std::string DisplayName(const std::string& path) {
  return path == kStandardOutput ? std::string("standard output") : path;
}

bool IsStreamPath(const std::string& path) {
  struct stat info;
  if (path == kStandardOutput) return true;
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

#ifdef _WIN32
constexpr char kSeparators[] = "/\\";
#else
constexpr char kSeparators[] = "/";
#endif

// The file that a chain of symbolic links ends at, whether it exists or
// not: where the shell's > would write. 40 links, as the kernel allows.
std::string FollowLinks(const std::string& name, const std::string& path) {
  std::string file = path;
  for (int links = 0;; ++links) {
    struct stat info;
    if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return file;
    if (links == 40) Fail(name, ELOOP);
    std::string target(static_cast<size_t>(info.st_size) + 1, '\0');
    const ssize_t length = ::readlink(file.c_str(), target.data(), target.size());
    if (length < 0) Fail(name, errno);
    // A link that grew since lstat is read again.
    if (static_cast<size_t>(length) == target.size()) continue;
    target.resize(static_cast<size_t>(length));
    if (target.front() == '/') {
      file = target;
    } else {
      const size_t slash = file.find_last_of(kSeparators);
      file = (slash == std::string::npos ? std::string() : file.substr(0, slash + 1)) + target;
    }
  }
}

// Names in a folder are at most 255 bytes on every file system the tool
// writes to; the temporary name's 7 added bytes come off the file's own
// name when it is that long, at a whole UTF-8 character.
constexpr size_t kNameMax = 255;
constexpr char kTemporarySuffix[] = ".XXXXXX";

std::string TemporaryPattern(const std::string& path) {
  const size_t slash = path.find_last_of(kSeparators);
  const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  std::string pattern = path;
  const size_t longest = kNameMax - (sizeof(kTemporarySuffix) - 1);
  if (pattern.size() - name_start > longest) {
    pattern.resize(name_start + longest);
    auto continuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    while (pattern.size() > name_start && continuation(pattern.back())) pattern.pop_back();
    if (pattern.size() > name_start && static_cast<unsigned char>(pattern.back()) >= 0xC0) {
      pattern.pop_back();
    }
  }
  return pattern + kTemporarySuffix;
}

// The temporary files that exist now, for the signal handler to remove.
// A slot's path is written before it is marked in use, and it is marked
// free only once its file is renamed or removed, so the handler never reads
// half a path and at worst removes a name that is already gone.
constexpr int kTemporarySlots = 4;
constexpr size_t kTemporaryPathBytes = 4096;
struct TemporarySlot {
  std::atomic<bool> in_use{false};
  char path[kTemporaryPathBytes];
};
TemporarySlot temporary_slots[kTemporarySlots];
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads the flags");

// The slot now holding `path`, or null when all are taken or the path is
// too long: the file is then only left behind by a signal.
TemporarySlot* NoteTemporary(const std::string& path) {
  if (path.size() >= kTemporaryPathBytes) return nullptr;
  for (TemporarySlot& slot : temporary_slots) {
    if (slot.in_use.load()) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.in_use.store(true);
    return &slot;
  }
  return nullptr;
}

void ForgetTemporary(TemporarySlot*& slot) {
  if (slot != nullptr) slot->in_use.store(false);
  slot = nullptr;
}

// Only async-signal-safe calls: unlink, signal and raise.
extern "C" void RemoveTemporariesAndDie(int signal_number) {
  for (TemporarySlot& slot : temporary_slots) {
    if (slot.in_use.load()) ::unlink(slot.path);
  }
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Holds SIGINT, SIGTERM and SIGHUP back while it lives: a file being
// written in place is either left as it was or given all of its new
// contents, and a signal that came meanwhile ends the tool afterwards.
class SignalsHeld {
 public:
  SignalsHeld() {
#ifndef _WIN32
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&held, signal_number);
    ::sigprocmask(SIG_BLOCK, &held, &before_);
#endif
  }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
#ifndef _WIN32
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
#endif
};

}  // namespace

void RemoveTemporaryFilesOnSignals() {
#ifdef _WIN32
  for (const int signal_number : {SIGINT, SIGTERM}) {
    if (std::signal(signal_number, RemoveTemporariesAndDie) == SIG_IGN) {
      std::signal(signal_number, SIG_IGN);
    }
  }
#else
  struct sigaction action {};
  action.sa_handler = RemoveTemporariesAndDie;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP})
    sigaddset(&action.sa_mask, signal_number);
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before {};
    // A signal ignored from the start (nohup, a background job's SIGINT)
    // stays ignored.
    if (::sigaction(signal_number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(signal_number, &action, nullptr);
  }
#endif
}

// One file or stream that pieces are written to, opened by the rules in the
// header.
class OutputTarget::File {
 public:
  File(const std::string& path, bool hold) : name_(DisplayName(path)) {
    if (IsStreamPath(path)) {
      OpenStream(path, hold);
    } else {
      OpenBeside(path);
    }
  }

  File(const File&) = delete;
  File& operator=(const File&) = delete;

  ~File() {
    if (hold_fd_ >= 0) ::close(hold_fd_);
    if (keep_fd_ >= 0) ::close(keep_fd_);
    if (temporary_) {
      ::close(fd_);
      if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
      ForgetTemporary(slot_);
    } else if (fd_ > STDERR_FILENO) {
      ::close(fd_);
    }
  }

  const std::string& name() const { return name_; }

  void Write(std::string_view bytes) {
    buffer_.append(bytes);
    if (buffer_.size() >= kBufferBytes) Flush();
  }

  void Commit() {
    Flush();
    if (hold_fd_ >= 0) {
      CopyHeldPiece();
    } else {
      committed_size_ = written_;
    }
  }

  void Rollback() noexcept {
    buffer_.clear();
    // Also after a write that failed part-way, which counted nothing. On a
    // stream there is nothing to take back.
    if (hold_fd_ >= 0 || temporary_) {
      if (::ftruncate(Target(), committed_size_) == 0) ::lseek(Target(), committed_size_, SEEK_SET);
    }
    written_ = committed_size_;
  }

  // Completes the output: `keep` puts a file in place, otherwise it is
  // dropped. A stream is flushed and, if this opened it, closed.
  void Finish(bool keep) {
    if (keep) Flush();
    if (!temporary_) {
      const int fd = std::exchange(fd_, -1);
      if (fd > STDERR_FILENO && ::close(fd) != 0 && keep) Fail(name_, errno);
      return;
    }
    if (!keep) return;  // the destructor removes the temporary file
    if (keep_fd_ >= 0) {
      CopyIntoTheFile();
      return;  // the destructor removes the temporary file
    }
    if (::fchmod(fd_, mode_) != 0 || ::fsync(fd_) != 0) Fail(name_, errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) Fail(name_, errno);
    if (::rename(temp_path_.c_str(), final_path_.c_str()) != 0) Fail(name_, errno);
    temp_path_.clear();
    ForgetTemporary(slot_);
    temporary_ = false;
  }

 private:
  void OpenStream(const std::string& path, bool hold) {
    if (path == kStandardOutput) {
      fd_ = STDOUT_FILENO;
    } else {
      fd_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
      if (fd_ < 0) Fail(name_, errno);
    }
    if (hold) {
      std::FILE* held = std::tmpfile();
      if (held == nullptr) Fail(name_, errno);
      hold_fd_ = ::dup(::fileno(held));
      const int error = errno;
      std::fclose(held);
      if (hold_fd_ < 0) Fail(name_, error);
    }
  }

  // The contents wait in a temporary file beside the target and are
  // renamed into place, which takes no more room than the new file and is
  // seen by readers all at once; a file that exists keeps its mode and its
  // group. A file that is not only the tool's user's (another owner, or
  // other names as hard links), or whose group cannot be kept, gets the
  // new contents in place instead, so that it stays what it was, as does a
  // writable file in a folder that takes no new name. A file that exists is
  // opened for writing first, so that one the user may not write is refused
  // with the system's reason, as the shell's > refuses it.
  void OpenBeside(const std::string& path) {
    final_path_ = FollowLinks(name_, path);
    struct stat info;
    const bool exists = ::stat(final_path_.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) Fail(name_, errno);
    bool replace = true;
    if (exists) {
      keep_fd_ = ::open(final_path_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
      if (keep_fd_ < 0) Fail(name_, errno);
      mode_ = info.st_mode & 07777;
      replace = info.st_nlink == 1 && info.st_uid == ::geteuid();
    } else {
      mode_ = NewFileMode();
    }
    std::string temp = TemporaryPattern(final_path_);
    fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd_ >= 0) {
      temp_path_ = std::move(temp);
      slot_ = NoteTemporary(temp_path_);
      if (exists && replace && info.st_gid != ::getegid() && ::fchown(fd_, -1, info.st_gid) != 0) {
        replace = false;
      }
    } else if (exists && (errno == EACCES || errno == EPERM || errno == EROFS)) {
      // The contents wait in an unnamed file of the system's temporary
      // folder instead.
      fd_ = UnnamedFile();
      replace = false;
    } else {
      Fail(name_, errno);
    }
    temporary_ = true;
    if (replace && keep_fd_ >= 0) ::close(std::exchange(keep_fd_, -1));
  }

  int UnnamedFile() {
    std::FILE* file = std::tmpfile();
    if (file == nullptr) Fail(name_, errno);
    const int fd = ::dup(::fileno(file));
    const int error = errno;
    std::fclose(file);
    if (fd < 0) Fail(name_, error);
    return fd;
  }

  // Writes the temporary file's committed bytes over the file's own. The
  // room for them is taken first where the system can, so that a full disk
  // fails before the old contents are touched; then the file is cut to the
  // new length.
  void CopyIntoTheFile() {
    const off_t size = committed_size_;
#ifdef __linux__
    if (size > 0 && ::fallocate(keep_fd_, 0, 0, size) != 0 &&
        (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
      Fail(name_, errno);
    }
#endif
    if (::lseek(fd_, 0, SEEK_SET) != 0 || ::lseek(keep_fd_, 0, SEEK_SET) != 0) Fail(name_, errno);
    const SignalsHeld held;
    CopyAll(fd_, keep_fd_);
    if (::ftruncate(keep_fd_, size) != 0 || ::fsync(keep_fd_) != 0) Fail(name_, errno);
    if (::close(std::exchange(keep_fd_, -1)) != 0) Fail(name_, errno);
  }

  int Target() const { return hold_fd_ >= 0 ? hold_fd_ : fd_; }

  void Flush() {
    if (buffer_.empty()) return;
    const int error = WriteAll(Target(), buffer_);
    if (error != 0) {
      buffer_.clear();
      Fail(name_, error);
    }
    written_ += static_cast<off_t>(buffer_.size());
    buffer_.clear();
  }

  // Copies from `from`'s offset to its end onto `to`'s offset.
  void CopyAll(int from, int to) {
    std::string chunk(kBufferBytes, '\0');
    for (;;) {
      const ssize_t got = ::read(from, chunk.data(), chunk.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) Fail(name_, errno);
      if (got == 0) break;
      const int error = WriteAll(to, std::string_view(chunk.data(), static_cast<size_t>(got)));
      if (error != 0) Fail(name_, error);
    }
  }

  void CopyHeldPiece() {
    if (::lseek(hold_fd_, 0, SEEK_SET) != 0) Fail(name_, errno);
    CopyAll(hold_fd_, fd_);
    if (::ftruncate(hold_fd_, 0) != 0 || ::lseek(hold_fd_, 0, SEEK_SET) != 0) Fail(name_, errno);
    written_ = committed_size_ = 0;
  }

  std::string name_;
  int fd_ = -1;             // the stream, or the temporary file
  int hold_fd_ = -1;        // a stream's uncommitted piece, when pieces are held
  int keep_fd_ = -1;        // the file that exists, when written in place
  bool temporary_ = false;  // fd_ is a temporary file, not a stream
  std::string temp_path_;   // empty for a stream or an unnamed temporary file
  TemporarySlot* slot_ = nullptr;
  std::string final_path_;    // the path with its links followed
  mode_t mode_ = 0;           // of a new file
  std::string buffer_;        // not written yet
  off_t written_ = 0;         // to the temporary or hold file
  off_t committed_size_ = 0;  // of that, what committed pieces wrote
};

OutputTarget::OutputTarget(std::string path, Layout layout, Hold hold, PieceNames names)
    : path_(std::move(path)),
      name_(DisplayName(path_)),
      layout_(layout),
      hold_(hold),
      names_(std::move(names)),
      stream_(IsStreamPath(path_)) {}

OutputTarget::~OutputTarget() = default;

bool OutputTarget::IsStream() const { return stream_; }

std::string OutputTarget::FirstName() const { return DisplayName(path_); }

OutputTarget::File& OutputTarget::Current() {
  if (!file_) {
    const bool own_file = layout_ == Layout::kFilePerPiece && !stream_;
    file_ = std::make_unique<File>(own_file ? names_(path_, committed_ + 1) : path_,
                                   hold_ == Hold::kWholePieces);
    name_ = file_->name();
  }
  return *file_;
}

void OutputTarget::Write(std::string_view bytes) {
  try {
    Current().Write(bytes);
  } catch (const Error&) {
    Rollback();
    throw;
  }
}

void OutputTarget::Commit() {
  try {
    File& file = Current();
    file.Commit();
    if (layout_ == Layout::kFilePerPiece && !stream_) {
      file.Finish(true);
      file_.reset();
    }
  } catch (const Error&) {
    Rollback();
    throw;
  }
  ++committed_;
  if (!file_) name_ = DisplayName(names_(path_, committed_ + 1));
}

void OutputTarget::Rollback() noexcept {
  if (!file_) return;
  if (layout_ == Layout::kFilePerPiece && !stream_) {
    file_.reset();  // takes its temporary file with it
  } else {
    file_->Rollback();
  }
}

void OutputTarget::Close() {
  Rollback();
  if (!file_) return;
  const std::unique_ptr<File> file = std::move(file_);
  file->Finish(committed_ > 0);
}

namespace {

std::string BeforeExtension(const std::string& path, const std::string& suffix) {
  const size_t slash = path.find_last_of('/');
  const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.find_last_of('.');
  // A dot that starts the name (".png") or sits in a folder is no extension.
  if (dot == std::string::npos || dot <= name_start) dot = path.size();
  std::string result = path.substr(0, dot);
  result.append(suffix).append(path, dot);
  return result;
}

}  // namespace

std::string NumberedPagePath(const std::string& path, int page) {
  if (page <= 1) return path;
  std::string suffix = "-";
  suffix.append(std::to_string(page));
  return BeforeExtension(path, suffix);
}

std::string AnswerKeyPath(const std::string& sheet_path) {
  return BeforeExtension(sheet_path, "-answers");
}

}  // namespace quorrin::cli
