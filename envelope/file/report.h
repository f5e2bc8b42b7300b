// The compliance report of the envelope project. The same text is the
// project file: Save writes it, Load reads the inputs back out of it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "envelope/engine/checks.h"
#include "envelope/engine/project.h"

namespace envelope {

// Right-justifies a grid cell text within its five characters: a text that
// starts with a blank, or holds five non-blank characters, stays as it is;
// otherwise its first n characters (n = its non-blank characters) move to
// the last n places and blanks fill the places before them.
void right_justify_cell(char* cell);

// "<" for -1, "=" for 0, ">" for 1.
char mark_char(int16_t state);

// What the report is written from: runs the input checks and, when they
// pass, the calculation without display, and right-justifies the 96 grid
// texts in the project. Returns the outcome of the checks.
check_result prepare_report(project& p, std::FILE* dump = nullptr);

// The exterior-wall verdict line of the report after prepare_report with
// the given failure code; nullptr for a failed check that writes none.
const char* wall_verdict_line(const project& p, int16_t failure);

// The last line of the report, the verdict of the other envelope
// requirements, after bringing their criteria and marks up to date.
const char* other_requirements_line(project& p);

// The whole report with "\n" line ends. Runs the input checks and, when they
// pass, the calculation without display, right-justifies the 96 grid texts
// in the project and brings the other requirements up to date.
std::string report_text(project& p, std::FILE* dump = nullptr);

// The same report after prepare_report gave `checks`.
std::string prepared_report_text(project& p, const check_result& checks);

// The report as Save writes it to disk: report_text with CR LF line ends.
std::string report_file_bytes(project& p, std::FILE* dump = nullptr);

}  // namespace envelope
