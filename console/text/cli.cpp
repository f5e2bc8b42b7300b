#include "console/text/cli.h"

#include <cstdio>
#include <cstring>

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
                const char* program_name) {
  int status = 0;
  for (const std::string& file : files) {
    const FileReport report = one(file);
    switch (report.outcome) {
      case FileReport::Outcome::unreadable:
        std::fprintf(stderr, "%s: %s: %s\n", program_name, file.c_str(), report.reason.c_str());
        status = 2;
        continue;
      case FileReport::Outcome::fails:
        if (status == 0) status = 1;
        break;
      case FileReport::Outcome::passes:
        break;
    }
    std::fwrite(report.text.data(), 1, report.text.size(), stdout);
  }
  std::fflush(stdout);
  return status;
}

}  // namespace con
