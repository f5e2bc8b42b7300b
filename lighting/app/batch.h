#pragma once
// The batch report mode: lighting project files loaded and reported without
// the screen.
#include <string>

#include "console/text/cli.h"

namespace lighting {

// Loads the file (its name already looked up as Load looks it up, or
// standard input) as Load
// does, into a project of its own, evaluates it as Save does and gives, by
// the mode, the report Save would write, the summary columns or the JSON
// figures, or writes the certificate beside the file on `paper` (a file
// it cannot write is a reason, as for a file it cannot read), with the
// verdict: passes only when the interior lighting, the controls and the
// exterior lighting all pass. It shares no state with other calls, so that
// several threads may report files at once; the JSON figures hold the
// project they are written from. A file read with another code set or
// edition than its version text names gets a note that says so.
con::FileReport report_file_on_paper(con::Paper paper, const con::BatchFile& file, con::BatchMode mode);

// The same with certificates on Letter paper.
inline con::FileReport report_file(const con::BatchFile& file, con::BatchMode mode = con::BatchMode::report) {
  return report_file_on_paper(con::Paper::letter, file, mode);
}

}  // namespace lighting
