#pragma once
// What the batch mode's --summary, --json and --csv say of an envelope project,
// after the checks and the calculation the report runs.
#include <string>
#include <vector>

#include "console/text/figure_writer.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/engine/project.h"

namespace envelope {

// What the verdicts are read from, each worked out once after
// prepare_report: the outcome of the checks, then the other requirements'
// verdict line (other_requirements_line, which brings their criteria and
// marks up to date) and their verdict on those marks.
struct judged_project {
  check_result checks;
  const char* other_line;
  other_outcome other;
};

// The name of an edition: "ORVECA" or "ZAN".
const char* edition_name(int16_t orveca_edition);

// Titles of the summary's columns after FILE.
std::vector<std::string> summary_titles();

// The summary line's columns: edition, city, CODE, the exterior-wall
// verdict and the other-requirements verdict.
std::vector<std::string> summary_columns(const project& p, const judged_project& judged);

// Writes the --json members (the --csv columns): edition, inputs, results, verdicts
// and the messages of the checks.
void write_project_figures(const project& p, con::FigureWriter& json, const judged_project& judged);

// The same for a fresh project judged to pass its checks: every member
// there is, for the columns of --csv.
void write_blank_figures(con::FigureWriter& out);

}  // namespace envelope
