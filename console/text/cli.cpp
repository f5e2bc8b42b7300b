#include "console/text/cli.h"

#include <fcntl.h>
#include <fmt/compile.h>
#include <fmt/format.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "console/text/ascii.h"
#include "console/text/csv_writer.h"
#include "console/text/file_error.h"
#include "console/text/find_file.h"
#include "console/text/json_writer.h"
#include "console/text/ordered_pool.h"
#include "console/text/textfile.h"
#include "console/text/utf8.h"

namespace con {

namespace {

// The part of --help both programs share after their batch options.
constexpr const char* exit_and_environment =
    "Exit status:\n"
    "  0  the program ended normally; in batch mode, every file passes\n"
    "  1  no terminal, a TERM unknown or without cursor addressing, Ctrl-C at\n"
    "     the notice of a terminal smaller than 80x25, or the terminal lost; in\n"
    "     batch mode, a file fails\n"
    "  2  a usage error; in batch mode, a file cannot be read, is no project\n"
    "     file or cannot be reported, or a write to the output or of a\n"
    "     certificate failed (2 wins over 1)\n\n"
    "Environment:\n"
    "  TERM                    the terminal, as terminfo describes it\n"
    "  LC_ALL, LC_CTYPE, LANG  the character set: with UTF-8 the screen shows its\n"
    "                          box drawing and signs, otherwise ASCII stand-ins\n"
    "  SOURCE_DATE_EPOCH       seconds since 1970: the date printed on the\n"
    "                          certificates, so a project gives the same PDF\n";

// The mouse, as both programs take it.
constexpr const char* mouse_notes =
    "Mouse:\n"
    "  A click on a command of the bars is its key, a click on a field moves\n"
    "  the cursor there, the wheel scrolls lists and pages. Shift+drag still\n"
    "  selects text in most terminals.\n"
    "  --no-mouse  leave the mouse to the terminal\n";

// The long option that sets the number of threads of a batch run, as
// "--jobs N" or "--jobs=N", and the most it may ask for.
constexpr const char* jobs_option = "--jobs";
constexpr unsigned max_jobs = 1024;

// The long option that leaves the mouse to the terminal.
constexpr const char* no_mouse_option = "--no-mouse";

void print_help(const ProgramInfo& info) {
  std::printf(
      "Usage: %s [-OPTIONS] [--no-mouse]\n"
      "       %s [-OPTIONS] [--jobs N] --report|--summary|--json|--csv FILE...\n"
      "       %s [-OPTIONS] [--jobs N] [--paper a4|letter] --pdf FILE...\n\n%s\n%s%s\n",
      info.name, info.name, info.name, info.options, info.keys, mouse_notes);
  std::printf(
      "Batch mode (no screen): each %s file is loaded as Load\n"
      "does and evaluated as Save does. A FILE of - is standard input (one\n"
      "project; - may be given once), named \"-\" in the output.\n"
      "  --report FILE...   print the report Save would write (with LF line ends)\n"
      "  --summary FILE...  print one aligned line per file with its verdicts,\n"
      "                     ending with the file's verdict (PASSES, FAILS or\n"
      "                     ERROR), then a total line ending with the run's\n"
      "                     verdict\n"
      "  --json FILE...     print one JSON object per line per file: its inputs,\n"
      "                     figures, verdicts and messages (fields in the user guide)\n"
      "  --csv FILE...      print the same figures as CSV (RFC 4180, CR LF): a\n"
      "                     header row of the JSON members' names, one row a file\n"
      "  --pdf FILE...      write the compliance certificate of each file beside\n"
      "                     it as NAME.pdf (- has none): the verdicts, the\n"
      "                     signature blocks, then every line of the report\n"
      "  --paper a4|letter  before --pdf: the paper of the certificates (letter)\n"
      "  --jobs N           before the mode (or --jobs=N): report N files at once\n"
      "                     on N threads, 1 to %u (default: the cores available);\n"
      "                     the output is the same in the order of the files\n"
      "  %s\n"
      "  A note on standard error tells of a file read with another code set or\n"
      "  edition than its version text names (and of lines a load left out).\n"
      "  The reason a file cannot be reported goes to standard error, or with\n"
      "  --summary, --json and --csv into its line.\n\n"
      "  --help     show this text\n"
      "  --version  show the version\n\n"
      "%s",
      info.project, max_jobs, info.passes, exit_and_environment);
}

struct batch_option {
  const char* name;
  BatchMode mode;
};
constexpr batch_option batch_options[] = {{"--report", BatchMode::report},
                                          {"--summary", BatchMode::summary},
                                          {"--json", BatchMode::json},
                                          {"--csv", BatchMode::csv},
                                          {"--pdf", BatchMode::pdf}};

// The long option that sets the paper of --pdf, as "--paper a4" or
// "--paper=a4".
constexpr const char* paper_option = "--paper";

const batch_option* find_batch_option(const char* arg) {
  for (const batch_option& option : batch_options)
    if (std::strcmp(arg, option.name) == 0) return &option;
  return nullptr;
}

// `arg` is the long option `name`, alone or as "name=value".
bool is_option(const char* arg, const char* name) {
  const size_t length = std::strlen(name);
  return std::strncmp(arg, name, length) == 0 && (arg[length] == '\0' || arg[length] == '=');
}

// The value given to the long option at argv[i], which moves i past it;
// nullptr when it has none.
const char* option_value(int& i, int argc, char** argv) {
  const char* equals = std::strchr(argv[i], '=');
  if (equals != nullptr) return equals + 1;
  return i + 1 < argc ? argv[++i] : nullptr;
}

// A number of threads from 1 to max_jobs written in decimal digits, and
// nothing else.
std::optional<unsigned> jobs_value(std::string_view text) {
  unsigned jobs = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, jobs);
  if (error != std::errc{} || stop != end || jobs < 1 || jobs > max_jobs) return std::nullopt;
  return jobs;
}

std::optional<Paper> paper_value(const char* text) {
  if (text != nullptr && std::strcmp(text, "a4") == 0) return Paper::a4;
  if (text != nullptr && std::strcmp(text, "letter") == 0) return Paper::letter;
  return std::nullopt;
}

// What is wrong with the number `text` given to --jobs (nullptr: none).
std::string bad_jobs(const char* text) {
  std::string what = std::string(jobs_option) + " needs a number of threads from 1 to " + std::to_string(max_jobs);
  if (text != nullptr) what += ", not \"" + printable_name(text) + "\"";
  return what;
}

// The threads a batch run uses when not told: the cores this process may
// run on.
unsigned available_cores() {
  unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  cpu_set_t allowed;
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0)
    cores = std::min(cores, static_cast<unsigned>(CPU_COUNT(&allowed)));
  return std::clamp(cores, 1u, max_jobs);
}

