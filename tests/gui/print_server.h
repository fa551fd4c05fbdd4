// A private print server for one test process: tests/print-server's
// script, with its queue "capture" as the default.
#ifndef QUORRIN_TESTS_GUI_PRINT_SERVER_H_
#define QUORRIN_TESTS_GUI_PRINT_SERVER_H_

#include <memory>
#include <string>

#include "tests/test_support.h"

namespace quorrin::test {

class PrintServer {
 public:
  PrintServer() = default;
  PrintServer(const PrintServer&) = delete;
  PrintServer& operator=(const PrintServer&) = delete;
  // Stops the server and removes its folder.
  ~PrintServer();

  // Starts it and points CUPS_SERVER at it, for this process.
  bool Start();

  // Runs one of the script's commands on this server ("add-queue second").
  static bool Run(const std::string& command);
  // Jobs the queue has finished.
  static int CompletedJobs(const std::string& queue);

 private:
  static std::string& Dir();
  std::unique_ptr<TempFolder> folder_;
};

}  // namespace quorrin::test

#endif  // QUORRIN_TESTS_GUI_PRINT_SERVER_H_
