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
#include "console/text/file_error.h"
#include "console/text/find_file.h"
#include "console/text/ordered_pool.h"
#include "console/text/utf8.h"

namespace con {

namespace {

constexpr const char* key_notes =
    "Keys:\n"
    "  F1 .. F10 as shown in the command bars. Many terminals keep F1 or F10\n"
    "  for themselves: Alt+1 .. Alt+9 and Alt+0 (or Esc followed at once by\n"
    "  the digit) act as F1 .. F10, and Alt+d (or Esc then d) as Ctrl-F10.\n"
    "  Ctrl-L redraws the screen. The terminal must be at least 80x25.\n"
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
      "Usage: %s [-OPTIONS] [--no-mouse]\n       %s [-OPTIONS] [--jobs N] --report|--summary|--json "
      "FILE...\n\n%s\n%s\n",
      info.name, info.name, info.options, key_notes);
  std::printf(
      "Batch mode (no screen): each %s file is loaded as Load\n"
      "does and evaluated as Save does.\n"
      "  --report FILE...   print the report Save would write (with LF line ends)\n"
      "  --summary FILE...  print one aligned line per file with its verdicts,\n"
      "                     then a total line\n"
      "  --json FILE...     print one JSON object per line per file: its inputs,\n"
      "                     figures, verdicts and messages (fields in the README)\n"
      "  --jobs N           before the mode (or --jobs=N): report N files at once\n"
      "                     on N threads, 1 to %u (default: the cores available);\n"
      "                     the output is the same in the order of the files\n"
      "  Exit status 0 when every verdict passes, 1 when any fails, 2 when a\n"
      "  file cannot be read, is no project file or cannot be reported (the\n"
      "  reason goes to standard error, or into its line).\n\n"
      "  --help     show this text\n"
      "  --version  show the version\n",
      info.project, max_jobs);
}

struct batch_option {
  const char* name;
  BatchMode mode;
};
constexpr batch_option batch_options[] = {
    {"--report", BatchMode::report}, {"--summary", BatchMode::summary}, {"--json", BatchMode::json}};

const batch_option* find_batch_option(const char* arg) {
  for (const batch_option& option : batch_options)
    if (std::strcmp(arg, option.name) == 0) return &option;
  return nullptr;
}

bool is_jobs_option(const char* arg) {
  const size_t length = std::strlen(jobs_option);
  return std::strncmp(arg, jobs_option, length) == 0 && (arg[length] == '\0' || arg[length] == '=');
}

// The number given to the --jobs option at argv[i], which moves i past it;
// nullptr when it has none.
const char* jobs_text(int& i, int argc, char** argv) {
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
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return 0;
  say_write_error(program, errno);
  return 2;
}

// The length of the printable UTF-8 character at the start of `text`; 0
// for a control character (C0, DEL or C1) or a byte that starts no valid
// character.
size_t utf8_length(std::string_view text) {
  const Utf8Char c = first_utf8_char(text);
  const bool c1 = c.code_point >= 0x80 && c.code_point <= 0x9F;
  return c.valid && !c1 && !ascii::is_control(static_cast<int>(c.code_point)) ? c.length : 0;
}