// Says what is wrong with the command line; the exit status of a usage error.
int usage_error(const char* program, const std::string& what) {
  std::fprintf(stderr, "%s: %s (try --help)\n", program, what.c_str());
  return 2;
}

void say_write_error(const char* program, int error) {
  std::fprintf(stderr, "%s: write error: %s\n", program, FileError{error}.what().c_str());
}

// Exit status after --help or --version: 2, as for the batch, when the text
// could not be written.
int status_after_text(const char* program) {
  // Flushing forces buffered text out, so that a full disk shows here; ferror adds any earlier
  // failure of the stream.
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
  say_write_error(program, errno);
  return 2;
}

// The length of the printable UTF-8 character at the start of `text`; 0
// for a control character (C0, DEL or C1) or a byte that starts no valid
// character.
size_t utf8_length(std::string_view text) {
  // The C1 range needs its own test because is_control stops at DEL: the valid pair C2 9B is code
  // point 0x9B and gives 0.
  const Utf8Char c = first_utf8_char(text);
  const bool c1 = c.code_point >= 0x80 && c.code_point <= 0x9F;
  return c.valid && !c1 && !ascii::is_control(static_cast<int>(c.code_point)) ? c.length : 0;
}

// A report of one file; running out of memory on a hostile file is a
// reason like any other, not the end of the run.
FileReport report_of(const ReportFile& one, const BatchFile& file, BatchMode mode) {
  try {
    return one(file, mode);
  } catch (const std::bad_alloc&) {
    FileReport report;
    report.reason = "not enough memory to read it";
    return report;
  }
}

