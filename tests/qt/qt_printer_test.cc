// The real printer against a private CUPS server (tests/print-server), a
// fresh one for every case. Each case runs in a process of its own (see
// CMakeLists.txt): libcups settles on a server the first time it is used.
#include "platform/qt/qt_printer.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/qt/cups_job.h"
#include "platform/qt/print_service.h"
#include "tests/qt/qt_test_support.h"

namespace quorrin {
namespace {

using test::PrintSheets;

std::string ErrorOf(const std::function<void()>& action) {
  return test::MessageOf<PrinterError>(action);
}

struct Job {
  std::string title;
  std::string file;
};

class QtPrinterTest : public testing::Test {
 protected:
  void SetUp() override {
    // CUPS answers in the process's language, and the cases compare its
    // words.
    setenv("LC_ALL", "C.UTF-8", 1);
    setlocale(LC_ALL, "C.UTF-8");
    Server("start");
    // Only this server, and no default named outside it.
    setenv("CUPS_SERVER", (dir_ + "/cups.sock").c_str(), 1);
    setenv("CUPS_SERVERROOT", (dir_ + "/etc").c_str(), 1);
    setenv("HOME", (dir_ + "/etc").c_str(), 1);
    unsetenv("PRINTER");
    unsetenv("LPDEST");
  }

  void TearDown() override { Server("stop"); }

  void Server(const std::string& command) {
    std::istringstream words(command);
    std::string verb, rest;
    words >> verb;
    std::getline(words, rest);
    test::Output(std::string("'") + QUORRIN_PRINT_SERVER + "' " + verb + " '" + dir_ + "'" + rest +
                 " >/dev/null");
  }

  std::vector<Job> Jobs() {
    std::istringstream lines(
        test::Output(std::string("'") + QUORRIN_PRINT_SERVER + "' jobs '" + dir_ + "'"));
    std::vector<Job> jobs;
    for (std::string line; std::getline(lines, line);) {
      const size_t first_tab = line.find('\t');
      const size_t second_tab = line.find('\t', first_tab + 1);
      jobs.push_back(
          {line.substr(first_tab + 1, second_tab - first_tab - 1), line.substr(second_tab + 1)});
    }
    return jobs;
  }

  // Lines of lpstat's answer: one a job.
  static int CountJobs(const std::string& lpstat_options) {
    const std::string lines = test::Output("lpstat " + lpstat_options + " 2>/dev/null");
    return static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
  }

  const test::TempFolder folder_{"quorrin-cups"};
  const std::string dir_ = folder_.path();
};

TEST_F(QtPrinterTest, OneSheetIsOneJobOfOnePageWithAnEmptyTitle) {
  QtPrinter printer;
  PrintSheets(printer);
  EXPECT_FALSE(printer.Printing());
  const std::vector<Job> jobs = Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].title, "");
  EXPECT_EQ(test::PdfInfo(jobs[0].file, "Pages"), "1");
  EXPECT_EQ(test::PdfInfo(jobs[0].file, "Title"), "");
  EXPECT_EQ(test::PdfInfo(jobs[0].file, "Page size"), "595 x 842 pts (A4)");
}

TEST_F(QtPrinterTest, PageSizeIsTheQueuesPrintableArea) {
  // At the queue's own 600 dpi (Qt alone would take 1200), with the PPD's
  // margins taken in whole points (12 each, 100 pixels): A4 is 4958 x 7017
  // pixels less 200 each way.
  QtPrinter printer;
  EXPECT_EQ(printer.PageWidth(), 4758);
  EXPECT_EQ(printer.PageHeight(), 6817);

  // The setup dialog's paper and orientation are kept.
  QPrinter chosen(QPrinter::HighResolution);
  chosen.setPrinterName("capture");
  chosen.setPageSize(QPageSize(QPageSize::Letter));
  chosen.setPageOrientation(QPageLayout::Landscape);
  printer.Choose(ChoiceOf(chosen));
  EXPECT_EQ(printer.PageWidth(), 6400);
  EXPECT_EQ(printer.PageHeight(), 4900);
  PrintSheets(printer);
  const std::vector<Job> jobs = Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(test::PdfInfo(jobs[0].file, "Page size"), "792 x 612 pts (letter)");
}

