// VORLAN, the lighting compliance calculator.
#include <cstdio>

#include "console/screen/cp437.h"
#include "console/terminal/run_on_terminal.h"
#include "console/text/cli.h"
#include "lighting/app/batch.h"
#include "lighting/app/batch_figures.h"
#include "lighting/app/vorlan.h"
#include "lighting/screens/certificate_file.h"

namespace {

// Each edition names itself as it is installed.
const con::ProgramInfo vorlan_info{lighting::orveca ? "vorlan" : "vorlan_zan",
                                   lighting::program_version(),
                                   "Option letters (after one dash, e.g. -cd):\n"
                                   "  -8   write the space type codes of ZAN 1989 to SPCODE89.FIL\n"
                                   "  -9   write the space type codes of ZAN 1993 to SPCODE93.FIL\n"
                                   "       (exit status 1 when a code list cannot be written)\n"
                                   "  -c   do not show the title screens\n"
                                   "  -d   create the file \"debug\"\n"
                                   "Parsing stops at the first argument without a dash.\n",
                                   "lighting project (.VRL)",
                                   "Keys:\n"
                                   "  F1 .. F10 as shown in the command bars, the cursor keys, Home, End,\n"
                                   "  PgUp, PgDn, Ins, Del, Enter, Backspace, Esc, and Ctrl-F10 (Copy Down).\n"
                                   "  Many terminals keep F1 or F10 for themselves: Alt+1 .. Alt+9 and Alt+0\n"
                                   "  (or Esc followed at once by the digit) act as F1 .. F10, and Alt+d (or\n"
                                   "  Esc then d) as Ctrl-F10. Alt+p (or Esc then p) writes the certificate\n"
                                   "  of the project on screen as a PDF beside its file. Ctrl-L redraws the\n"
                                   "  screen. The terminal must be at least 80x25.\n",
                                   "A file passes when its interior (PC or SPC), controls and exterior pass."};

}  // namespace

// Takes one of three paths: stop at once with the status the command line reader chose, report the
// listed files without the screen, or run the interactive program.
int main(int argc, char** argv) {
  const con::CommandLine line = con::read_command_line(argc, argv, vorlan_info);
  // Tested before anything else, so a command line that already settled the exit status starts
  // neither a report nor the screen.
  if (line.exit_status) return *line.exit_status;
  if (line.report) {
    // The callback type has no place for the paper size, so it is captured by value. Each call
    // builds its own project, which lets several jobs run this callback at once.
    const con::ReportFile one = [paper = line.paper](const con::BatchFile& file, con::BatchMode mode) {
      return lighting::report_file_on_paper(paper, file, mode);
    };
    // The titles must line up with the values summary_columns gives for each file, and
    // write_blank_figures supplies the CSV columns without needing a project file.
    return con::run_reports(line.files, one, vorlan_info.name, con::cp437_for_terminal,
                            {line.mode, lighting::summary_titles(), line.jobs, lighting::write_blank_figures});
  }
  const int status = con::run_on_terminal(lighting::vorlan_main, argc, argv, line.mouse);
  // Failures to write a code list are gathered during the run and printed after run_on_terminal
  // has returned. Without any, the status of the run is passed on unchanged.
  if (lighting::code_list_failures_of_run().empty()) return status;
  for (const std::string& failure : lighting::code_list_failures_of_run())
    std::fprintf(stderr, "%s: %s\n", vorlan_info.name, failure.c_str());
  // Replaces the status of the run: a run that ended with 0 but could not write one code list
  // still exits with 1, as the help text for -8 and -9 promises.
  return 1;
}