// The writes of a batch run, each checked: a failed or short write to
// standard output ends the reports, and either kind makes the run fail.
class BatchOutput {
 public:
  explicit BatchOutput(const char* program) : program_(program) {
    // With standard output closed, a file opened later could take its place.
    if (::fcntl(STDOUT_FILENO, F_GETFL) == -1) out_error_ = errno;
  }
  bool reports_ok() const { return out_error_ == 0; }
  void report(std::string_view text) {
    if (out_error_ == 0 && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) out_error_ = errno;
  }
  void error_line(const std::string& name, const std::string& text) {
    if (std::fprintf(stderr, "%s: %s: %s\n", program_, name.c_str(), text.c_str()) < 0) err_failed_ = true;
  }
  // Flushes both; true when every write went through.
  bool finish() {
    // Standard output is settled first because its error message goes to standard error, whose own
    // flush must then cover that message too.
    if (out_error_ == 0 && std::fflush(stdout) != 0) out_error_ = errno;
    if (out_error_ != 0) say_write_error(program_, out_error_);
    if (std::fflush(stderr) != 0 || std::ferror(stderr) != 0) err_failed_ = true;
    return out_error_ == 0 && !err_failed_;
  }

 private:
  const char* program_;
  int out_error_ = 0;  // errno of the first failed write to standard output
  bool err_failed_ = false;
};

// Characters of a UTF-8 text (its bytes that start a character).
size_t shown_width(std::string_view text) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx only continue a character: in C3 A9 the first counts and the second
  // does not, giving width 1.
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// What an outcome is called and gives: the summary's verdict, the status
// of --json and the exit status of a run of that file alone.
struct OutcomeNames {
  const char* verdict;
  const char* status;
  int exit_status;
};

OutcomeNames names_of(FileReport::Outcome outcome) {
  switch (outcome) {
    case FileReport::Outcome::passes:
      return {"PASSES", "passes", 0};
    case FileReport::Outcome::fails:
      return {"FAILS", "fails", 1};
    case FileReport::Outcome::unreadable:
      break;
  }
  return {"ERROR", "error", 2};
}

// The outcome that stands for a run's exit status.
FileReport::Outcome outcome_of_status(int status) {
  return status == 0   ? FileReport::Outcome::passes
         : status == 1 ? FileReport::Outcome::fails
                       : FileReport::Outcome::unreadable;
}

// The lines of --summary, aligned when the table is complete: the file
// name, the program's columns (or the reason a file cannot be reported,
// across them) and the verdict; the total line ends with the run's verdict
// in the same column.
class SummaryTable {
 public:
  explicit SummaryTable(const std::vector<std::string>& titles) : titles_(titles) {}
  void add(const std::string& name, const FileReport& report) {
    row line{name, {}, report.outcome, {}};
    if (report.outcome == FileReport::Outcome::unreadable)
      line.reason = report.reason;
    else
      line.columns = report.summary;
    ++counts_[static_cast<int>(report.outcome)];
    rows_.push_back(std::move(line));
  }
  std::string text(FileReport::Outcome run) const {
    const std::string total =
        fmt::format(FMT_COMPILE("{} {}: {} pass, {} fail, {} cannot be reported"), rows_.size(),
                    rows_.size() == 1 ? "file" : "files", counts_[static_cast<int>(FileReport::Outcome::passes)],
                    counts_[static_cast<int>(FileReport::Outcome::fails)],
                    counts_[static_cast<int>(FileReport::Outcome::unreadable)]);
    const layout widths = measure(shown_width(total));
    std::string out = line_of(widths, "FILE", titles_, "VERDICT");
    for (const row& r : rows_)
      out += r.outcome == FileReport::Outcome::unreadable
                 ? spanning_line(widths, r)
                 : line_of(widths, r.name, r.columns, names_of(r.outcome).verdict);
    return out + padded(total, widths.verdict_at()) + names_of(run).verdict + '\n';
  }

