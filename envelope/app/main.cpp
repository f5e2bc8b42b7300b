// KESTRO, the envelope compliance calculator.
#include "console/screen/cp437.h"
#include "console/terminal/run_on_terminal.h"
#include "console/text/cli.h"
#include "envelope/app/batch.h"
#include "envelope/app/batch_figures.h"
#include "envelope/app/kestro.h"
#include "envelope/engine/project.h"

namespace {

const con::ProgramInfo kestro_info{"kestro", "kestro 1.0",
                                   "Option letters (after one dash, e.g. -acd):\n"
                                   "  -a   ORVECA edition\n"
                                   "  -c   do not show the title screens\n"
                                   "  -d   write the load component dump to the file \"debug\"\n"
                                   "Parsing stops at the first argument without a dash.\n",
                                   "envelope project (.KST)"};

}  // namespace

int main(int argc, char** argv) {
  const con::CommandLine line = con::read_command_line(argc, argv, kestro_info);
  if (line.exit_status) return *line.exit_status;
  if (line.report) {
    // Only the edition matters here: no titles, no "debug" file.
    const int16_t orveca_edition = envelope::read_options(line.option_argc, argv).orveca_edition;
    const con::ReportFile one = [orveca_edition](const std::string& path, con::BatchMode mode) {
      return envelope::report_file_in_edition(orveca_edition, path, mode);
    };
    return con::run_reports(line.files, one, kestro_info.name, con::cp437_for_terminal,
                            {line.mode, envelope::summary_titles(), line.jobs});
  }
  return con::run_on_terminal(envelope::kestro_main, argc, argv, line.mouse);
}
