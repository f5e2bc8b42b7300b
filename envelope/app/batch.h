#pragma once
// The batch report mode: envelope project files loaded and reported without
// the screen.
#include <cstdint>
#include <string>

#include "console/text/cli.h"

namespace envelope {

// Loads the file (its name already looked up as Load looks it up, or
// standard input) as Load
// does, checks and calculates it as Save does and gives, by the mode, the
// report Save would write, the summary columns or the JSON figures, or
// writes the certificate beside the file on `paper` (a file it cannot
// write is a reason, as for a file it cannot read), with the verdict:
// passes only when the input checks pass, the wall passes and the other
// requirements pass. Each call reads the file into a project of its own,
// in the edition given, so that calls may run at the same time. A file
// whose version line is the other edition's gets a note that says so.
con::FileReport report_file_in_edition(int16_t orveca_edition, const con::BatchFile& file, con::BatchMode mode,
                                       con::Paper paper = con::Paper::letter);

// The same in the ZAN edition.
inline con::FileReport report_file(const con::BatchFile& file, con::BatchMode mode = con::BatchMode::report) {
  return report_file_in_edition(0, file, mode);
}

}  // namespace envelope