 private:
  struct row {
    std::string name;
    std::vector<std::string> columns;  // empty for a file that cannot be reported
    FileReport::Outcome outcome;
    std::string reason;
  };
  // The widths of the name and of each of the program's columns, the last
  // one wide enough for a reason that spans them all and for the total
  // before the verdict column.
  struct layout {
    size_t name = 0;
    std::vector<size_t> columns;
    size_t verdict_at() const {
      size_t at = name + 2;
      for (size_t width : columns) at += width + 2;
      return at;
    }
    // The room of a reason: from the first of the program's columns to the verdict, less two blanks.
    size_t span() const { return verdict_at() - name - 4; }
  };
  static void widen(std::vector<size_t>& widths, const std::vector<std::string>& cells) {
    if (widths.size() < cells.size()) widths.resize(cells.size(), 0);
    for (size_t k = 0; k < cells.size(); ++k) widths[k] = std::max(widths[k], shown_width(cells[k]));
  }
  layout measure(size_t total) const {
    layout widths{shown_width("FILE"), {}};
    widen(widths.columns, titles_);
    for (const row& r : rows_) {
      widths.name = std::max(widths.name, shown_width(r.name));
      widen(widths.columns, r.columns);
    }
    if (widths.columns.empty()) widths.columns.push_back(0);
    for (const row& r : rows_)
      if (const size_t reason = shown_width(r.reason); reason > widths.span())
        widths.columns.back() += reason - widths.span();
    if (total + 2 > widths.verdict_at()) widths.columns.back() += total + 2 - widths.verdict_at();
    return widths;
  }
  // `text` and the blanks that take it to `width`; two at least.
  static std::string padded(const std::string& text, size_t width) {
    const size_t shown = shown_width(text);
    return text + std::string(shown + 2 > width ? 2 : width - shown, ' ');
  }
  static std::string line_of(const layout& widths, const std::string& name, const std::vector<std::string>& columns,
                             std::string_view verdict) {
    std::string out = padded(name, widths.name + 2);
    for (size_t k = 0; k < widths.columns.size(); ++k)
      out += padded(k < columns.size() ? columns[k] : std::string(), widths.columns[k] + 2);
    return out.append(verdict) + '\n';
  }
  static std::string spanning_line(const layout& widths, const row& r) {
    return padded(r.name, widths.name + 2) + padded(r.reason, widths.span() + 2) + names_of(r.outcome).verdict + '\n';
  }

  std::vector<std::string> titles_;
  std::vector<row> rows_;
  size_t counts_[3] = {};
};

// The version of the members --json and --csv write: raised when a member
// is renamed, moved or given another meaning.
constexpr int figures_format = 1;

// Writes the members of the --json object of a file, which are also the
// columns of its --csv row.
void write_members(FigureWriter& out, const std::string& file, const FileReport& report, const char* program) {
  out.member("format", figures_format);
  out.member("file", file);
  out.member("status", names_of(report.outcome).status);
  out.member("program", program);
  if (report.outcome == FileReport::Outcome::unreadable) {
    out.key("error");
    out.begin_object();
    out.member("reason", report.reason);
    out.end_object();
  } else {
    if (report.figures) report.figures(out);
    out.key("notes");
    out.begin_array();
    for (const std::string& note : report.notes) out.value(note);
    out.end_array();
  }
}

// The columns of --csv: the members of a file that reports, with the
// program's figure columns, and then the reason of one that cannot.
std::vector<std::string> csv_columns(const BatchLayout& layout, const char* program) {
  FileReport reported;
  reported.outcome = FileReport::Outcome::passes;
  reported.figures = layout.figure_columns;
  CsvCells cells;
  write_members(cells, {}, reported, program);
  std::vector<std::string> columns;
  for (const CsvCells::Cell& c : cells.cells()) columns.push_back(c.column);
  columns.emplace_back("error.reason");
  return columns;
}

// What the run prints for one file, made on the thread that reported it.
struct FileOutput {
  std::string name;   // the file's name as messages print it
  FileReport report;  // as reported, without its text and its figures: they are in `out`
  std::string out;    // its bytes for standard output: its report, its JSON line or its CSV row
};

