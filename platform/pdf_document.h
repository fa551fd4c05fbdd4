// The file layer of a PDF: numbered objects written one after another into
// an OutputSink, their offsets kept for the cross-reference table, and the
// number formats the pages use. Nothing in it varies from run to run: no
// time stamp and no file identifier, so the same drawing gives the same
// bytes everywhere.
#ifndef QUORRIN_PLATFORM_PDF_DOCUMENT_H_
#define QUORRIN_PLATFORM_PDF_DOCUMENT_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/output_sink.h"

namespace quorrin {

// Numbers as PDF writes them: integers plainly, others as decimals with no
// more digits than they need.
void PutPdfInteger(std::string& out, int64_t value);
// numerator / denominator (denominator > 0), rounded to `decimals` places,
// halves away from zero, trailing zeros dropped: 3/2 is "1.5", 1/3 "0.333333".
void PutPdfRational(std::string& out, int64_t numerator, int64_t denominator, int decimals = 6);
// A PDF string of arbitrary bytes, in hex: <48656c6c6f>.
void PutPdfHexString(std::string& out, std::string_view bytes);

class PdfDocument {
 public:
  // Writes the file's header into `sink`.
  explicit PdfDocument(OutputSink& sink);
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // A number for an object written later; every number handed out must be
  // written before Finish.
  int Reserve();
  // Starts object `number`: "N 0 obj\n". Its body goes in with Put.
  void BeginObject(int number);
  void EndObject();  // "endobj\n"
  // Object `number` whole: `dictionary` ("<< ... >>" without /Length) and
  // the stream's bytes, already encoded.
  void WriteStream(int number, std::string_view dictionary, std::string_view data);
  // Object `number` whole, holding `body`.
  void WriteObject(int number, std::string_view body);

  void Put(std::string_view bytes);
  // Bytes written so far, held or not.
  uint64_t Offset() const { return flushed_ + pending_.size(); }

  // The cross-reference table and the trailer naming `root` as the
  // catalog; everything still held goes to the sink.
  void Finish(int root);

 private:
  void Flush(bool always);

  OutputSink& sink_;
  std::string pending_;  // not yet written to the sink
  uint64_t flushed_ = 0;
  std::vector<uint64_t> offsets_;  // by object number less one; 0 while unwritten
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_PDF_DOCUMENT_H_
