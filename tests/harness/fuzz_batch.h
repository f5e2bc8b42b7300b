#pragma once
// The batch path under a fuzzer: the bytes become a file (in memory), the
// program's batch report reads, checks, evaluates and reports it, and the
// outcome is held to the promises of the batch mode:
// - a file that reports has report text, an unreadable one a reason;
// - the report of a file the reader accepted reads back in turn, and a
//   passing one reads back passing, unless it said what the load left out;
// - a passing report of a report reproduces itself exactly: what Save
//   writes loads back to the same project. (The first report need not equal
//   its file:
//   the file may hold values finer than the report prints, texts with
//   leading blanks, which loading drops, or, in a failing file, texts the
//   checks refused, which the report right-justifies as they stand.)
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/text/cli.h"
#include "console/text/csv_writer.h"
#include "console/text/json_writer.h"

namespace testing_support {

class FuzzFile {
 public:
  FuzzFile() : fd_(::memfd_create("project", 0)), path_("/proc/self/fd/" + std::to_string(fd_)) {}
  const std::string& holding(std::string_view bytes) {
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
      std::abort();
    return path_;
  }

 private:
  int fd_;
  std::string path_;
};

[[noreturn]] inline void broken_promise(const char* what, const std::string& detail) {
  std::fprintf(stderr, "batch path: %s\n%s\n", what, detail.c_str());
  std::abort();
}

// The figures of a --json report, written as run_reports writes them (in
// a Debug build the writer asserts that the object is well formed), and as
// the cells of a --csv row.
inline void write_figures(const con::FileReport& report) {
  if (!report.figures) return;
  std::string text;
  con::JsonWriter json(text);
  json.begin_object();
  report.figures(json);
  json.end_object();
  con::CsvCells cells;
  report.figures(cells);
}

template <typename ReportFile>
void fuzz_batch_path(std::string_view bytes, ReportFile report_file) {
  using Outcome = con::FileReport::Outcome;
  static FuzzFile file;
  const con::FileReport first = report_file(file.holding(bytes), con::BatchMode::report);
  // The summary and the figures come from the same evaluation: the same outcome.
  for (con::BatchMode mode : {con::BatchMode::summary, con::BatchMode::json}) {
    const con::FileReport other = report_file(file.holding(bytes), mode);
    if (other.outcome != first.outcome) broken_promise("the batch modes disagree on the outcome", first.text);
    if (mode == con::BatchMode::json) write_figures(other);
  }
  if (first.outcome == Outcome::unreadable) {
    if (first.reason.empty() || !first.text.empty()) broken_promise("an unreadable file without a reason", first.text);
    return;
  }
  if (first.text.empty()) broken_promise("a verdict without a report", first.reason);
  const con::FileReport second = report_file(file.holding(first.text), con::BatchMode::report);
  if (second.outcome == Outcome::unreadable) broken_promise("a report does not read back", second.reason);
  if (first.left_out) return;  // the load left something out, and said so
  if (first.outcome == Outcome::passes && second.outcome != Outcome::passes)
    broken_promise("a passing report reads back failing", first.text + "----\n" + second.text);
  if (second.outcome != Outcome::passes) return;
  const con::FileReport third = report_file(file.holding(second.text), con::BatchMode::report);
  if (third.outcome != second.outcome || third.text != second.text)
    broken_promise("a report of a report does not reproduce itself", second.text + "----\n" + third.text);
}

}  // namespace testing_support