// What every file of a run is reported with.
struct RunSetup {
  const ReportFile& one;
  BatchMode mode;
  const char* program;
  const TerminalText* terminal;  // when the reports go to a terminal
  const CsvTable* csv;           // with --csv
};

// Reports one file (`file` as given, found as `found`) and makes what the
// run prints for it.
FileOutput output_of(const std::string& file, const BatchFile& found, const RunSetup& run) {
  FileOutput output{printable_name(file), report_of(run.one, found, run.mode), {}};
  FileReport& report = output.report;
  std::string text = std::exchange(report.text, {});
  switch (run.mode) {
    case BatchMode::report:
      if (report.outcome != FileReport::Outcome::unreadable)
        output.out = run.terminal ? (*run.terminal)(text) : std::move(text);
      break;
    case BatchMode::summary:
    case BatchMode::pdf:
      break;
    case BatchMode::json: {
      JsonWriter json(output.out);
      json.begin_object();
      write_members(json, file, report, run.program);
      json.end_object();
      output.out += '\n';
      break;
    }
    case BatchMode::csv: {
      CsvCells cells;
      write_members(cells, file, report, run.program);
      output.out = run.csv->record(cells.cells());
      break;
    }
  }
  report.figures = nullptr;  // it reads a project that is gone once this thread reads the next file
  return output;
}

// The printing side of a batch run, on the calling thread: what each file
// gives, in the order of the files, the summary table and the exit status.
class BatchPrinter {
 public:
  BatchPrinter(const char* program, const BatchLayout& layout)
      : output_(program), mode_(layout.mode), table_(layout.summary_titles) {}
  bool reports_ok() const { return output_.reports_ok(); }

  // Prints what comes before the first file: the header row of --csv.
  void begin(const CsvTable* csv) {
    if (csv != nullptr) output_.report(csv->header());
  }

  // Prints what one file gives; false once a write to standard output has
  // failed, when no further file is printed.
  bool print(const FileOutput& file) {
    const FileReport& report = file.report;
    for (const std::string& note : report.notes) output_.error_line(file.name, note);
    status_ = std::max(status_, names_of(report.outcome).exit_status);
    switch (mode_) {
      case BatchMode::report:
        if (report.outcome == FileReport::Outcome::unreadable)
          output_.error_line(file.name, report.reason);
        else
          output_.report(file.out);
        break;
      case BatchMode::summary:
        table_.add(file.name, report);
        break;
      case BatchMode::json:
      case BatchMode::csv:
        output_.report(file.out);
        break;
      case BatchMode::pdf:
        if (report.outcome == FileReport::Outcome::unreadable) output_.error_line(file.name, report.reason);
        break;
    }
    return output_.reports_ok();
  }

  // Prints the summary table (with --summary) and flushes; the exit status.
  int finish() {
    if (mode_ == BatchMode::summary) output_.report(table_.text(outcome_of_status(status_)));
    return output_.finish() ? status_ : 2;
  }

 private:
  BatchOutput output_;
  BatchMode mode_;
  SummaryTable table_;
  int status_ = 0;
};

}  // namespace

std::string cannot_read_reason(const FileError& error) { return "cannot be read: " + error.what(); }

FileResult<std::string> BatchFile::bytes() const {
  if (standard_input != nullptr) return *standard_input;
  return read_regular_file(path);
}

