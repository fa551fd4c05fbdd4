/*
 * Brackets each job's ops with kBeginDoc and kEndDoc; completed_jobs counts a job only after its
 * kEndDoc.
 */
#include "platform/recording_printer.h"

namespace quorrin {

using Kind = DisplayOp::Kind;

Surface& RecordingPrinter::OpenJob() {
  Record({.kind = Kind::kBeginDoc});
  return recorder_;
}

void RecordingPrinter::CloseJob() {
  RunAbortProc();
  Record({.kind = Kind::kEndDoc});
  ++completed_jobs_;
}

}  // namespace quorrin
