#include "envelope/file/project_file.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "console/text/ascii.h"
#include "console/text/find_file.h"
#include "console/text/lines.h"
#include "console/text/textfile.h"
#include "envelope/engine/field_rules.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/engine/project.h"
#include "envelope/file/report.h"
#include "envelope/file/report_texts.h"

namespace envelope {

namespace {

// The inputs a report carries, read apart from the project so that a file that
// is no project leaves the current project alone.
struct file_inputs {
  char city_text[sizeof project::city_text] = "";
  char building_text[sizeof project::building_text] = "";
  char date_text[sizeof project::date_text] = "";
  char code[2] = " ";
  bool fenestration_found = false;
  int16_t fenestration_89 = 0;
  char wall_text[orientation_count][grid_rows][cell_width + 1] = {};
  char skylight_pct[other_text_size] = "";
  char skylight_vlt[other_text_size] = "";
  char footcandles[other_text_size] = "";
  char roof_uo[other_text_size] = "";
  char wall_adj_uo[other_text_size] = "";
  char floor_uo[other_text_size] = "";
  char below_grade_r[other_text_size] = "";
  char slab_r[other_text_size] = "";
  char slab_heated[choice_text_size] = "";
  char slab_position[choice_text_size] = "";
  char slab_depth[choice_text_size] = "";
  // The inputs the file lacks: cut off, or written as "?" by a save of a
  // project that lacked them.
  missing_inputs lacking;
  // The first part Save always writes that the file lacks; none when whole.
  const char* missing = nullptr;
  // The text ends with a line end: its last line is not cut short.
  bool ends_in_line_end = false;
  // The edition whose version line the header holds, if any.
  std::optional<int16_t> named_edition;
};

// The edition whose Save writes `line` as its version line, if either does.
std::optional<int16_t> edition_of_version_line(std::string_view line) {
  const std::string_view text = con::trim_blanks(line);
  for (const int16_t orveca : {int16_t{0}, int16_t{1}})
    if (text == edition_texts(orveca).version) return orveca;
  return std::nullopt;
}

// A value written as "?": one the project lacked when it was saved.
bool is_lacking_mark(std::string_view text) {
  const std::string_view value = con::trim_blanks(text);
  return !value.empty() && value[0] == '?';
}

bool contains(std::string_view line, std::string_view word) { return line.find(word) != std::string_view::npos; }

// The characters the file gives a field.
int file_width(input_field field) { return rule_of(field).file.width; }

void read_grid_row(int row, std::string_view line, file_inputs& in) {
  const auto width = static_cast<std::size_t>(file_width(grid_field(row)));
  for (int o = 0; o < orientation_count; ++o) {
    char* cell = in.wall_text[o][row];
    std::memset(cell, ' ', width);
    cell[width] = '\0';
    const std::size_t start = 9 + 7 * static_cast<std::size_t>(o);
    for (std::size_t i = 0; i < width && start + i < line.size(); ++i)
      cell[i] = con::ascii::control_to_blank(line[start + i]);
    if (is_lacking_mark(cell)) {
      std::memset(cell, ' ', width);
      in.lacking.first_grid_row = std::min<int16_t>(in.lacking.first_grid_row, static_cast<int16_t>(row));
    }
  }
}

struct block_field {
  const char* keyword;
  input_field field;
  char* destination;
};

// The line just read is whole: more follows it, or a line end ended the text.
bool line_read_whole(const con::LineCursor& reader, const file_inputs& in) {
  return !reader.at_end() || in.ends_in_line_end;
}

// Reads `count` lines; each gives the value after its first "|" to the first
// field whose keyword it contains. True when the block is all there: its
// lines were read and the last one whole, and none of its values is a "?".
template <std::size_t n>
bool read_block(con::LineCursor& reader, const file_inputs& in, int count, const block_field (&fields)[n]) {
  std::string_view line;
  int read = 0;
  for (; read < count && reader.next(line); ++read)
    for (const block_field& field : fields)
      if (contains(line, field.keyword)) {
        get_labelled_field("|", line, field.destination, file_width(field.field));
        break;
      }
  bool whole = read == count && line_read_whole(reader, in);
  for (const block_field& field : fields) {
    if (is_lacking_mark(field.destination)) whole = false;
    drop_non_value(field.destination);
  }
  return whole;
}

// A block begins after the line holding its heading and the dash rule below it.
bool find_block(con::LineCursor& reader, std::string_view heading) {
  std::string_view line;
  // The rule line is consumed here so that read_block starts counting at the first field; a text
  // that ends at the heading counts as lacking the block.
  return reader.find(heading, line) && reader.next(line);
}

// The last line Save writes: one of the verdicts of the other requirements.
bool find_other_verdict(con::LineCursor& reader) {
  std::string_view line;
  while (reader.next(line)) {
    const std::string_view text = con::trim_blanks(line, con::Ends::trailing);
    for (const char* verdict : other_verdict_lines)
      if (text == verdict) return true;
  }
  return false;
}

// The blocks of the other requirements; the first one missing, or none.
// Each block counts as lacking until it is found all there.
const char* read_other_blocks(con::LineCursor& reader, file_inputs& in) {
  in.lacking.skylights = in.lacking.uo = in.lacking.r_value = true;
  if (!find_block(reader, "SKYLIGHTS")) return "the SKYLIGHTS block";
  in.lacking.skylights = !read_block(reader, in, 3,
                                     {block_field{"Percentage", input_field::skylight_pct, in.skylight_pct},
                                      block_field{"Visible", input_field::skylight_vlt, in.skylight_vlt},
                                      block_field{"Design", input_field::footcandles, in.footcandles}});
  if (!find_block(reader, "Uo")) return "the Uo block";
  in.lacking.uo = !read_block(reader, in, 3,
                              {block_field{"Roof", input_field::roof_uo, in.roof_uo},
                               block_field{"Wall Adjacent", input_field::wall_adj_uo, in.wall_adj_uo},
                               block_field{"Floor Over", input_field::floor_uo, in.floor_uo}});
  if (!find_block(reader, "R-VALUE")) return "the R-VALUE block";
  in.lacking.r_value = !read_block(reader, in, 5,
                                   {block_field{"Wall Below", input_field::below_grade_r, in.below_grade_r},
                                    block_field{"R-Value", input_field::slab_r, in.slab_r},
                                    block_field{"Heated", input_field::slab_heated, in.slab_heated},
                                    block_field{"Position", input_field::slab_position, in.slab_position},
                                    block_field{"Depth", input_field::slab_depth, in.slab_depth}});
  fix_choice_text(in.slab_heated);
  fix_choice_text(in.slab_position);
  clear_unknown_slab_choices(in.slab_heated, in.slab_position, in.slab_depth);
  return find_other_verdict(reader) ? nullptr : "the verdict of the other envelope requirements";
}

// The city number is read with the blank that follows it in the report;
// dropping trailing blanks gives back the text as typed.
void trim_trailing_blanks(char* text) { text[con::trim_blanks(text, con::Ends::trailing).size()] = '\0'; }

bool parse_report(const project& p, std::string_view bytes, file_inputs& in) {
  const std::string_view text = con::text_before_end_mark(bytes);
  in.ends_in_line_end = !text.empty() && text.back() == '\n';
  con::LineCursor reader(bytes);
  std::string_view line;
  if (!reader.find("CITY", line)) return false;
  get_labelled_field("CITY", line, in.city_text, file_width(input_field::city));
  trim_trailing_blanks(in.city_text);
  get_labelled_field("BUILDING", line, in.building_text, file_width(input_field::building));
  if (!reader.next(line)) return false;
  get_labelled_field("CODE <B,C,H>", line, in.code, file_width(input_field::code));
  get_labelled_field("DATE", line, in.date_text, file_width(input_field::date));
  for (;;) {
    if (!reader.next(line)) return false;
    if (contains(line, "WL AREA")) break;
    if (const std::optional<int16_t> edition = edition_of_version_line(line)) in.named_edition = edition;
    char value[9] = "";
    if (p.orveca_edition == 0 && contains(line, "FENESTRATION VALUES")) {
      get_labelled_field("FENESTRATION VALUES", line, value, 8);
      in.fenestration_found = true;
      in.fenestration_89 = std::strcmp(value, "85 Fund.") == 0 ? 0 : 1;
    }
  }
  read_grid_row(0, line, in);
  int row = 1;
  for (; row < grid_rows && reader.next(line); ++row) read_grid_row(row, line, in);
  const bool last_row_whole = line_read_whole(reader, in);
  if (row == grid_rows && last_row_whole) {
    in.missing = read_other_blocks(reader, in);
    return true;
  }
  // The table is cut short, perhaps inside the last line read.
  in.missing = row < grid_rows ? "the rest of the exterior-wall table" : read_other_blocks(reader, in);
  const int first_lacking = std::min<int>(in.lacking.first_grid_row, last_row_whole ? row : row - 1);
  in.lacking = missing_inputs{static_cast<int16_t>(first_lacking), true, true, true};
  return true;
}

// Both arrays must have the same size `n`, so a field whose buffer differs from the model's does
// not compile.
template <std::size_t n>
void copy_text(char (&to)[n], const char (&from)[n]) {
  std::memcpy(to, from, n);
}

void commit(project& p, const file_inputs& in) {
  init_project(p);
  copy_text(p.city_text, in.city_text);
  copy_text(p.building_text, in.building_text);
  copy_text(p.date_text, in.date_text);
  p.code_char = in.code[0];
  if (in.fenestration_found) p.fenestration_89 = in.fenestration_89;
  std::memcpy(p.wall_text, in.wall_text, sizeof p.wall_text);
  copy_text(p.other_reqs.skylight_pct_text, in.skylight_pct);
  copy_text(p.other_reqs.skylight_vlt_text, in.skylight_vlt);
  copy_text(p.other_reqs.footcandles_text, in.footcandles);
  copy_text(p.other_reqs.roof_uo_text, in.roof_uo);
  copy_text(p.other_reqs.wall_adj_uo_text, in.wall_adj_uo);
  copy_text(p.other_reqs.floor_uo_text, in.floor_uo);
  copy_text(p.other_reqs.below_grade_r_text, in.below_grade_r);
  copy_text(p.other_reqs.slab_r_text, in.slab_r);
  copy_text(p.other_reqs.slab_heated_text, in.slab_heated);
  copy_text(p.other_reqs.slab_position_text, in.slab_position);
  copy_text(p.other_reqs.slab_depth_text, in.slab_depth);
  p.missing = in.lacking;
}

}  // namespace

void get_labelled_field(std::string_view keyword, std::string_view line, char* destination, int length) {
  std::size_t at = line.find(keyword);
  if (at == std::string_view::npos) return;
  at += keyword.size();
  while (at < line.size() && (line[at] == ':' || con::ascii::is_space(line[at]))) ++at;
  int n = 0;
  for (; n < length && at + n < line.size() && line[at + n] != '\n'; ++n)
    destination[n] = con::ascii::control_to_blank(line[at + n]);
  // Terminated even when n is 0: a keyword with nothing after it empties the destination, while an
  // absent keyword leaves it alone.
  destination[n] = '\0';
}

void drop_non_value(char* text) {
  if (!con::ascii::is_letter_or_digit(text[0]) && text[0] != '.') text[0] = '\0';
}

void fix_choice_text(char* text) {
  // The search minds case, so "Unheated" does not match "Heated" and stays as read. The copied
  // lengths include the terminator: 10 + 1 and 8 + 1 characters.
  if (std::strstr(text, "Vertical") != nullptr)
    std::memcpy(text, " Vertical ", 11);
  else if (std::strstr(text, "Heated") != nullptr)
    std::memcpy(text, " Heated ", 9);
}

int16_t read_project(project& p, std::string_view bytes, con::FileDefect* defect,
                     std::optional<int16_t>* named_edition) {
  file_inputs in;
  if (!parse_report(p, bytes, in)) return read_not_project;
  commit(p, in);
  if (defect != nullptr) *defect = in.missing != nullptr ? con::incomplete_file(in.missing) : con::FileDefect{};
  if (named_edition != nullptr) *named_edition = in.named_edition;
  return read_ok;
}

int16_t load_project_file(project& p, const std::string& path, con::FileError* why, con::FileDefect* defect) {
  const con::FileResult<std::string> bytes = con::read_regular_file(path);
  if (why != nullptr) *why = bytes.error;
  if (!bytes.ok()) return load_cannot_open;
  return read_project(p, *bytes.value, defect) == read_ok ? load_ok : load_not_project;
}

int16_t save_project_file(project& p, const std::string& path, con::FileError* why, std::FILE* dump) {
  const con::FileError error = con::save_file_atomically(path, report_file_bytes(p, dump));
  if (why != nullptr) *why = error;
  return error.ok() ? 0 : 1;
}

project_name project_file_name(std::string_view typed) {
  project_name name;
  const std::size_t cut = typed.find_first_of(". ");
  name.current = std::string(typed.substr(0, cut == std::string_view::npos ? file_name_chars : cut));
  name.path = name.current + ".KST";
  con::ascii::upper_case_front(name.path, 25);
  return name;
}

std::string resolve_project_path(const std::string& path) { return con::find_ignoring_case(path).value_or(path); }

std::string cannot_open_message(const std::string& path) { return "Cannot open " + path; }

std::string not_project_message(const std::string& path) { return path + " " + not_project_reason; }

std::string saved_message(const std::string& path) { return "  Save output to file --> " + path; }

}  // namespace envelope
