/*
 * Parses the command line and runs the batch modes, which load and judge files without a screen.
 * read_command_line picks out --help, --version or a batch option with its files, and leaves
 * single-dash letters to for_each_option_letter. run_reports then calls the given report function
 * for one file after another and sends the result out as text, a table row or a JSON line. Batch
 * output to both streams passes through one BatchOutput, whose error state decides whether to go
 * on and can override the final status. Names reach error lines and the table through
 * printable_name, so control bytes in them cannot act on the terminal.
 */
#include "console/text/cli.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "console/text/ascii.h"
#include "console/text/file_error.h"
#include "console/text/find_file.h"
#include "console/text/format.h"
#include "console/text/utf8.h"

namespace con {

namespace {

constexpr const char* key_notes =
    "Keys:\n"
    "  F1 .. F10 as shown in the command bars. Many terminals keep F1 or F10\n"
    "  for themselves: Alt+1 .. Alt+9 and Alt+0 (or Esc followed at once by\n"
    "  the digit) act as F1 .. F10, and Alt+d (or Esc then d) as Ctrl-F10.\n"
    "  Ctrl-L redraws the screen. The terminal must be at least 80x25.\n";

void print_help(const ProgramInfo& info) {
  std::printf("Usage: %s [-OPTIONS]\n       %s [-OPTIONS] --report|--summary|--json FILE...\n\n%s\n%s\n", info.name,
              info.name, info.options, key_notes);
  std::printf(
      "Batch mode (no screen): each %s file is loaded as Load\n"
      "does and evaluated as Save does.\n"
      "  --report FILE...   print the report Save would write (with LF line ends)\n"
      "  --summary FILE...  print one aligned line per file with its verdicts,\n"
      "                     then a total line\n"
      "  --json FILE...     print one JSON object per line per file: its inputs,\n"
      "                     figures, verdicts and messages (fields in the README)\n"
      "  Exit status 0 when every verdict passes, 1 when any fails, 2 when a\n"
      "  file cannot be read, is no project file or cannot be reported (the\n"
      "  reason goes to standard error, or into its line).\n\n"
      "  --help     show this text\n"
      "  --version  show the version\n",
      info.project);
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
    // A row without figures widens only the name column, so a long reason does not push the
    // verdict columns apart.
    for (const row& r : rows_) widen(widths, r.unreadable ? std::vector<std::string>{r.cells[0]} : r.cells);
    std::string out = line_of(widths, header_);
    for (const row& r : rows_) out += line_of(widths, r.cells);
    append_format(out, "%zu %s: %zu pass, %zu fail, %zu cannot be reported\n", rows_.size(),
                  rows_.size() == 1 ? "file" : "files", counts_[static_cast<int>(FileReport::Outcome::passes)],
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
      // The widths must already cover each cell but the last, or this unsigned difference would
      // wrap. A cell of 2 characters under a width of 4 gets 2 + 2 = 4 blanks.
      if (k + 1 < cells.size()) out.append(widths[k] - shown_width(cells[k]) + 2, ' ');
    }
    return out + '\n';
  }

  std::vector<std::string> header_;
  std::vector<row> rows_;
  size_t counts_[3] = {};
};

const char* status_name(FileReport::Outcome outcome) {
  // There is no default label, so a compiler can warn when an outcome has no case; unreadable
  // shares the return below with values outside the enumeration.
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
    // figures writes its members straight into the open object, between status and notes, and may
    // be empty.
    if (report.figures) report.figures(json);
    json.key("notes");
    json.begin_array();
    for (const std::string& note : report.notes) json.value(note);
    json.end_array();
  }
  json.end_object();
}

}  // namespace

