#include "platform/qt/cups_job.h"

#include <cups/cups.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/errors.h"
#include "platform/messages.h"

namespace quorrin {
namespace {

// CUPS's words for its last refusal on this thread. A queue deleted while
// the sheet is handed over is the printer that is no longer valid, said as
// the window says it, with CUPS's words after: CUPS no longer finds the job
// the queue had taken ("Job #73 does not exist."), or, asked for a new job,
// fails inside because its list of queues lacks the queue.
[[noreturn]] void ThrowCupsRefusal(const std::string& queue) {
  const ipp_status_t status = cupsLastError();
  const char* text = cupsLastErrorString();
  const std::string reason = text != nullptr && *text != '\0' ? text : ippErrorString(status);
  bool gone = status == IPP_STATUS_ERROR_NOT_FOUND;
  if (status == IPP_STATUS_ERROR_INTERNAL) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    gone = dest == nullptr;
    cupsFreeDests(dest == nullptr ? 0 : 1, dest);
  }
  if (gone) throw PrinterError(std::string(messages::kPrinterNotValid) + ": " + reason);
  throw PrinterError(reason);
}

bool Refused() { return cupsLastError() > IPP_STATUS_OK_CONFLICTING; }

// The document: read and sent in pieces of 64 KiB, as lp does.
void SendDocument(const std::string& queue, int job_id, const std::string& file) {
  const std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
  if (!in) throw PrinterError(messages::JobFileFailure(std::strerror(errno), file));
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job_id, nullptr, CUPS_FORMAT_PDF,
                        /*last_document=*/1) != HTTP_STATUS_CONTINUE) {
    ThrowCupsRefusal(queue);
  }
  char buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0;) {
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, buffer, n) != HTTP_STATUS_CONTINUE) {
      cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
      ThrowCupsRefusal(queue);
    }
  }
  if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) > IPP_STATUS_OK_CONFLICTING) {
    ThrowCupsRefusal(queue);
  }
}

void ReleaseJob(const std::string& queue, int job_id) {
  ipp_t* request = ippNewRequest(IPP_OP_RELEASE_JOB);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/jobs/%d", job_id);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/"));  // takes the request
  if (Refused()) ThrowCupsRefusal(queue);
}

}  // namespace

CupsJob::CupsJob(std::string queue, Options options)
    : queue_(std::move(queue)), options_(std::move(options)) {
  // No ".pdf" at the end: given such a name QPrinter would leave the CUPS
  // engine, and with it the queue's paper and margins, for its PDF engine.
  std::string pattern = (std::filesystem::temp_directory_path() / "quorrin-job-XXXXXX").string();
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) throw PrinterError(messages::JobFileFailure(std::strerror(errno), pattern));
  ::close(fd);
  file_ = std::move(pattern);
}

CupsJob::~CupsJob() { std::remove(file_.c_str()); }

bool CupsJob::Advance(Stage next) {
  const std::lock_guard lock(mutex_);
  if (given_up_) return false;
  stage_ = next;
  return true;
}

void CupsJob::Fail() {
  const std::lock_guard lock(mutex_);
  stage_ = Stage::kFailed;
}

void CupsJob::Cancel(int job_id) const {
  // Nothing of it has printed: it was held all along. A cancel that fails
  // leaves it held, and a held job does not print either.
  cupsCancelJob2(CUPS_HTTP_DEFAULT, queue_.c_str(), job_id, /*purge=*/0);
}

void CupsJob::Submit() {
  {
    const std::lock_guard lock(mutex_);
    if (given_up_) return;
  }
  std::vector<cups_option_t> options;
  options.reserve(options_.size() + 1);
  for (const auto& [name, value] : options_) {
    options.push_back({const_cast<char*>(name.c_str()), const_cast<char*>(value.c_str())});
  }
  options.push_back({const_cast<char*>("job-hold-until"), const_cast<char*>("indefinite")});
  const int job_id = cupsCreateJob(CUPS_HTTP_DEFAULT, queue_.c_str(), "",
                                   static_cast<int>(options.size()), options.data());
  if (job_id == 0) {
    Fail();
    ThrowCupsRefusal(queue_);
  }
  if (!Advance(Stage::kHeld)) {
    Cancel(job_id);
    return;
  }
  try {
    SendDocument(queue_, job_id, file_);
  } catch (const PrinterError&) {
    Fail();
    Cancel(job_id);
    throw;
  }
  if (!Advance(Stage::kReleasing)) {
    Cancel(job_id);
    return;
  }
  try {
    ReleaseJob(queue_, job_id);
  } catch (const PrinterError&) {
    Fail();
    Cancel(job_id);
    throw;
  }
  Advance(Stage::kPrinted);
}

CupsJob::Fate CupsJob::GiveUp() {
  const std::lock_guard lock(mutex_);
  given_up_ = true;
  switch (stage_) {
    case Stage::kCreating:
    case Stage::kHeld:
      return Fate::kNotPrinted;
    case Stage::kReleasing:
      return Fate::kMayPrint;
    case Stage::kPrinted:
      return Fate::kPrinted;
    case Stage::kFailed:
      break;
  }
  return Fate::kFailed;
}

}  // namespace quorrin
