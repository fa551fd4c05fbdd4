/*
 * Runs the print-server script through the shell and counts finished jobs with lpstat. Start makes
 * a short temporary folder, stores its path in the process-wide Dir(), runs "start" and points
 * CUPS_SERVER at that folder's cups.sock. The static Run and CompletedJobs build their commands
 * from Dir(), so they work only after Start; the destructor runs "stop", removes the folder and
 * empties Dir().
 */
#include "tests/gui/print_server.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace quorrin::test {
namespace {

// Collects the command's whole standard output in 256-byte reads; if popen fails the result is
// empty.
std::string Output(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 256> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) out += buffer.data();
  return out;
}

}  // namespace

std::string& PrintServer::Dir() {
  static auto* dir = new std::string();
  return *dir;
}

bool PrintServer::Start() {
  try {
    folder_ = std::make_unique<TempFolder>("qps");  // short: the socket's path
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return false;
  }
  // Must be set before "start" runs, because Run passes Dir() to the script as its folder.
  Dir() = folder_->path();
  if (!Run("start")) {
    std::fprintf(stderr, "could not start the print server in %s\n", Dir().c_str());
    return false;
  }
  setenv("CUPS_SERVER", (Dir() + "/cups.sock").c_str(), 1);
  return true;
}

PrintServer::~PrintServer() {
  // A Start that failed at "start" still leaves the folder set, so "stop" runs in that case too.
  if (!folder_) return;
  Run("stop");
  folder_.reset();
  Dir().clear();
}

bool PrintServer::Run(const std::string& command) {
  const std::string script = QUORRIN_PRINT_SERVER_SCRIPT;
  // For "add-queue second", verb is "add-queue" and rest is " second" with its space, giving
  // add-queue '<dir>' second; for "start", find returns npos, so verb is the whole command and
  // rest is empty.
  const std::string verb = command.substr(0, command.find(' '));
  const std::string rest = command.size() > verb.size() ? command.substr(verb.size()) : "";
  // LC_ALL=C: the script reads bash's EPOCHREALTIME, whose decimal
  // separator follows the locale, and then no longer finds its deadlines.
  return std::system(("LC_ALL=C " + script + " " + verb + " '" + Dir() + "'" + rest + " >/dev/null")
                         .c_str()) == 0;
}

int PrintServer::CompletedJobs(const std::string& queue) {
  // "jobs" waits until nothing is pending.
  Run("jobs");
  const std::string lines = Output("CUPS_SERVER='" + Dir() + "/cups.sock' lpstat -W completed -o " +
                                   queue + " 2>/dev/null");
  int count = 0;
  // lpstat lists one line per job and its errors are discarded, so the newlines give the number of
  // completed jobs.
  for (char c : lines) count += c == '\n';
  return count;
}

}  // namespace quorrin::test
