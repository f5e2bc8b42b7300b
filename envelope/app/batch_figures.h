#pragma once
// What the batch mode's --summary and --json say of the envelope project in
// the model, after the checks and the calculation the report runs.
#include <string>
#include <vector>

#include "console/text/json_writer.h"
#include "envelope/engine/checks.h"

namespace envelope {

// Titles of the summary's columns after FILE.
std::vector<std::string> summary_titles();

// The summary line's columns: edition, city, CODE, the exterior-wall
// verdict and the other-requirements verdict.
std::vector<std::string> summary_columns(const check_result& checks);

// Writes the --json members: program, edition, inputs, results, verdicts
// and the messages of the checks.
void write_project_figures(con::JsonWriter& json, const check_result& checks);

}  // namespace envelope
