#include "console/text/cli.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "console/text/ascii.h"
#include "console/text/file_error.h"
#include "console/text/find_file.h"
#include "console/text/format.h"

namespace con {

namespace {

constexpr const char* key_notes =
    "Keys:\n"
    "  F1 .. F10 as shown in the command bars. Many terminals keep F1 or F10\n"
    "  for themselves: Alt+1 .. Alt+9 and Alt+0 (or Esc followed at once by\n"
    "  the digit) act as F1 .. F10, and Alt+d (or Esc then d) as Ctrl-F10.\n"
    "  Ctrl-L redraws the screen. The terminal must be at least 80x25.\n";

void print_help(const ProgramInfo& info) {
  std::printf("Usage: %s [-OPTIONS]\n       %s [-OPTIONS] --report FILE...\n\n%s\n%s\n", info.name, info.name,
              info.options, key_notes);
  std::printf(
      "Batch report (no screen):\n"
      "  --report FILE...  for each %s file: load it as Load\n"
      "                    does, evaluate it as Save does, and print the\n"
      "                    report Save would write (with LF line ends).\n"
      "                    Exit status 0 when every verdict passes, 1 when any\n"
      "                    fails, 2 when a file cannot be read, is no project\n"
      "                    file or cannot be reported (the reason goes to\n"
      "                    standard error).\n\n"
      "  --help     show this text\n"
      "  --version  show the version\n",
      info.project);
}

// The length of the printable UTF-8 character at the start of `text`; 0
// for a control character (C0, DEL or C1) or a byte that starts no valid
// character.
size_t utf8_length(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return ascii::is_control(lead) ? 0 : 1;
  const size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (length == 0 || length > text.size()) return 0;
  char32_t cp = lead & (0x3F >> (length - 1));
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i) & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = cp >= smallest[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
  return valid && !(cp >= 0x80 && cp <= 0x9F) ? length : 0;
}

// A report of one file; running out of memory on a hostile file is a
// reason like any other, not the end of the run.
FileReport report_of(const std::function<FileReport(const std::string&)>& one, const std::string& path) {
  try {
    return one(path);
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
    if (out_error_ != 0 &&
        std::fprintf(stderr, "%s: write error: %s\n", program_, FileError{out_error_}.what().c_str()) < 0)
      err_failed_ = true;
    if (std::fflush(stderr) != 0 || std::ferror(stderr) != 0) err_failed_ = true;
    return out_error_ == 0 && !err_failed_;
  }

 private:
  const char* program_;
  int out_error_ = 0;  // errno of the first failed write to standard output
  bool err_failed_ = false;
};

}  // namespace

CommandLine read_command_line(int argc, char** argv, const ProgramInfo& info) {
  CommandLine line;
  line.option_argc = argc;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] != '-') break;  // as for the option letters, the first other argument ends them
    if (std::strcmp(arg, "--help") == 0) {
      print_help(info);
      line.exit_status = 0;
      return line;
    }
    if (std::strcmp(arg, "--version") == 0) {
      std::printf("%s\n", info.version);
      line.exit_status = 0;
      return line;
    }
    if (std::strcmp(arg, "--report") == 0) {
      line.report = true;
      line.option_argc = i;
      line.files.assign(argv + i + 1, argv + argc);
      if (line.files.empty()) {
        std::fprintf(stderr, "%s: --report needs at least one file (try --help)\n", info.name);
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

void for_each_option_letter(int argc, char** argv, const std::function<void(char)>& letter) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg[0] != '-') break;
    if (arg[1] == '-') continue;
    for (const char* p = arg + 1; *p != '\0'; ++p) letter(*p);
  }
}

int run_reports(const std::vector<std::string>& files, const std::function<FileReport(const std::string&)>& one,
                const char* program_name, const TerminalText& for_terminal) {
  BatchOutput output(program_name);
  const bool to_terminal = for_terminal && ::isatty(STDOUT_FILENO) == 1;
  FileFinder finder;
  int status = 0;
  for (const std::string& file : files) {
    if (!output.reports_ok()) break;
    const FileReport report = report_of(one, finder.find(file).value_or(file));
    const std::string name = printable_name(file);
    for (const std::string& note : report.notes) output.error_line(name, note);
    switch (report.outcome) {
      case FileReport::Outcome::unreadable:
        output.error_line(name, report.reason);
        status = 2;
        continue;
      case FileReport::Outcome::fails:
        if (status == 0) status = 1;
        break;
      case FileReport::Outcome::passes:
        break;
    }
    output.report(to_terminal ? for_terminal(report.text) : report.text);
  }
  return output.finish() ? status : 2;
}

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
