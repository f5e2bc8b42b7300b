// KESTRO, the envelope compliance calculator.
#include "console/screen/cp437.h"
#include "console/terminal/run_on_terminal.h"
#include "console/text/cli.h"
#include "envelope/app/batch.h"
#include "envelope/app/batch_figures.h"
#include "envelope/app/kestro.h"
#include "envelope/engine/project.h"

namespace {

// The letters listed here have to agree with read_option_letter, which ignores a letter it does
// not know without any message, so a mismatch would go unnoticed.
const con::ProgramInfo kestro_info{"kestro",
                                   "kestro 1.0",
                                   "Option letters (after one dash, e.g. -acd):\n"
                                   "  -a   ORVECA edition\n"
                                   "  -c   do not show the title screens\n"
                                   "  -d   write the load component dump to the file \"debug\"\n"
                                   "Parsing stops at the first argument without a dash.\n",
                                   "envelope project (.KST)",
                                   "Keys:\n"
                                   "  F1 .. F10 as shown in the command bars, the cursor keys, Del, Enter,\n"
                                   "  Backspace and Esc. Many terminals keep F1 or F10 for themselves:\n"
                                   "  Alt+1 .. Alt+9 and Alt+0 (or Esc followed at once by the digit) act as\n"
                                   "  F1 .. F10. Alt+p (or Esc then p) on the wall screen writes the\n"
                                   "  certificate of the project as a PDF beside its file. Ctrl-L redraws\n"
                                   "  the screen. The terminal must be at least 80x25.\n",
                                   "A file passes when its input checks, its exterior walls and its other\n"
                                   "  envelope requirements pass."};

}  // namespace

int main(int argc, char** argv) {
  const con::CommandLine line = con::read_command_line(argc, argv, kestro_info);
  // A status that is set, even 0, ends the run here with that value, before a report or the screen
  // starts.
  if (line.exit_status) return *line.exit_status;
  if (line.report) {
    // Only the edition matters here: no titles, no "debug" file.
    const int16_t orveca_edition = envelope::read_options(line.option_argc, argv).orveca_edition;
    // Edition and paper are captured by value, so the callable keeps no reference to locals of
    // main; the file and the mode arrive with each call.
    const con::ReportFile one = [orveca_edition, paper = line.paper](const con::BatchFile& file, con::BatchMode mode) {
      return envelope::report_file_in_edition(orveca_edition, file, mode, paper);
    };
    // The titles have to stay in the order of summary_columns: edition, city, CODE, then the two
    // verdicts. write_blank_figures supplies the --csv columns from a fresh project, so they do
    // not depend on the files given.
    return con::run_reports(line.files, one, kestro_info.name, con::cp437_for_terminal,
                            {line.mode, envelope::summary_titles(), line.jobs, envelope::write_blank_figures});
  }
  // The interactive program reads its option letters itself in start_up, so -c and -d take effect
  // on this path only.
  return con::run_on_terminal(envelope::kestro_main, argc, argv, line.mouse);
}
