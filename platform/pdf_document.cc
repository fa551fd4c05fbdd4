/*
 * Writes a PDF file's bytes in order. The constructor puts the header, Reserve hands out object
 * numbers, and the Begin/Write calls record each object's byte offset as they write it. Finish
 * turns those offsets into the cross-reference table and trailer, so it must come last. All output
 * passes through Put, which holds bytes in pending_, while flushed_ plus pending_ keeps Offset
 * exact.
 */
#include "platform/pdf_document.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace quorrin {
namespace {

constexpr size_t kFlushBytes = 64 * 1024;

}  // namespace

void PutPdfInteger(std::string& out, int64_t value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void PutPdfRational(std::string& out, int64_t numerator, int64_t denominator, int decimals) {
  // In unsigned magnitudes, so that no step overflows for the page sizes a
  // sheet has (numerators below 2^63 / 10^decimals).
  const bool negative = numerator < 0;
  uint64_t magnitude =
      negative ? 0 - static_cast<uint64_t>(numerator) : static_cast<uint64_t>(numerator);
  const uint64_t den = static_cast<uint64_t>(denominator);
  uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  const uint64_t whole = magnitude / den;
  const uint64_t rest = magnitude % den;
  // rest * scale can overflow only for denominators far beyond a page's.
  uint64_t fraction = (rest * scale * 2 + den) / (den * 2);
  uint64_t integer = whole;
  // Rounding may carry into the whole part: 2/3 at no decimals gives fraction (4 + 3) / 6 = 1,
  // which equals scale, so the result is "1".
  if (fraction == scale) {
    ++integer;
    fraction = 0;
  }
  // A value that rounds to zero prints "0", never "-0".
  if (negative && (integer != 0 || fraction != 0)) out += '-';
  PutPdfInteger(out, static_cast<int64_t>(integer));
  if (fraction == 0) return;
  int digits = decimals;
  while (fraction % 10 == 0) {
    fraction /= 10;
    --digits;
  }
  char text[24];
  std::snprintf(text, sizeof text, ".%0*llu", digits, static_cast<unsigned long long>(fraction));
  out += text;
}

void PutPdfHexString(std::string& out, std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '<';
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  }
  out += '>';
}

PdfDocument::PdfDocument(OutputSink& sink) : sink_(sink) {
  // The second line's bytes above 127 tell transfer programs that the file
  // is binary.
  Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

int PdfDocument::Reserve() {
  // Numbers start at 1 and equal the vector's size after the push; offset 0 marks unwritten, and
  // no written object can sit at 0 because the header comes first.
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

void PdfDocument::BeginObject(int number) {
  offsets_.at(static_cast<size_t>(number) - 1) = Offset();
  std::string head;
  PutPdfInteger(head, number);
  head += " 0 obj\n";
  Put(head);
}

void PdfDocument::EndObject() { Put("endobj\n"); }

void PdfDocument::WriteStream(int number, std::string_view dictionary, std::string_view data) {
  BeginObject(number);
  // The dictionary's closing ">>" gets the length before it.
  std::string head(dictionary.substr(0, dictionary.rfind(">>")));
  head += "/Length ";
  PutPdfInteger(head, static_cast<int64_t>(data.size()));
  head += ">>\nstream\n";
  Put(head);
  Put(data);
  Put("\nendstream\n");
  EndObject();
}

void PdfDocument::WriteObject(int number, std::string_view body) {
  BeginObject(number);
  Put(body);
  Put("\n");
  EndObject();
}

void PdfDocument::Put(std::string_view bytes) {
  // A piece that would bring the held bytes to the limit first sends what is held, so output keeps
  // its order; a piece of 64 KiB or more then goes straight to the sink uncopied.
  if (pending_.size() + bytes.size() >= kFlushBytes) {
    Flush(true);
    if (bytes.size() >= kFlushBytes) {
      sink_.Write(bytes);
      flushed_ += bytes.size();
      return;
    }
  }
  pending_ += bytes;
}

void PdfDocument::Flush(bool always) {
  if (pending_.empty() || (!always && pending_.size() < kFlushBytes)) return;
  sink_.Write(pending_);
  flushed_ += pending_.size();
  pending_.clear();
}

void PdfDocument::Finish(int root) {
  // Taken before the table is put, for startxref.
  const uint64_t table = Offset();
  std::string out = "xref\n0 ";
  PutPdfInteger(out, static_cast<int64_t>(offsets_.size()) + 1);
  // Object 0 heads the free list; every entry is exactly 20 bytes, ten-digit offset included, as
  // the table's fixed layout requires.
  out += "\n0000000000 65535 f \n";
  for (const uint64_t offset : offsets_) {
    if (offset == 0) throw std::logic_error("a PDF object was reserved but not written");
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                  static_cast<unsigned long long>(offset));
    out += entry;
  }
  out += "trailer\n<< /Size ";
  PutPdfInteger(out, static_cast<int64_t>(offsets_.size()) + 1);
  out += " /Root ";
  PutPdfInteger(out, root);
  out += " 0 R >>\nstartxref\n";
  PutPdfInteger(out, static_cast<int64_t>(table));
  out += "\n%%EOF\n";
  Put(out);
  Flush(true);
}

}  // namespace quorrin
