// One page's PDF handed to a CUPS queue as a job that prints only while
// someone still waits for it.
#ifndef QUORRIN_PLATFORM_QT_CUPS_JOB_H_
#define QUORRIN_PLATFORM_QT_CUPS_JOB_H_

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace quorrin {

// libcups cannot be interrupted, so a hand-over whose deadline passed goes
// on, on its thread, until the server answers (print_service.h). Were the
// job created and sent plainly, a server that resumes later would print a
// sheet the user was told had failed, and the user, printing again, would
// get two. So the job is created held: the document goes over while
// nothing can print it, and only a release, sent while its caller still
// waits, lets it print. Once the caller has given up, the job is cancelled
// as soon as the server answers instead.
//
// Shared between the waiting thread and the hand-over's thread (held in a
// shared_ptr by both): the waiting thread calls GiveUp(), the other Submit().
class CupsJob {
 public:
  using Options = std::vector<std::pair<std::string, std::string>>;

  // A job for `queue` with `options` as CUPS takes them ("media" "A4").
  // The document is still to be written into file(), a fresh empty file
  // that the job removes when it goes. Throws PrinterError when the file
  // cannot be made.
  CupsJob(std::string queue, Options options);
  CupsJob(const CupsJob&) = delete;
  CupsJob& operator=(const CupsJob&) = delete;
  ~CupsJob();

  const std::string& file() const { return file_; }

  // Creates the job held, with an empty title, sends file() as its one PDF
  // document and releases it. When GiveUp() came first, cancels the job
  // instead as soon as it exists (or creates none). Throws PrinterError in
  // CUPS's words when the service refuses any of it, after
  // "選択したプリンタは有効ではありません: " when the queue or the job is no
  // longer there. Blocks on the print service; meant for inside
  // CallPrintService.
  void Submit();

  // What happens to the sheet once its caller stops waiting.
  enum class Fate {
    kPrinted,     // released before the caller gave up: it prints
    kFailed,      // the service refused it: nothing prints
    kNotPrinted,  // not yet released: it is cancelled, nothing prints
    kMayPrint,    // the release was on its way: the service may act on it
  };
  // Called once by the waiting thread when it stops waiting, whatever the
  // reason; from then on Submit() releases nothing.
  Fate GiveUp();

 private:
  enum class Stage { kCreating, kHeld, kReleasing, kPrinted, kFailed };

  // Moves to `next` unless the caller has given up; gives whether it did.
  bool Advance(Stage next);
  void Fail();
  void Cancel(int job_id) const;

  const std::string queue_;
  const Options options_;
  std::string file_;

  std::mutex mutex_;
  Stage stage_ = Stage::kCreating;
  bool given_up_ = false;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_CUPS_JOB_H_
