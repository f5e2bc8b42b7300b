#pragma once
// A project being read from a file. The readers fill this staging copy; the
// loader takes it over only when the file proved to be a project file.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/text/file_defect.h"
#include "console/text/lines.h"
#include "lighting/engine/field_rules.h"
#include "lighting/engine/project.h"
#include "lighting/file/field_text.h"
#include "lighting/file/project_reader.h"

namespace lighting {

// The control watts of the lines being read, by line, once a line is given
// a credit. Until then its record is left unwritten: a staging copy holds
// one for every line a project may have, and clearing them all would write
// 50 KB on every load that the lines without a credit never read.
class staged_watts {
 public:
  bool given(size_t line) const { return given_[line]; }
  // The line is given a credit: its record, cleared. (Copied from a cleared
  // one: its few wide stores cost less than the string store a compiler may
  // make of clearing the record in place.)
  control_watts_record& give(size_t line) {
    static constexpr control_watts_record cleared{};
    given_[line] = true;
    return *std::construct_at(&rooms_[line].record, cleared);
  }
  // The record of a line given a credit.
  control_watts_record& record(size_t line) { return rooms_[line].record; }

 private:
  union room {
    room() {}  // leaves the record unwritten
    control_watts_record record;
  };
  std::array<bool, max_space_lines> given_{};
  std::array<room, max_space_lines> rooms_;
};

struct staged_project {
  space_array spaces;  // their control_watts stay empty: see `watts`
  // The control watts of the lines given a credit. They are kept apart from
  // the lines so that the commit can fill the records the project's lines
  // already have rather than make new ones.
  staged_watts watts;
  exterior_array exteriors;
  int space_lines = 0;    // lines filled from the SPACE section
  int control_lines = 0;  // lines filled from the CONTROL section
  int exterior_lines = 0;
  std::array<uint16_t, 4> types{};
  std::array<double, 4> gross{};
  std::string descrip;
  std::string date;
  double clp = 0.0;
  double ext = 0.0;
  uint16_t code_set = 0;
  std::optional<named_version> named;  // what the version text names
  // 1 while a file of the current layout from before 2.4.1 (2.4, 2.2) is
  // read: its space types are renumbered and its control counts are totals
  // for all identical spaces. The reader of 2.1 always does both.
  int16_t update_spaces = 0;
  bool reached_records = false;
  bool too_big = false;
  bool refused_space_type = false;
  bool refused_area_code = false;
  size_t line = 0;         // the 1-based number of the line being read
  con::FileDefect defect;  // the first defect met
};

// Takes the next line and notes its number for the defects found in it.
std::string_view take_line(con::LineCursor& lines, staged_project& stage);

// Notes that `field` of the current line holds what Save could not have
// written there; the first such field is kept.
void note_damage(staged_project& stage, const char* field);

// Number fields: the first word of `text`, read under the file's rule of
// the field. A blank field reads as 0 (a whole one as the rule's empty
// value); a word that Save could not have written there damages the file,
// and the first such field is noted with its line. A whole number's
// magnitude is at most the rule's largest, its sign kept.
double file_number(staged_project& stage, std::string_view text, field_id field);
int64_t file_any_whole(staged_project& stage, std::string_view text, field_id field);
// The whole number of a field's digits, at most the rule's largest.
inline int64_t file_digits(uint64_t digits, field_id field) {
  const auto largest = static_cast<uint64_t>(rule_of(field).file.largest);
  return static_cast<int64_t>(digits < largest ? digits : largest);
}
// (Inline: most whole fields are as Save writes them, digits at the right of
// their column, and a full project has ten thousand of them.)
inline int64_t file_whole(staged_project& stage, std::string_view text, field_id field) {
  uint64_t digits = 0;
  if (!right_aligned_whole(text, digits)) return file_any_whole(stage, text, field);
  return file_digits(digits, field);
}

// file_whole of the `width` columns of `line` from `column`.
inline int64_t file_whole_at(staged_project& stage, std::string_view line, size_t column, size_t width,
                             field_id field) {
  const size_t end = end_of_field(line, column, width);
  if (end == column) return rule_of(field).file.empty;  // a blank field
  uint64_t digits = 0;
  if (blank_led_digits_before(line, column, end, digits)) return file_digits(digits, field);
  return file_any_whole(stage, con::window(line, column, width), field);
}

// A text of a file made fit for the project: control bytes become blanks,
// trailing blanks go, at most `size` - 1 characters are kept.
std::string file_text(std::string_view text, size_t size);

// Reads the description line and the date line (both layouts keep them in
// columns 10..39); returns the date line, which also carries the version.
std::string_view read_description_and_date(con::LineCursor& lines, staged_project& stage);

// Space type as stored, after the old numbering of versions before 2.4.1
// when `renumber` is set; 0 (and the refusal noted) outside the types a
// file may hold.
uint16_t file_space_type(int64_t code, bool renumber, staged_project& stage);

// Building type of the 3-character lead of a building line: " NA" or a
// letter A..K (either case) in the third place; anything else is none.
uint16_t file_building_type(std::string_view lead);

// Reads the three building lines (slots 1..3): type and gross area.
void read_building_lines(con::LineCursor& lines, staged_project& stage);

// A label read from the 4-character label field of a file line.
void set_file_label(space_record& rec, std::string_view text);

// Multiplier of a line: 1..99, otherwise 1 (it divides control counts).
uint16_t file_multiplier(int64_t idnum);

// Control counts of the older layouts were totals for all identical spaces.
// A count is at most what its three columns hold, so that Save writes it
// back in its place (a wider one would shift the fields after it); a
// negative one is none (-1).
int16_t file_control_count(int64_t count, uint16_t idnum, bool per_line_total);

// Stores an exterior line read from a file; a line without a valid area code
// is not taken (an invalid code is noted).
void add_exterior_line(staged_project& stage, int64_t acode, double alength);

// The readers of the version 2.1 layout.
bool get_file_header2(con::LineCursor& lines, staged_project& stage);
void get_a_record2(con::LineCursor& lines, staged_project& stage);

}  // namespace lighting
