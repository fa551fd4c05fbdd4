#include "cli/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

}  // namespace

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
    if (!temp_path_.empty()) {
      ::close(fd_);
      ::unlink(temp_path_.c_str());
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
    if (hold_fd_ >= 0 || !temp_path_.empty()) {
      if (::ftruncate(Target(), committed_size_) == 0) ::lseek(Target(), committed_size_, SEEK_SET);
    }
    written_ = committed_size_;
  }

  // Completes the output: `keep` puts a file in place, otherwise it is
  // dropped. A stream is flushed and, if this opened it, closed.
  void Finish(bool keep) {
    if (keep) Flush();
    if (temp_path_.empty()) {
      const int fd = std::exchange(fd_, -1);
      if (fd > STDERR_FILENO && ::close(fd) != 0 && keep) Fail(name_, errno);
      return;
    }
    if (!keep) return;  // the destructor removes the temporary file
    if (::fchmod(fd_, mode_) != 0 || ::fsync(fd_) != 0) Fail(name_, errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) Fail(name_, errno);
    if (::rename(temp_path_.c_str(), final_path_.c_str()) != 0) Fail(name_, errno);
    temp_path_.clear();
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

  void OpenBeside(const std::string& path) {
    final_path_ = path;
    struct stat info;
    if (::stat(path.c_str(), &info) == 0) {
      mode_ = info.st_mode & 07777;
      // A link to a file: the file gets the new contents, the link stays.
      if (char* real = ::realpath(path.c_str(), nullptr)) {
        final_path_ = real;
        std::free(real);
      }
    } else {
      mode_ = NewFileMode();
    }
    std::string temp = final_path_ + ".XXXXXX";
    fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd_ < 0) Fail(name_, errno);
    temp_path_ = std::move(temp);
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

  void CopyHeldPiece() {
    if (::lseek(hold_fd_, 0, SEEK_SET) != 0) Fail(name_, errno);
    std::string chunk(kBufferBytes, '\0');
    for (;;) {
      const ssize_t got = ::read(hold_fd_, chunk.data(), chunk.size());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) Fail(name_, errno);
      if (got == 0) break;
      const int error = WriteAll(fd_, std::string_view(chunk.data(), static_cast<size_t>(got)));
      if (error != 0) Fail(name_, error);
    }
    if (::ftruncate(hold_fd_, 0) != 0 || ::lseek(hold_fd_, 0, SEEK_SET) != 0) Fail(name_, errno);
    written_ = committed_size_ = 0;
  }

  std::string name_;
  int fd_ = -1;            // the stream, or the temporary file beside the target
  int hold_fd_ = -1;       // a stream's uncommitted piece, when pieces are held
  std::string temp_path_;  // empty for a stream
  std::string final_path_;
  mode_t mode_ = 0;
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
