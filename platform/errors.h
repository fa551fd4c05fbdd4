// Failures are exceptions whose message is what the user sees. The error
// display shows what(), so every message is UTF-8 and final.
#ifndef QUORRIN_PLATFORM_ERRORS_H_
#define QUORRIN_PLATFORM_ERRORS_H_

#include <stdexcept>
#include <string>

namespace quorrin {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An integer division whose divisor was zero.
class DivisionByZeroError : public Error {
 public:
  DivisionByZeroError();
};

// The printer or the print service refused: no printer, an invalid one, a
// job already open, a job the service would not take.
class PrinterError : public Error {
 public:
  using Error::Error;
};

// A picture whose bytes cannot be read.
class PictureError : public Error {
 public:
  using Error::Error;
};

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_ERRORS_H_
