/*
 * Checks how a command line is read and how a batch run prints its reports. Parsing tests build an
 * argv, give it to con::read_command_line and compare the exit status, the captured error text and
 * the parsed fields. Batch tests run a toy program through the harness; its file names encode what
 * happens to each file, so the expected verdicts follow from the list of names alone. Where runs
 * with several jobs are tested, the run with one job comes first and is the reference for the
 * others.
 */
#include "console/text/cli.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/text/ordered_pool.h"
#include "tests/harness/batch_reports.h"

namespace {

using con::BatchMode;
using con::FileReport;
using testing_support::BatchRun;

const con::ProgramInfo toy_info{
    "toy", "toy 1.0", "Option letters: -a -c\n", "toy project (.TOY)", "Keys: F1\n", "A file passes when it passes."};

struct ParsedLine {
  con::CommandLine line;
  std::string err;
};

// Takes the arguments by value because argv points into these strings and needs writable
// characters. The program's name goes in before any pointer is taken, as an insertion moves the
// strings. No null pointer ends argv, so the count alone bounds it.
ParsedLine parse(std::vector<std::string> args) {
  args.insert(args.begin(), "toy");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  testing::internal::CaptureStderr();
  con::CommandLine line = con::read_command_line(static_cast<int>(argv.size()), argv.data(), toy_info);
  return {std::move(line), testing::internal::GetCapturedStderr()};
}

// Parses `args` and checks the exit status and the message it gives; true
// when the line parsed (no exit status), so that the caller checks the rest.
bool parses_as_expected(const std::vector<std::string>& args, std::optional<int> exit_status, const std::string& err,
                        ParsedLine& got) {
  got = parse(args);
  const std::string shown = testing::PrintToString(args);
  EXPECT_EQ(got.line.exit_status, exit_status) << shown;
  EXPECT_EQ(got.err, err) << shown;
  // Goes by the status expected, not the one got. A row that expects an exit status is thus done
  // after these two checks, and its jobs, paper or files are not compared.
  return !exit_status;
}

TEST(ScreenCommandLine, NoMouseLeavesTheMouseToTheTerminal) {
  struct Case {
    std::vector<std::string> args;
    bool mouse;
  };
  // The option is found alone or between option letters, but the word "file" ends the options, so
  // a --no-mouse after it leaves the mouse on.
  const Case cases[] = {
      {{}, true},
      {{"-c"}, true},
      {{"--no-mouse"}, false},
      {{"-c", "--no-mouse", "-d"}, false},
      {{"file", "--no-mouse"}, true},  // after the first argument without a dash, no option
  };
  for (const Case& c : cases) {
    const ParsedLine parsed = parse(c.args);
    EXPECT_FALSE(parsed.line.exit_status) << parsed.err;
    EXPECT_FALSE(parsed.line.report);
    EXPECT_EQ(parsed.line.mouse, c.mouse) << testing::PrintToString(c.args);
  }
}

TEST(BatchCommandLine, TheNumberOfJobsStandsBeforeTheMode) {
  // Zero can mark these rows because --jobs 0 is refused, so no row expects it as a real number.
  const unsigned cores = 0;  // in `jobs`: the cores available
  const std::string range = "toy: --jobs needs a number of threads from 1 to 1024";
  struct Case {
    std::vector<std::string> args;
    std::optional<int> exit_status;
    unsigned jobs;
    std::vector<std::string> files;
    std::string err;
  };
  // --jobs takes the next word whatever it looks like: in "--jobs --report A" the bad number is
  // "--report". The message quotes the value given, with an escape byte spelt out as \x1B, and
  // quotes nothing when no word follows. A good number without a mode is still an error, with or
  // without a file after it.
  const Case cases[] = {
      {{"--report", "A"}, {}, cores, {"A"}, ""},
      {{"--jobs", "3", "--report", "A"}, {}, 3, {"A"}, ""},
      {{"-a", "--jobs=5", "-c", "--json", "A", "B"}, {}, 5, {"A", "B"}, ""},
      {{"--jobs", "2", "--jobs", "1024", "--summary", "A"}, {}, 1024, {"A"}, ""},  // the last one counts
      {{"--report", "--jobs", "2"}, {}, cores, {"--jobs", "2"}, ""},               // after the mode: files
      {{"--jobs", "0", "--report", "A"}, 2, 1, {}, range + ", not \"0\" (try --help)\n"},
      {{"--jobs=-2", "--report", "A"}, 2, 1, {}, range + ", not \"-2\" (try --help)\n"},
      {{"--jobs", "+2", "--report", "A"}, 2, 1, {}, range + ", not \"+2\" (try --help)\n"},
      {{"--jobs", "two", "--report", "A"}, 2, 1, {}, range + ", not \"two\" (try --help)\n"},
      {{"--jobs", "3x", "--report", "A"}, 2, 1, {}, range + ", not \"3x\" (try --help)\n"},
      {{"--jobs", "1025", "--report", "A"}, 2, 1, {}, range + ", not \"1025\" (try --help)\n"},
      {{"--jobs", "99999999999", "--report", "A"}, 2, 1, {}, range + ", not \"99999999999\" (try --help)\n"},
      {{"--jobs=", "--report", "A"}, 2, 1, {}, range + ", not \"\" (try --help)\n"},
      {{"--jobs", "--report", "A"}, 2, 1, {}, range + ", not \"--report\" (try --help)\n"},
      {{"--jobs", "\x1b[2J"}, 2, 1, {}, range + ", not \"\\x1B[2J\" (try --help)\n"},
      {{"--jobs"}, 2, 1, {}, range + " (try --help)\n"},
      {{"--jobs", "2"}, 2, 2, {}, "toy: --jobs goes with --report, --summary, --json, --csv or --pdf (try --help)\n"},
      {{"--jobs", "2", "A.TOY"},
       2,
       2,
       {},
       "toy: --jobs goes with --report, --summary, --json, --csv or --pdf (try --help)\n"},
      {{"--jobsx", "2", "--report", "A"}, 2, 1, {}, "toy: unknown option --jobsx (try --help)\n"},
      {{"--jobs", "2", "--csv", "A", "-", "B"}, {}, 2, {"A", "-", "B"}, ""},
      {{"--summary", "-", "A", "-"}, 2, 1, {}, "toy: - (standard input) may be given only once (try --help)\n"},
  };
  // hardware_concurrency may return 0 when the count is unknown; the upper bound must not fall
  // below the lower bound of 1.
  const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
  for (const Case& c : cases) {
    ParsedLine got;
    if (!parses_as_expected(c.args, c.exit_status, c.err, got)) continue;
    const std::string args = testing::PrintToString(c.args);
    EXPECT_EQ(got.line.files, c.files) << args;
    // Without --jobs the number depends on the machine, so only its range is checked.
    if (c.jobs == cores) {
      EXPECT_GE(got.line.jobs, 1u) << args;
      EXPECT_LE(got.line.jobs, hardware) << args;
    } else {
      EXPECT_EQ(got.line.jobs, c.jobs) << args;
    }
  }
}

TEST(BatchCommandLine, ThePaperStandsBeforeThePdfMode) {
  const std::string needs = "toy: --paper needs a4 or letter (try --help)\n";
  const std::string goes = "toy: --paper goes with --pdf (try --help)\n";
  struct Case {
    std::vector<std::string> args;
    std::optional<int> exit_status;
    con::Paper paper;
    std::string err;
  };
  // Letter is the paper when none is named, and the last --paper counts. Names are matched by
  // case, so "A4" is refused. A missing or unknown paper gives the first message; a good paper
  // with another mode, or with no mode, gives the second.
  const Case cases[] = {
      {{"--pdf", "A"}, {}, con::Paper::letter, ""},
      {{"--paper", "a4", "--pdf", "A"}, {}, con::Paper::a4, ""},
      {{"--paper=a4", "--jobs", "2", "--paper", "letter", "--pdf", "A"}, {}, con::Paper::letter, ""},
      {{"-a", "--paper=a4", "-c", "--pdf", "A"}, {}, con::Paper::a4, ""},
      {{"--paper", "A4", "--pdf", "A"}, 2, con::Paper::letter, needs},
      {{"--paper", "--pdf", "A"}, 2, con::Paper::letter, needs},
      {{"--paper"}, 2, con::Paper::letter, needs},
      {{"--paper", "a4", "--report", "A"}, 2, con::Paper::letter, goes},
      {{"--pdf", "A", "-"},
       2,
       con::Paper::letter,
       "toy: --pdf writes each certificate beside its file; - has none (try --help)\n"},
      {{"--paper", "a4", "A.TOY"}, 2, con::Paper::letter, goes},
      {{"--pdf"}, 2, con::Paper::letter, "toy: --pdf needs at least one file (try --help)\n"},
  };
  for (const Case& c : cases) {
    ParsedLine got;
    if (!parses_as_expected(c.args, c.exit_status, c.err, got)) continue;
    const std::string args = testing::PrintToString(c.args);
    EXPECT_EQ(got.line.mode, BatchMode::pdf) << args;
    EXPECT_EQ(got.line.paper, c.paper) << args;
    // Each row that parses names the one file A, so the table needs no column for the files.
    EXPECT_EQ(got.line.files, std::vector<std::string>{"A"}) << args;
  }
}

TEST(BatchCommandLine, TheNumberOfJobsIsNoOptionLetter) {
  struct Case {
    std::vector<std::string> args;
    std::string letters;
  };
  // The values of --jobs and --paper are skipped along with their options. In "--jobs -a -c" the
  // -a is taken as the number, which leaves only c.
  const Case cases[] = {
      {{"-a", "--jobs", "4", "-c", "--json", "A"}, "ac"},
      {{"--jobs=4", "-c", "--json", "A"}, "c"},
      {{"--jobs", "-a", "-c"}, "c"},  // a bad number, but no letter either
      {{"--paper", "a4", "-a", "--pdf", "A"}, "a"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "toy");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    std::string letters;
    // Letters are appended as they are reported, so the comparison checks their order as well.
    con::for_each_option_letter(static_cast<int>(argv.size()), argv.data(), [&](char letter) { letters += letter; });
    EXPECT_EQ(letters, c.letters) << testing::PrintToString(c.args);
  }
}

// A toy program for the batch mode, whose file names say what the files
// are: the first letter of the last name P for one that passes, F for one
// that fails, N for one that passes with two notes, U for one that cannot
// be read, L for one that cannot be read for a long reason; the digit after
// it the milliseconds its report takes. Its figures tell whether they are
// written on the thread that read the file.
void toy_figures(con::FigureWriter& out, const std::string& name, bool same_thread) {
  // Both the figures of a report and the columns in toy_run are written through here, which keeps
  // their keys and the order of them the same.
  out.member("name", name);
  out.member("same_thread", same_thread);
}

FileReport toy_report(const con::BatchFile& file, BatchMode) {
  const std::string name = std::filesystem::path(file.path).filename().string();
  // The name needs a digit as its second character: "P3-1" sleeps 3 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(name[1] - '0'));
  FileReport report;
  report.outcome = name[0] == 'U' || name[0] == 'L' ? FileReport::Outcome::unreadable
                   : name[0] == 'F'                 ? FileReport::Outcome::fails
                                                    : FileReport::Outcome::passes;
  // An unreadable file returns with its outcome and reason only; notes, text, summary and figures
  // stay empty.
  if (report.outcome == FileReport::Outcome::unreadable) {
    report.reason = name[0] == 'U'
                        ? "cannot be read: no such file"
                        : "damaged: line 17, field CLP is not a number, nor anything Save could have written";
    return report;
  }
  if (name[0] == 'N') report.notes = {"line 3 left out", "line 9 left out"};
  // The rule's length follows the name's, so reports of different files differ in size too: "P0-0"
  // has 4 characters and gets 20 + 12 = 32 signs.
  report.text = "REPORT OF " + name + "\n" + std::string(20 + 3 * name.size(), '=') + "\n\x0c";
  // Two cells, to match the two headings that toy_run passes.
  report.summary = {name[0] == 'F' ? "FAILS" : "PASSES", std::to_string(name.size())};
  // The name is captured by copy because the function is called after toy_report has returned. The
  // thread's id is taken now and compared at the call, so the answer enters the output, and runs
  // that differ in it do not compare equal.
  report.figures = [name, reader = std::this_thread::get_id()](con::FigureWriter& out) {
    toy_figures(out, name, std::this_thread::get_id() == reader);
  };
  return report;
}

// `count` toy files of the kinds in `kinds` by turns, the times of their
// reports varying so that later files are often done first.
std::vector<std::string> toy_files(const std::string& kinds, size_t count) {
  std::vector<std::string> files;
  // The delays go 0, 3, 2, 1 ms and repeat, so with several jobs file 3 can overtake file 1. The
  // index keeps the names distinct, and each fifth name ends in a control byte. For "PN" the list
  // begins toy/P0-0, toy/N3-1, toy/P2-2. `kinds` must not be empty, as its size is the divisor.
  for (size_t k = 0; k < count; ++k)
    files.push_back("toy/" + std::string(1, kinds[k % kinds.size()]) + std::to_string(k * 7 % 4) + "-" +
                    std::to_string(k) + (k % 5 == 4 ? "\x01" : ""));
  return files;
}

BatchRun toy_run(const std::vector<std::string>& files, BatchMode mode, unsigned jobs) {
  const auto columns = [](con::FigureWriter& out) { toy_figures(out, {}, true); };
  return testing_support::capture_reports(files, toy_report, "toy", {mode, {"OWN VERDICT", "LENGTH"}, jobs, columns});
}

TEST(BatchJobs, EveryModePrintsTheSameWithAnyNumberOfJobs) {
  struct Case {
    std::string kinds;
    int status;
  };
  // The worst file decides the status: 0 when all pass, 1 when one fails, 2 when one cannot be
  // read, even if others fail, as in "PFUNP".
  const Case cases[] = {{"PN", 0}, {"PFNP", 1}, {"PFUNP", 2}, {"U", 2}, {"PLF", 2}};
  for (const Case& c : cases) {
    const std::vector<std::string> files = toy_files(c.kinds, 40);
    for (BatchMode mode : {BatchMode::report, BatchMode::summary, BatchMode::json, BatchMode::csv}) {
      const BatchRun one_thread = toy_run(files, mode, 1);
      EXPECT_EQ(one_thread.status, c.status) << c.kinds;
      for (unsigned jobs : {2u, 8u}) {
        const BatchRun got = toy_run(files, mode, jobs);
        const std::string what =
            c.kinds + " mode " + std::to_string(static_cast<int>(mode)) + " jobs " + std::to_string(jobs);
        EXPECT_EQ(got.status, one_thread.status) << what;
        EXPECT_EQ(got.out, one_thread.out) << what;
        EXPECT_EQ(got.err, one_thread.err) << what;
      }
    }
  }
}

// The last word of every summary line is a verdict, all in one column: the
// file's own (what its exit status would be alone), and on the total line
// the run's, which the exit status gives.
TEST(BatchSummary, EveryLineEndsWithItsVerdictInOneColumn) {
  struct Case {
    std::string kinds;
    int status;
    std::string run_verdict;
  } const cases[] = {
      {"PN", 0, "PASSES"}, {"PFN", 1, "FAILS"}, {"PUF", 2, "ERROR"}, {"LPF", 2, "ERROR"}, {"U", 2, "ERROR"}};
  for (const Case& c : cases) {
    // Six files let each kind, at most three to a case, occur at least twice.
    const std::vector<std::string> files = toy_files(c.kinds, 6);
    const BatchRun got = toy_run(files, BatchMode::summary, 1);
    EXPECT_EQ(got.status, c.status) << c.kinds;
    std::vector<std::string> lines;
    for (size_t at = 0; at < got.out.size();) {
      const size_t end = got.out.find('\n', at);
      lines.push_back(got.out.substr(at, end - at));
      at = end + 1;
    }
    // A heading and a total line stand around the lines of the files. The loop below indexes both
    // lists together, so a wrong count must end the test here.
    ASSERT_EQ(lines.size(), files.size() + 2) << got.out;
    std::vector<std::string> verdicts = {"VERDICT"};
    // Index 4 is the kind's letter, just after "toy/".
    for (const std::string& file : files)
      verdicts.push_back(file[4] == 'F' ? "FAILS" : file[4] == 'U' || file[4] == 'L' ? "ERROR" : "PASSES");
    verdicts.push_back(c.run_verdict);
    // The heading's last word sets the column that the other lines must keep.
    const size_t column = lines[0].rfind(' ') + 1;
    for (size_t n = 0; n < lines.size(); ++n) {
      // Compares up to the end of the line, so trailing blanks would fail too. The next two checks
      // ask for at least two blanks before the verdict.
      EXPECT_EQ(lines[n].substr(column), verdicts[n]) << got.out;
      EXPECT_EQ(lines[n][column - 1], ' ') << got.out;
      EXPECT_EQ(lines[n][column - 2], ' ') << got.out;
    }
  }
}

TEST(BatchJobs, AFailedWriteStopsTheReportsWithAnyNumberOfJobs) {
  const std::vector<std::string> files = toy_files("N", 300);
  const std::string calls = std::filesystem::absolute("calls").string();
  // The toy program, counting its calls in a file: they are made in the
  // child process of the run.
  const con::ReportFile counted = [&](const con::BatchFile& file, BatchMode mode) {
    // Append mode lets workers on several threads add their bytes without overwriting one another,
    // so the file's size is the number of calls. A failed open shows in the write, which then
    // fails as well.
    const int fd = ::open(calls.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0600);
    if (::write(fd, "x", 1) != 1) std::abort();
    ::close(fd);
    return toy_report(file, mode);
  };
  // On /dev/full each write fails for want of space.
  for (const char* out : {"/dev/full", ""}) {
    for (BatchMode mode : {BatchMode::report, BatchMode::json}) {
      std::optional<BatchRun> one_thread;
      for (unsigned jobs : {1u, 2u, 8u}) {
        // Calls are appended, so those of the run before would otherwise be counted again.
        std::filesystem::remove(calls);
        const BatchRun got = testing_support::reports_into(out, files, counted, "toy", {mode, {}, jobs});
        const std::string what = std::string(out) + " jobs " + std::to_string(jobs);
        EXPECT_EQ(got.status, 2) << what;
        EXPECT_NE(got.err.find("toy: write error: "), std::string::npos) << what;
        // The first number of jobs is 1, so this keeps the run with one job.
        if (!one_thread) one_thread = got;
        EXPECT_EQ(got.err, one_thread->err) << what;
        // Two notes for each file printed: beyond it the workers begin no
        // more than the window's files.
        const size_t printed = static_cast<size_t>(std::count(got.err.begin(), got.err.end(), '\n') - 1) / 2;
        const size_t called = std::filesystem::exists(calls) ? std::filesystem::file_size(calls) : 0;
        // Err holds one line for the write error and two for each file printed: 9 lines mean (9 -
        // 1) / 2 = 4 files. One job may not read ahead at all, so it may have made at most 4
        // calls.
        EXPECT_LE(called, printed + (jobs == 1 ? 0 : con::ordered_window(jobs))) << what;
        EXPECT_LT(called, files.size()) << what;
        // With the second output no report may be begun, whatever the number of jobs.
        if (*out == '\0') {
          EXPECT_EQ(called, 0u) << what;
        }
      }
    }
  }
}

}  // namespace
