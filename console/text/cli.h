#pragma once
// What both programs do on their command line before the screen is taken
// over: the long options of this build, the batch report mode, and running
// on the real terminal.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace con {

struct ProgramInfo {
  const char* name;     // as typed on the command line
  const char* version;  // the line --version prints
  const char* options;  // the option-letter part of --help
  const char* project;  // the project files, e.g. "lighting project (.VRL)"
};

// What the command line asks for.
struct CommandLine {
  std::optional<int> exit_status;  // --help, --version or a usage error: exit with it
  bool report = false;             // --report FILE...
  std::vector<std::string> files;  // the files of --report
  int option_argc = 0;             // the arguments before --report (with the program name)
};

CommandLine read_command_line(int argc, char** argv, const ProgramInfo& info);

// Calls `letter` for each option letter of the command line: every argument
// that begins with one dash carries letters ("-cd" is "-c -d"); parsing stops
// at the first argument without a dash; long options ("--help") are skipped.
void for_each_option_letter(int argc, char** argv, const std::function<void(char)>& letter);

// One file of the batch report mode, as the program loaded and evaluated it.
struct FileReport {
  enum class Outcome { passes, fails, unreadable };
  Outcome outcome = Outcome::unreadable;
  std::string text;    // the report Save would write, with LF line ends
  std::string reason;  // one line, for an unreadable file
};

// Prints the report of every file to standard output (LF line ends), one
// after another, and a reason on standard error for each file that could not
// be read. Returns 0 when every verdict passes, 1 when any fails, 2 when a
// file could not be read or is no project file.
int run_reports(const std::vector<std::string>& files, const std::function<FileReport(const std::string&)>& one,
                const char* program_name);

}  // namespace con
