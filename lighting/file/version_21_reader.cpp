// Reading project files of version 2.1: the older header and one line of
// blank-separated words per space.
#include <string>
#include <vector>

#include "lighting/engine/control_codes.h"
#include "lighting/file/field_text.h"
#include "lighting/file/staged_project.h"

namespace lighting {

namespace {

constexpr size_t header_lines_21 = 35;   // lines 3 to 37
constexpr size_t dimension_column = 32;  // dimensions start before this column
constexpr size_t count_offset = 9;       // a control count stands 9 columns after its type
constexpr size_t exterior_length_column = 44;
constexpr size_t exterior_heading_lines = 6;
constexpr size_t label_columns = 4;

// The rule under the space list: its second character is "-". A space
// whose label starts with "-" (" -33") has one there too, so the rest of
// the line must be hyphens as well.
bool ends_space_list(std::string_view text) {
  const std::string_view rule = con::trim_blanks(text);
  return text.size() > 1 && text[1] == '-' && rule.find_first_not_of('-') == std::string_view::npos;
}

void read_control_21(staged_project& stage, con::WordCursor& line, field_id count_field, char& code, int16_t& count,
                     uint16_t& credit, uint16_t idnum) {
  const con::Word type = line.next();
  if (type.text.empty()) return;
  code = type.text[0];
  credit = set_credit(code);
  const int64_t number = file_whole(stage, line.from(type.column + count_offset).text, count_field);
  count = file_control_count(number, idnum, true);
}

void read_space_line_21(std::string_view text, staged_project& stage) {
  if (stage.space_lines >= max_space_lines) {
    stage.too_big = true;
    return;
  }
  space_record& rec = stage.spaces[static_cast<size_t>(stage.space_lines++)];
  con::WordCursor line(text);
  if (line.peek().column < label_columns) set_file_label(rec, line.next().text);
  rec.space = file_space_type(file_whole(stage, line.next().text, field_id::space_type), true, stage);
  if (line.peek().column < dimension_column) {
    rec.dim1 = static_cast<uint16_t>(file_whole(stage, line.next().text, field_id::length));
    line.next();  // the "X"
    rec.dim2 = static_cast<uint16_t>(file_whole(stage, line.next().text, field_id::width));
  }
  rec.area = file_number(stage, line.next().text, field_id::area);
  rec.clght = file_number(stage, line.next().text, field_id::ceiling_height);
  rec.idnum = file_multiplier(file_whole(stage, line.next().text, field_id::identical_spaces));
  rec.tasks = static_cast<int16_t>(file_whole(stage, line.next().text, field_id::tasks));
  read_control_21(stage, line, field_id::count_1, rec.code1, rec.num_cntrl1, rec.credit1, rec.idnum);
  read_control_21(stage, line, field_id::count_2, rec.code2, rec.num_cntrl2, rec.credit2, rec.idnum);
}

}  // namespace

bool get_file_header2(con::LineCursor& lines, staged_project& stage) {
  if (!lines.has_lines(header_lines_21)) {
    stage.defect = con::incomplete_file("the rest of the header");
    return false;
  }
  lines.skip(3);
  const std::string_view line7 = read_description_and_date(lines, stage);
  if (!con::trim_blanks(con::window(line7, 39, 8)).empty()) {
    const std::string_view year = con::window(line7, 47, 4);
    stage.code_set = year.size() >= 3 && year[2] == '8' ? code_set_zan_1989 : code_set_zan_1993;
    stage.named = named_version{stage.code_set, 0};
  }
  lines.skip(2);
  read_building_lines(lines, stage);
  lines.skip(3);
  stage.clp = file_number(stage, con::window(take_line(lines, stage), 26), field_id::clp);
  stage.ext = file_number(stage, con::window(take_line(lines, stage), 26), field_id::exterior_watts);
  lines.skip(16 + 4);
  stage.reached_records = true;
  return true;
}

void get_a_record2(con::LineCursor& lines, staged_project& stage) {
  bool list_ended = false;
  while (!list_ended && !lines.at_end()) {
    const std::string_view text = take_line(lines, stage);
    list_ended = ends_space_list(text);
    if (!list_ended) read_space_line_21(text, stage);
  }
  if (!list_ended && stage.defect.ok()) stage.defect = con::incomplete_file("the end of the space list");
  lines.skip(exterior_heading_lines);
  while (!lines.at_end()) {
    const std::string_view text = take_line(lines, stage);
    add_exterior_line(stage, file_whole(stage, con::word_from(text, 0).text, field_id::area_code),
                      file_number(stage, con::word_from(text, exterior_length_column).text, field_id::area_or_length));
  }
}

}  // namespace lighting
