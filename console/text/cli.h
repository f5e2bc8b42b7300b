#pragma once
// What both programs do on their command line before the screen is taken
// over: the long options of this build, the batch report mode, and running
// on the real terminal.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/text/certificate.h"
#include "console/text/figure_writer.h"
#include "console/text/file_error.h"

namespace con {

struct ProgramInfo {
  const char* name;     // as typed on the command line
  const char* version;  // the line --version prints
  const char* options;  // the option-letter part of --help
  const char* project;  // the project files, e.g. "lighting project (.VRL)"
  const char* keys;     // the keys part of --help: the program's keys and their alternatives
  const char* passes;   // when a file passes in batch mode, one line of --help
};

// What the batch mode prints for each file.
enum class BatchMode {
  report,   // --report: the report Save would write
  summary,  // --summary: one aligned line, then a total line
  json,     // --json: one JSON object a line
  csv,      // --csv: a header row, then one CSV row a file
  pdf,      // --pdf: the printed certificate beside each file, nothing on standard output
};

// What the command line asks for.
struct CommandLine {
  std::optional<int> exit_status;  // --help, --version or a usage error: exit with it
  bool report = false;             // a batch mode: --report, --summary, --json, --csv or --pdf FILE...
  BatchMode mode = BatchMode::report;
  std::vector<std::string> files;  // the files of the batch mode
  unsigned jobs = 1;               // --jobs N, else the cores available: threads of the batch mode
  int option_argc = 0;             // the arguments before the batch option (with the program name)
  Paper paper = Paper::letter;     // --paper a4|letter: the paper of --pdf
  bool mouse = true;               // false with --no-mouse: the terminal keeps the mouse
};

CommandLine read_command_line(int argc, char** argv, const ProgramInfo& info);

// Calls `letter` for each option letter of the command line: every argument
// that begins with one dash carries letters ("-cd" is "-c -d"); parsing stops
// at the first argument without a dash; long options ("--help") are skipped,
// and so is the value after "--jobs" and "--paper".
void for_each_option_letter(int argc, char** argv, const std::function<void(char)>& letter);

// One file of the batch report mode, as the program loaded and evaluated it.
struct FileReport {
  enum class Outcome { passes, fails, unreadable };
  Outcome outcome = Outcome::unreadable;
  std::string text;    // the report Save would write, with LF line ends
  std::string reason;  // one line, for an unreadable file
  // Lines about a file that reports: what the load left out of it, and a
  // code set or edition it was read with that its version text does not name.
  std::vector<std::string> notes;
  bool left_out = false;             // the load left lines of the file out (a note says which)
  std::vector<std::string> summary;  // --summary: the columns of its line after the file name
  // --json and --csv: writes the members of its object after "format",
  // "file", "status" and "program", from what it holds itself (a copy or a
  // shared project), so that it may be called on any thread. run_reports
  // calls it at once, on the thread that called the ReportFile.
  std::function<void(FigureWriter&)> figures;
};

// The reason given for a file whose bytes cannot be had: "cannot be read: "
// and why.
std::string cannot_read_reason(const FileError& error);

// The layout of a batch run: the mode, the titles of the summary's columns
// after FILE, and the number of threads that report files at once.
struct BatchLayout {
  BatchMode mode = BatchMode::report;
  std::vector<std::string> summary_titles;
  unsigned jobs = 1;  // 1: one file after another on the calling thread
  // --csv: writes the figures of a project that has every member the
  // figures of any file have (its values do not matter): their names are
  // the columns.
  std::function<void(FigureWriter&)> figure_columns = nullptr;
};

// The name that stands for standard input in the list of files.
inline constexpr const char* standard_input_name = "-";

// A file of a batch run as a program is given it: the path it is found at,
// or, for "-", standard input as it was read once for the run.
struct BatchFile {
  BatchFile(std::string where) : path(std::move(where)) {}
  BatchFile(const char* where) : path(where) {}
  std::string path;
  const FileResult<std::string>* standard_input = nullptr;
  // The file's bytes (no more than project_file_limit), or why there are none.
  FileResult<std::string> bytes() const;
};

// A program's batch report of one file in a mode. With more than one job it
// is called on several threads at once.
using ReportFile = std::function<FileReport(const BatchFile& file, BatchMode mode)>;

// Report text as it is shown on a terminal (code page 437 bytes as their
// Unicode characters); none leaves the bytes as they are.
using TerminalText = std::function<std::string(std::string_view)>;

// Prints the report of every file to standard output (LF line ends), one
// after another, and a line on standard error for each note and for each
// file that could not be read (its name with control characters escaped).
// With layout.jobs above 1 that many threads report the files at once (a
// few files ahead of the one being printed, never all of them) and the
// output is the same, byte for byte, in the order of `files`.
// With --summary: a title line, one line a file (a file that cannot be
// reported gets its reason there) with the columns aligned and its verdict
// last (PASSES, FAILS or ERROR), and a total line that ends with the verdict
// of the run. With --json: one object a line, {"format": 1, "file",
// "status" ("passes", "fails" or "error"), "program", then the figures and
// "notes"}, or for a file that cannot be reported {"format": 1, "file",
// "status": "error", "program", "error": {"reason"}}. With --csv: a header
// row of the same members' names (see CsvCells), "error.reason" last, then
// one row a file (RFC 4180, CR LF).
// Each name is looked up as Load does, whatever the case of its letters,
// and each folder is listed once; "-" is standard input, read once. Into a
// pipe or a file the reports are as the ReportFile gives them; to a terminal
// they go through `for_terminal`.
// Returns 0 when every file passes, 1 when any fails, 2 when a file
// could not be read, is no project file, is incomplete or damaged, or when
// a write to standard output or standard error failed (reporting stops at
// the first failed write to standard output, with a line on standard error).
int run_reports(const std::vector<std::string>& files, const ReportFile& one, const char* program_name,
                const TerminalText& for_terminal = {}, const BatchLayout& layout = {});

// `name` as it can be printed in a message: control characters (C0, DEL,
// the C1 range in UTF-8) and bytes that are not UTF-8 become "\xNN".
std::string printable_name(std::string_view name);

}  // namespace con
