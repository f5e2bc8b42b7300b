// VORLAN, the lighting compliance calculator.
#include <cstdio>

#include "console/screen/cp437.h"
#include "console/terminal/run_on_terminal.h"
#include "console/text/cli.h"
#include "lighting/app/batch.h"
#include "lighting/app/batch_figures.h"
#include "lighting/app/vorlan.h"
#include "lighting/engine/edition.h"

namespace {

const con::ProgramInfo vorlan_info{"vorlan",
                                   lighting::orveca ? "vorlan (ORVECA edition) 1.0" : "vorlan (ZAN edition) 1.0",
                                   "Option letters (after one dash, e.g. -cd):\n"
                                   "  -8   write the space type codes of ZAN 1989 to SPCODE89.FIL\n"
                                   "  -9   write the space type codes of ZAN 1993 to SPCODE93.FIL\n"
                                   "  -c   do not show the title screens\n"
                                   "  -d   create the file \"debug\"\n"
                                   "Parsing stops at the first argument without a dash.\n",
                                   "lighting project (.VRL)"};

}  // namespace

int main(int argc, char** argv) {
  const con::CommandLine line = con::read_command_line(argc, argv, vorlan_info);
  if (line.exit_status) return *line.exit_status;
  if (line.report)
    return con::run_reports(line.files, lighting::report_file, vorlan_info.name, con::cp437_for_terminal,
                            {line.mode, lighting::summary_titles(), line.jobs});
  const int status = con::run_on_terminal(lighting::vorlan_main, argc, argv, line.mouse);
  if (lighting::code_list_failures_of_run().empty()) return status;
  for (const std::string& failure : lighting::code_list_failures_of_run())
    std::fprintf(stderr, "%s: %s\n", vorlan_info.name, failure.c_str());
  return 1;
}