TEST_F(QtPrinterTest, NoPrintersAtAll) {
  Server("delete-queue capture");
  QtPrinter printer;
  EXPECT_EQ(ErrorOf([&] { printer.PageHeight(); }), "デフォルトプリンタが存在しません");
  EXPECT_EQ(ErrorOf([&] { PrintSheets(printer); }), "デフォルトプリンタが存在しません");
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(Jobs().empty());
}

TEST_F(QtPrinterTest, PrintersButNoDefault) {
  Server("add-queue other");
  Server("no-default");
  QtPrinter printer;
  EXPECT_EQ(ErrorOf([&] { printer.PageHeight(); }), "デフォルトプリンタが存在しません");
  EXPECT_EQ(ErrorOf([&] { PrintSheets(printer); }), "デフォルトプリンタが存在しません");
  EXPECT_TRUE(Jobs().empty());
}

TEST_F(QtPrinterTest, ChosenQueueDeletedBeforeTheSheet) {
  Server("add-queue other");
  QtPrinter printer;
  printer.SelectPrinter("other");
  EXPECT_EQ(printer.PageHeight(), 6817);
  Server("delete-queue other");
  EXPECT_EQ(ErrorOf([&] { printer.PageHeight(); }), "選択したプリンタは有効ではありません");
  EXPECT_EQ(ErrorOf([&] { PrintSheets(printer); }), "選択したプリンタは有効ではありません");
  EXPECT_TRUE(Jobs().empty());
}

TEST_F(QtPrinterTest, ChosenQueueDeletedWhileTheSheetIsDrawn) {
  Server("add-queue other");
  QtPrinter printer;
  printer.SelectPrinter("other");
  bool deleted = false;
  printer.SetAbortProc([&] {
    if (!std::exchange(deleted, true)) Server("delete-queue other");
  });
  EXPECT_EQ(ErrorOf([&] { PrintSheets(printer); }), "選択したプリンタは有効ではありません");
  EXPECT_TRUE(deleted);
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(Jobs().empty());
}

TEST_F(QtPrinterTest, QueueRefusingJobs) {
  Server("reject capture");
  QtPrinter printer;
  EXPECT_EQ(ErrorOf([&] { PrintSheets(printer); }),
            "Destination \"capture\" is not accepting jobs.");
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(Jobs().empty());
  // The refusal does not stick: once the queue takes jobs again, so do we.
  Server("accept capture");
  PrintSheets(printer);
  EXPECT_EQ(Jobs().size(), 1u);
}

TEST_F(QtPrinterTest, ServerStopped) {
  QtPrinter printer;
  EXPECT_EQ(printer.PageHeight(), 6817);
  Server("stop");
  // The system's reason, not a missing default printer.
  const std::string no_server =
      "印刷サービスに接続できません: " + dir_ + "/cups.sock: No such file or directory";
  EXPECT_EQ(ErrorOf([&] { PrintSheets(printer); }), no_server);
  EXPECT_FALSE(printer.Printing());
  EXPECT_EQ(ErrorOf([] { ListPrintQueues(); }), no_server);
  EXPECT_TRUE(Jobs().empty());
}

// Seconds since `start`, for the deadlines.
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A server that takes connections and never answers (SIGSTOP): every wait
// ends at its deadline, with a few seconds' grace for a loaded machine.
TEST_F(QtPrinterTest, ServerThatNeverAnswers) {
  constexpr double kGrace = 4;
  const double lookup = std::chrono::duration<double>(kLookupDeadline).count();
  const std::string not_answering = "印刷サービスが応答しません: ";
  Server("pause");

  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ErrorOf([] { ListPrintQueues(); }), not_answering + dir_ + "/cups.sock");
  EXPECT_LT(SecondsSince(start), lookup + kGrace);

  QtPrinter printer;
  printer.SelectPrinter("capture");
  start = std::chrono::steady_clock::now();
  EXPECT_EQ(ErrorOf([&] { printer.PageHeight(); }), not_answering + "capture");
  EXPECT_GE(SecondsSince(start), lookup - 0.5);
  EXPECT_LT(SecondsSince(start), lookup + kGrace);
  Server("resume");
}

