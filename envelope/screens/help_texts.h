#pragma once
// The help table of the envelope program: 30 entries, a title and ten body
// lines of at most 71 characters each (code page 437).
#include <array>

#include "envelope/engine/project.h"

namespace envelope {

constexpr int help_entry_count = 30;
constexpr int help_body_lines = 10;
constexpr int help_line_width = 71;

struct help_entry {
  const char* title;
  std::array<const char*, help_body_lines> body;
};

extern const std::array<help_entry, help_entry_count> help_table;

// Entry 14 (LIGHTS) line 2 by edition, and entry 22 (WALL BELOW GRADE)
// line 7 by the fenestration values, as chosen when the entry is shown.
const char* lights_limit_line(const project& p);
const char* below_grade_depth_line(const project& p);

}  // namespace envelope
