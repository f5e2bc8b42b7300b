#pragma once
// What the batch mode's --summary and --json say of the lighting project in
// the model, after the evaluation Save runs.
#include <cstdint>
#include <string>
#include <vector>

#include "console/text/json_writer.h"
#include "lighting/engine/project.h"

namespace lighting {

// Titles of the summary's columns after FILE.
std::vector<std::string> summary_titles();

// The summary line's columns: code set, gross area, and the prescriptive,
// system performance, controls and exterior verdicts.
std::vector<std::string> summary_columns(const project& prj);

// Writes the --json members: program, edition, code set, inputs, results,
// verdicts and the messages of the evaluation (`evaluation` is what
// evaluate_for_report gave).
void write_project_figures(const project& prj, con::JsonWriter& json, uint16_t evaluation);

}  // namespace lighting