// exit_status is set where the program should end at once: 0 or 2 after a text, 2 for a usage
// error. Otherwise option_argc tells how many arguments may hold option letters.
CommandLine read_command_line(int argc, char** argv, const ProgramInfo& info) {
  CommandLine line;
  line.option_argc = argc;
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
    if (const batch_option* option = find_batch_option(arg)) {
      line.report = true;
      line.mode = option->mode;
      // For prog -a --report x y, i is 2, so option letters are sought in -a alone and the files
      // are x and y. Everything behind the option is a file, even with a leading dash.
      line.option_argc = i;
      line.files.assign(argv + i + 1, argv + argc);
      if (line.files.empty()) {
        std::fprintf(stderr, "%s: %s needs at least one file (try --help)\n", info.name, option->name);
        line.exit_status = 2;
      }
      return line;
    }
    if (std::strncmp(arg, "--", 2) == 0) {
      std::fprintf(stderr, "%s: unknown option %s (try --help)\n", info.name, arg);
      line.exit_status = 2;
      return line;
    }
  }
  return line;
}

// Calls back for a and then b on -ab. Arguments with two dashes are skipped, a lone dash yields
// nothing, and the first other argument ends the scan, as in read_command_line.
void for_each_option_letter(int argc, char** argv, const std::function<void(char)>& letter) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] != '-') break;
    if (arg[1] == '-') continue;
    for (const char* p = arg + 1; *p != '\0'; ++p) letter(*p);
  }
}

int run_reports(const std::vector<std::string>& files, const ReportFile& one, const char* program_name,
                const TerminalText& for_terminal, const BatchLayout& layout) {
  BatchOutput output(program_name);
  const bool to_terminal = for_terminal && ::isatty(STDOUT_FILENO) == 1;
  FileFinder finder;
  SummaryTable table(layout.summary_titles);
  std::string json_line;  // one buffer and one writer for every line of the run
  JsonWriter json(json_line);
  int status = 0;
  for (const std::string& file : files) {
    // After a failed write the remaining files are not even evaluated, since their results could
    // not be shown.
    if (!output.reports_ok()) break;
    // A file the finder cannot place is tried under the name as given, which leaves the reason to
    // the report function.
    FileReport report = report_of(one, finder.find(file).value_or(file), layout.mode);
    const std::string name = printable_name(file);
    // Notes go to standard error in every mode, so they never mix with a report on standard
    // output; JSON repeats them in the object.
    for (const std::string& note : report.notes) output.error_line(name, note);
    // The worst result wins in any order: a failure raises 0 to 1 but leaves an earlier 2 as it
    // is.
    if (report.outcome == FileReport::Outcome::unreadable)
      status = 2;
    else if (report.outcome == FileReport::Outcome::fails && status == 0)
      status = 1;
    switch (layout.mode) {
      case BatchMode::report:
        if (report.outcome == FileReport::Outcome::unreadable)
          output.error_line(name, report.reason);
        else if (to_terminal)
          output.report(for_terminal(report.text));
        else
          output.report(report.text);
        break;
      case BatchMode::summary:
        table.add(name, report);
        break;
      case BatchMode::json:
        // json writes into this string, so it is emptied first and sent out before the next file.
        // The object is given the file name as typed, not its printable form.
        json_line.clear();
        write_json_object(json, file, report);
        json_line += '\n';
        output.report(json_line);
        break;
    }
  }
  // Column widths depend on the rows added, so the table can be laid out only after the loop.
  if (layout.mode == BatchMode::summary) output.report(table.text());
  return output.finish() ? status : 2;
}

// Replaces only the offending byte and resumes at the next, so no valid character after it is
// lost: 41 1B 42 becomes A\x1BB, and the two bytes C2 9B come out as \xC2\x9B.
std::string printable_name(std::string_view name) {
  std::string out;
  for (size_t at = 0; at < name.size();) {
    const size_t length = utf8_length(name.substr(at));
    if (length == 0) {
      append_format(out, "\\x%02X", static_cast<unsigned char>(name[at]));
      ++at;
      continue;
    }
    out.append(name.substr(at, length));
    at += length;
  }
  return out;
}

}  // namespace con
