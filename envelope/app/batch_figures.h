#pragma once
// What the batch mode's --summary and --json say of the envelope project in
// the model, after the checks and the calculation the report runs.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "envelope/engine/checks.h"

namespace envelope {

// Titles of the summary's columns after FILE.
std::vector<std::string> summary_titles();

// The summary line's columns: edition, city, CODE, the exterior-wall
// verdict and the other-requirements verdict.
std::vector<std::string> summary_columns(const check_result& checks);

// The --json members: edition, inputs, results, verdicts and the messages
// of the checks.
nlohmann::ordered_json project_figures(const check_result& checks);

}  // namespace envelope