// A report of one file; running out of memory on a hostile file is a
// reason like any other, not the end of the run.
FileReport report_of(const ReportFile& one, const std::string& path, BatchMode mode) {
  try {
    return one(path, mode);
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
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The lines of --summary, aligned when the table is complete.
class SummaryTable {
 public:
  explicit SummaryTable(const std::vector<std::string>& titles) {
    header_.push_back("FILE");
    header_.insert(header_.end(), titles.begin(), titles.end());
  }
  void add(const std::string& name, const FileReport& report) {
    row line{{name}, report.outcome == FileReport::Outcome::unreadable};
    if (line.unreadable)
      line.cells.push_back(report.reason);
    else
      line.cells.insert(line.cells.end(), report.summary.begin(), report.summary.end());
    ++counts_[static_cast<int>(report.outcome)];
    rows_.push_back(std::move(line));
  }
  std::string text() const {
    std::vector<size_t> widths;
    widen(widths, header_);
    for (const row& r : rows_) widen(widths, r.unreadable ? std::vector<std::string>{r.cells[0]} : r.cells);
    std::string out = line_of(widths, header_);
    for (const row& r : rows_) out += line_of(widths, r.cells);
    fmt::format_to(std::back_inserter(out), FMT_COMPILE("{} {}: {} pass, {} fail, {} cannot be reported\n"),
                   rows_.size(), rows_.size() == 1 ? "file" : "files",
                   counts_[static_cast<int>(FileReport::Outcome::passes)],
                   counts_[static_cast<int>(FileReport::Outcome::fails)],
                   counts_[static_cast<int>(FileReport::Outcome::unreadable)]);
    return out;
  }

 private:
  struct row {
    std::vector<std::string> cells;
    bool unreadable;
  };
  static void widen(std::vector<size_t>& widths, const std::vector<std::string>& cells) {
    if (widths.size() < cells.size()) widths.resize(cells.size(), 0);
    for (size_t k = 0; k < cells.size(); ++k) widths[k] = std::max(widths[k], shown_width(cells[k]));
  }
  // The cells padded to their widths, two blanks apart; the last one as it is.
  static std::string line_of(const std::vector<size_t>& widths, const std::vector<std::string>& cells) {
    std::string out;
    for (size_t k = 0; k < cells.size(); ++k) {
      out += cells[k];
      if (k + 1 < cells.size()) out.append(widths[k] - shown_width(cells[k]) + 2, ' ');
    }
    return out + '\n';
  }

  std::vector<std::string> header_;
  std::vector<row> rows_;
  size_t counts_[3] = {};
};

const char* status_name(FileReport::Outcome outcome) {
  switch (outcome) {
    case FileReport::Outcome::passes:
      return "passes";
    case FileReport::Outcome::fails:
      return "fails";
    case FileReport::Outcome::unreadable:
      break;
  }
  return "error";
}

// Writes the --json object of a file.
void write_json_object(JsonWriter& json, const std::string& file, const FileReport& report) {
  json.begin_object();
  json.member("file", file);
  json.member("status", status_name(report.outcome));
  if (report.outcome == FileReport::Outcome::unreadable) {
    json.key("error");
    json.begin_object();
    json.member("reason", report.reason);
    json.end_object();
  } else {
    if (report.figures) report.figures(json);
    json.key("notes");
    json.begin_array();
    for (const std::string& note : report.notes) json.value(note);
    json.end_array();
  }
  json.end_object();
}

// What the run prints for one file, made on the thread that reported it.
struct FileOutput {
  std::string name;   // the file's name as messages print it
  FileReport report;  // as reported, without its text and its figures: they are in `out`
  std::string out;    // its bytes for standard output: its report or its JSON line
};

// Reports one file (`file` as given, found at `path`) and makes what the
// run prints for it; `terminal` when the reports go to a terminal.
FileOutput output_of(const std::string& file, const std::string& path, const ReportFile& one, BatchMode mode,
                     const TerminalText* terminal) {
  FileOutput output{printable_name(file), report_of(one, path, mode), {}};
  FileReport& report = output.report;
  std::string text = std::exchange(report.text, {});
  switch (mode) {
    case BatchMode::report:
      if (report.outcome != FileReport::Outcome::unreadable)
        output.out = terminal ? (*terminal)(text) : std::move(text);
      break;
    case BatchMode::summary:
      break;
    case BatchMode::json: {
      JsonWriter json(output.out);
      write_json_object(json, file, report);
      output.out += '\n';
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

  // Prints what one file gives; false once a write to standard output has
  // failed, when no further file is printed.
  bool print(const FileOutput& file) {
    const FileReport& report = file.report;
    for (const std::string& note : report.notes) output_.error_line(file.name, note);
    if (report.outcome == FileReport::Outcome::unreadable)
      status_ = 2;
    else if (report.outcome == FileReport::Outcome::fails && status_ == 0)
      status_ = 1;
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
        output_.report(file.out);
        break;
    }
    return output_.reports_ok();
  }

  // Prints the summary table (with --summary) and flushes; the exit status.
  int finish() {
    if (mode_ == BatchMode::summary) output_.report(table_.text());
    return output_.finish() ? status_ : 2;
  }

 private:
  BatchOutput output_;
  BatchMode mode_;
  SummaryTable table_;
  int status_ = 0;
};

}  // namespace

CommandLine read_command_line(int argc, char** argv, const ProgramInfo& info) {
  CommandLine line;
  line.option_argc = argc;
  std::optional<unsigned> jobs;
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
    if (is_jobs_option(arg)) {
      const char* text = jobs_text(i, argc, argv);
      jobs = text != nullptr ? jobs_value(text) : std::nullopt;
      if (!jobs) {
        line.exit_status = usage_error(info.name, bad_jobs(text));
        return line;
      }
      continue;
    }
    if (const batch_option* option = find_batch_option(arg)) {
      line.report = true;
      line.mode = option->mode;
      line.jobs = jobs.value_or(available_cores());
      line.option_argc = i;
      line.files.assign(argv + i + 1, argv + argc);
      if (line.files.empty())
        line.exit_status = usage_error(info.name, std::string(option->name) + " needs at least one file");
      return line;
    }
    if (std::strncmp(arg, "--", 2) == 0) {
      line.exit_status = usage_error(info.name, std::string("unknown option ") + arg);
      return line;
    }
  }
  if (jobs)
    line.exit_status = usage_error(info.name, std::string(jobs_option) + " goes with --report, --summary or --json");
  return line;
}

void for_each_option_letter(int argc, char** argv, const std::function<void(char)>& letter) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] != '-') break;
    if (std::strcmp(arg, jobs_option) == 0) ++i;  // its number is no option letter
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
  FileFinder finder;  // one for all the threads, so that each folder is listed once
  const auto report = [&](size_t i) {
    return output_of(files[i], finder.find(files[i]).value_or(files[i]), one, layout.mode, terminal);
  };
  const auto print = [&](const FileOutput& file) { return printer.print(file); };
  if (printer.reports_ok()) run_in_order<FileOutput>(files.size(), layout.jobs, report, print);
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