// The server stops answering while the sheet is drawn: the job fails at the
// deadline, and meanwhile the abort procedure keeps running, the page size
// can be read and a second job is refused, as a second click would be.
TEST_F(QtPrinterTest, ServerStopsAnsweringDuringTheJob) {
  QtPrinter printer;
  EXPECT_EQ(printer.PageHeight(), 6817);
  std::optional<std::chrono::steady_clock::time_point> paused;
  int late_calls = 0;  // a second or more after the pause: the drawing is long done
  std::string nested;
  printer.SetAbortProc([&] {
    if (!paused) {
      Server("pause");
      paused = std::chrono::steady_clock::now();
    }
    if (SecondsSince(*paused) < 1) return;
    if (++late_calls == 1) {
      nested = std::to_string(printer.PageHeight()) + " " +
               test::MessageOf<PrinterError>([&] { printer.BeginDoc(); });
    }
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ErrorOf([&] { PrintSheets(printer); }), "印刷サービスが応答しません: capture");
  EXPECT_LT(SecondsSince(start), std::chrono::duration<double>(kLookupDeadline).count() + 4);
  EXPECT_GT(late_calls, 20) << "the abort procedure ran while the job waited";
  EXPECT_EQ(nested, "6817 現在印刷中です");
  EXPECT_FALSE(printer.Printing());
  Server("resume");
  EXPECT_TRUE(Jobs().empty());
}

// A page that the capture queue would keep, were it ever printed.
void WritePdfPage(const std::string& file) {
  QPdfWriter writer(QString::fromStdString(file));
  QPainter painter(&writer);
  painter.drawLine(0, 0, 1000, 1000);
}

// libcups cannot be interrupted, so a hand-over that missed its deadline
// goes on on its thread. Once the server answers again its job must not
// print: the user was told it failed and prints again.
TEST_F(QtPrinterTest, AHandOverLeftBehindIsCancelledWhenTheServerAnswersAgain) {
  auto job = std::make_shared<CupsJob>("capture", CupsJob::Options{{"media", "A4"}});
  WritePdfPage(job->file());
  Server("pause");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ErrorOf([&] {
              CallPrintService(std::chrono::milliseconds(1000), "capture",
                               [job] { job->Submit(); });
            }),
            "印刷サービスが応答しません: capture");
  EXPECT_LT(SecondsSince(start), 1 + 4.0);
  EXPECT_EQ(job->GiveUp(), CupsJob::Fate::kNotPrinted);
  Server("resume");
  // The server now creates the job it was asked for, and is then told to
  // cancel it: it ends among the finished jobs, and nothing was printed.
  for (int tries = 0; tries < 200 && CountJobs("-W completed -o capture") == 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(CountJobs("-W completed -o capture"), 1) << "the job was created";
  EXPECT_EQ(CountJobs("-o"), 0) << "no job is left pending or held";
  EXPECT_TRUE(Jobs().empty());
  EXPECT_EQ(test::Output("ls '" + dir_ + "/out'"), "");
}

// Given up before it began (the page took the whole deadline to finish):
// no job is ever created.
TEST_F(QtPrinterTest, AHandOverGivenUpBeforeItBeginsCreatesNoJob) {
  CupsJob job("capture", {{"media", "A4"}});
  WritePdfPage(job.file());
  EXPECT_EQ(job.GiveUp(), CupsJob::Fate::kNotPrinted);
  job.Submit();
  EXPECT_EQ(CountJobs("-W all -o capture"), 0);
  EXPECT_TRUE(Jobs().empty());
}

// A queue deleted once the sheet was drawn, as the hand-over begins: the
// window's words for a printer that is no longer valid, then libcups's own
// (it looks the queue up before it asks for the job, and finds no file).
TEST_F(QtPrinterTest, AQueueDeletedAtTheHandOverIsThePrinterNoLongerValid) {
  Server("add-queue other");
  CupsJob job("other", {{"media", "A4"}});
  WritePdfPage(job.file());
  Server("delete-queue other");
  EXPECT_EQ(ErrorOf([&] { job.Submit(); }),
            "選択したプリンタは有効ではありません: No such file or directory");
  EXPECT_EQ(job.GiveUp(), CupsJob::Fate::kFailed);
  EXPECT_TRUE(Jobs().empty());
}

TEST_F(QtPrinterTest, CancelledJobReachesNoQueue) {
  QtPrinter printer;
  {
    PrintJob job(printer);
    printer.GetCanvas().MoveTo(0, 0);
    printer.GetCanvas().LineTo(500, 500);
  }
  EXPECT_FALSE(printer.Printing());
  EXPECT_TRUE(Jobs().empty());
  PrintSheets(printer);
  EXPECT_EQ(Jobs().size(), 1u);
}

}  // namespace
}  // namespace quorrin