CommandLine read_command_line(int argc, char** argv, const ProgramInfo& info) {
  CommandLine line;
  line.option_argc = argc;
  std::optional<unsigned> jobs;
  std::optional<Paper> paper;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] != '-') break;  // as for the option letters, the first other argument ends them
    if (std::strcmp(arg, "--help") == 0) {
      print_help(info);
      line.exit_status = status_after_text(info.name);
      return line;
    }
    if (std::strcmp(arg, "--version") == 0) {
      std::printf("%s\n", info.version);
      line.exit_status = status_after_text(info.name);
      return line;
    }
    if (std::strcmp(arg, no_mouse_option) == 0) {
      line.mouse = false;
      continue;
    }
    if (is_option(arg, jobs_option)) {
      const char* text = option_value(i, argc, argv);
      jobs = text != nullptr ? jobs_value(text) : std::nullopt;
      if (!jobs) {
        line.exit_status = usage_error(info.name, bad_jobs(text));
        return line;
      }
      continue;
    }
    if (is_option(arg, paper_option)) {
      const char* text = option_value(i, argc, argv);
      paper = paper_value(text);
      if (!paper) {
        line.exit_status = usage_error(info.name, std::string(paper_option) + " needs a4 or letter");
        return line;
      }
      continue;
    }
    if (const batch_option* option = find_batch_option(arg)) {
      if (paper && option->mode != BatchMode::pdf) break;
      line.report = true;
      line.mode = option->mode;
      line.jobs = jobs.value_or(available_cores());
      line.option_argc = i;
      line.files.assign(argv + i + 1, argv + argc);
      line.paper = paper.value_or(Paper::letter);
      if (line.files.empty())
        line.exit_status = usage_error(info.name, std::string(option->name) + " needs at least one file");
      else if (std::count(line.files.begin(), line.files.end(), standard_input_name) > 1)
        line.exit_status = usage_error(info.name, "- (standard input) may be given only once");
      else if (line.mode == BatchMode::pdf && std::count(line.files.begin(), line.files.end(), standard_input_name) > 0)
        line.exit_status = usage_error(info.name, "--pdf writes each certificate beside its file; - has none");
      return line;
    }
    if (std::strncmp(arg, "--", 2) == 0) {
      line.exit_status = usage_error(info.name, std::string("unknown option ") + arg);
      return line;
    }
  }
  if (paper)
    line.exit_status = usage_error(info.name, std::string(paper_option) + " goes with --pdf");
  else if (jobs)
    line.exit_status =
        usage_error(info.name, std::string(jobs_option) + " goes with --report, --summary, --json, --csv or --pdf");
  return line;
}

void for_each_option_letter(int argc, char** argv, const std::function<void(char)>& letter) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] != '-') break;
    if (std::strcmp(arg, jobs_option) == 0 || std::strcmp(arg, paper_option) == 0) ++i;  // its value is no letter
    if (arg[1] == '-') continue;
    for (const char* p = arg + 1; *p != '\0'; ++p) letter(*p);
  }
}

int run_reports(const std::vector<std::string>& files, const ReportFile& one, const char* program_name,
                const TerminalText& for_terminal, const BatchLayout& layout) {
  BatchPrinter printer(program_name, layout);
  const TerminalText* terminal = for_terminal && ::isatty(STDOUT_FILENO) == 1 ? &for_terminal : nullptr;
  // Its first call may set it up (from the locale, say): made here, before
  // any thread shares it.
  if (terminal) (*terminal)({});
  const std::optional<CsvTable> csv =
      layout.mode == BatchMode::csv ? std::optional<CsvTable>(csv_columns(layout, program_name)) : std::nullopt;
  // Standard input is read once, before any thread reports a file.
  const bool reads_input = std::find(files.begin(), files.end(), standard_input_name) != files.end();
  const FileResult<std::string> input =
      reads_input ? read_stream(STDIN_FILENO) : FileResult<std::string>(std::string());
  FileFinder finder;  // one for all the threads, so that each folder is listed once
  const RunSetup run{one, layout.mode, program_name, terminal, csv ? &*csv : nullptr};
  const auto report = [&](size_t i) {
    const std::string& file = files[i];
    BatchFile found(file);
    if (file == standard_input_name)
      found.standard_input = &input;
    else
      found.path = finder.find(file).value_or(file);
    return output_of(file, found, run);
  };
  const auto print = [&](const FileOutput& file) { return printer.print(file); };
  if (printer.reports_ok()) {
    printer.begin(run.csv);
    run_in_order<FileOutput>(files.size(), layout.jobs, report, print);
  }
  return printer.finish();
}

std::string printable_name(std::string_view name) {
  std::string out;
  for (size_t at = 0; at < name.size();) {
    const size_t length = utf8_length(name.substr(at));
    if (length == 0) {
      fmt::format_to(std::back_inserter(out), FMT_COMPILE("\\x{:02X}"), static_cast<unsigned char>(name[at]));
      ++at;
      continue;
    }
    out.append(name.substr(at, length));
    at += length;
  }
  return out;
}

}  // namespace con
