#pragma once
// What the batch mode's --summary, --json and --csv say of the lighting project in
// the model, after the evaluation Save runs.
#include <cstdint>
#include <string>
#include <vector>

#include "console/text/figure_writer.h"
#include "lighting/engine/project.h"

namespace lighting {

// The name of a code set: "ZAN 1989", "ZAN 1993" or "ORVECA".
std::string code_set_name(uint16_t code_set);

// The name of an edition: "ORVECA" or "ZAN".
const char* edition_name(int16_t orveca_edition);

// Titles of the summary's columns after FILE.
std::vector<std::string> summary_titles();

// The summary line's columns: code set, gross area, and the prescriptive,
// system performance, controls and exterior verdicts.
std::vector<std::string> summary_columns(const project& prj);

// Writes the --json members (the --csv columns): edition, code set, inputs, results,
// verdicts and the messages of the evaluation (`evaluation` is what
// evaluate_for_report gave).
void write_project_figures(const project& prj, con::FigureWriter& json, uint16_t evaluation);

// The same for a fresh project: every member there is, for the columns of --csv.
void write_blank_figures(con::FigureWriter& out);

}  // namespace lighting
