// Loading lighting project files: the loader, the header and the sections
// of the current layout, and the commit of what was read.
#include "lighting/file/project_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

#include "console/text/ascii.h"
#include "console/text/find_file.h"
#include "console/text/lines.h"
#include "console/text/numbers.h"
#include "console/text/textfile.h"
#include "lighting/engine/control_codes.h"
#include "lighting/engine/control_credit.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/engine/project_reset.h"
#include "lighting/file/field_text.h"
#include "lighting/file/staged_project.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

constexpr std::string_view title_text = "LIGHTING PRESCRIPTIVE AND SYSTEM PERFORMANCE COMPLIANCE CALCULATION PROGRAM";
constexpr std::string_view standard_texts[] = {"VOLUNTARY PERFORMANCE STANDARDS FOR NEW COMMERCIAL AND MULTI-FAMILY",
                                               "ORVECA/TORVI STANDARD 47.3-1989"};
constexpr std::string_view scope_texts[] = {
    "HIGH RISE RESIDENTIAL BUILDINGS; MANDATORY FOR FEDERAL BUILDINGS",
    "ENERGY EFFICIENT DESIGN OF NEW BUILDINGS EXCEPT LOW-RISE RESIDENTIAL BUILDINGS"};
constexpr int heading_line_limit = 8;  // lines searched for a section's opening rule
constexpr size_t end_of_block_length = 5;

bool contains_one_of(std::string_view line, const std::string_view (&texts)[2]) {
  for (std::string_view text : texts)
    if (line.find(text) != std::string_view::npos) return true;
  return false;
}

// Code set named by the version text of line 7, or `unchanged`.
uint16_t file_code_set(std::string_view line7, uint16_t unchanged) {
  std::string_view version = con::window(line7, 42, 9);
  if (!version.empty() && version[0] == 'E') version = con::window(line7, 51, 9);
  if (version.empty()) return unchanged;
  if (version[0] == 'O') return code_set_orveca;
  if (version.size() >= 8 && version[7] == '8') return code_set_zan_1989;
  if (version.size() >= 8 && version[7] == '9') return code_set_zan_1993;
  return unchanged;
}

// What the version text of line 7 names; none when it is not one Save writes.
std::optional<named_version> version_named(std::string_view line7) {
  constexpr std::string_view orveca_edition_text = "VERSION: ORVECA VORLAN";
  if (con::window(line7, 41).starts_with(orveca_edition_text)) return named_version{code_set_orveca, 1};
  constexpr uint16_t none = UINT16_MAX;
  const uint16_t code_set = file_code_set(line7, none);
  if (code_set == none) return std::nullopt;
  return named_version{code_set, 0};
}

// Header of the current layout, lines 3 to 40.
bool get_file_header(con::LineCursor& lines, staged_project& stage) {
  constexpr size_t header_lines = 36;  // lines 5 to 40
  if (!contains_one_of(lines.take(), standard_texts)) return false;
  if (!contains_one_of(lines.take(), scope_texts)) return false;
  if (!lines.has_lines(header_lines)) {
    stage.defect = con::incomplete_file("the rest of the header");
    return false;
  }
  lines.skip(1);
  const std::string_view line7 = read_description_and_date(lines, stage);
  stage.code_set = file_code_set(line7, stage.code_set);
  stage.named = version_named(line7);
  lines.skip(2);
  read_building_lines(lines, stage);
  lines.skip(4);
  stage.clp = file_number(stage, con::window(take_line(lines, stage), 18), field_id::clp);
  // The exterior wattage is read whole, whatever its width: after its caption.
  stage.ext = file_number(stage, con::window(take_line(lines, stage), 10), field_id::exterior_watts);
  lines.skip(16 + 6);
  return true;
}

// The number fields of a line, read one after another from a column as its
// next words. A field that stands where Save writes it, in the `width`
// columns that follow the one before (its leading blanks among them) with a
// blank or the line's end after them, is read by its columns.
class line_fields {
 public:
  line_fields(std::string_view text, size_t column, staged_project& stage) : text_(text), at_(column), stage_(stage) {}

  double number(size_t width, field_id field) {
    double value = 0.0;
    if (!in_place(width) || !right_aligned_decimal_at(text_, at_, width, value))
      return file_number(stage_, next_word(), field);
    at_ += width;
    return value;
  }

  int64_t whole(size_t width, field_id field) {
    uint64_t digits = 0;
    if (!in_place(width) || !right_aligned_whole_at(text_, at_, width, digits))
      return file_whole(stage_, next_word(), field);
    at_ += width;
    return file_digits(digits, field);
  }

 private:
  // The line holds the field's columns where Save writes them, and a blank
  // or the line's end follows them.
  bool in_place(size_t width) const {
    const size_t end = at_ + width;
    return text_.size() >= end && (text_.size() == end || text_[end] == ' ');
  }

  std::string_view next_word() {
    const con::Word word = con::word_from(text_, at_);
    at_ = word.column + word.text.size();
    return word.text;
  }

  std::string_view text_;
  size_t at_;  // where the next field's columns start
  staged_project& stage_;
};

void read_space_line(std::string_view text, staged_project& stage) {
  if (stage.space_lines >= max_space_lines) {
    stage.too_big = true;
    return;
  }
  space_record& rec = stage.spaces[static_cast<size_t>(stage.space_lines++)];
  set_file_label(rec, con::window(text, 0, 4));
  rec.space = file_space_type(file_whole_at(stage, text, 5, 4, field_id::space_type), stage.update_spaces == 1, stage);
  // Dimensions as "a X b" in their field; then area, ceiling height and
  // multiplier as the next three numbers, so that a wide ceiling height
  // that pushed the line to the right still reads back.
  const std::string_view dimensions = con::window(text, 31, 11);
  const size_t x = dimensions.find('X');
  if (x != std::string_view::npos) {
    rec.dim1 = static_cast<uint16_t>(file_whole_at(stage, text, 31, x, field_id::length));
    rec.dim2 = static_cast<uint16_t>(file_whole_at(stage, text, 32 + x, dimensions.size() - x - 1, field_id::width));
  } else if (!con::trim_blanks(dimensions).empty()) {
    note_damage(stage, rule_of(field_id::length).file.name);  // Save writes "a X b" or blanks
  }
  line_fields numbers(text, 42, stage);
  rec.area = numbers.number(8, field_id::area);
  rec.clght = numbers.number(5, field_id::ceiling_height);
  rec.idnum = file_multiplier(numbers.whole(7, field_id::identical_spaces));
}

void read_control_code(staged_project& stage, std::string_view text, size_t code_at, size_t count_at,
                       field_id count_field, char& code, int16_t& count, uint16_t& credit, uint16_t idnum) {
  // The code is the first character of the first word in its 10 columns.
  const std::string_view field = con::window(text, code_at, 10);
  const size_t first = field.find_first_not_of(' ');
  code = first == std::string_view::npos ? '0' : field[first];
  credit = set_credit(code);
  const int64_t number = file_whole_at(stage, text, count_at, 4, count_field);
  count = file_control_count(number, idnum, stage.update_spaces == 1);
}

void read_control_line(std::string_view text, staged_project& stage) {
  if (stage.control_lines >= max_space_lines) {
    stage.too_big = true;
    return;
  }
  const auto line = static_cast<size_t>(stage.control_lines++);
  space_record& rec = stage.spaces[line];
  const int64_t credit = file_whole_at(stage, text, 31, 9, field_id::credit_watts);
  if (credit != 0) stage.watts.give(line).total_credit = static_cast<float>(credit);
  const std::string_view tasks = con::window(text, 40, 5);
  rec.controls_lacking = con::trim_blanks(tasks) == "?";
  rec.tasks =
      rec.controls_lacking ? int16_t{-1} : static_cast<int16_t>(file_whole_at(stage, text, 40, 5, field_id::tasks));
  read_control_code(stage, text, 46, 56, field_id::count_1, rec.code1, rec.num_cntrl1, rec.credit1, rec.idnum);
  read_control_code(stage, text, 60, 70, field_id::count_2, rec.code2, rec.num_cntrl2, rec.credit2, rec.idnum);
  // The points installed, as typing the controls sets them: the calculation
  // after the load works them out again only for a line whose TASKS is
  // entered, and a line saved without them must not come back short.
  rec.totinst = installed_points(rec);
}

// A wattage row as Save writes it: five blanks, the strategy text in 25
// columns, a blank, then from column 31 the watts right-aligned in nine
// columns, the line 40 characters long. The leads below are its first 32
// columns when the watts have at most eight digits, as they have but for
// the largest.
constexpr size_t written_row_lead = 32, written_row_length = 40;
const std::array<std::array<char, written_row_lead>, strategy_rows> written_row_leads = [] {
  std::array<std::array<char, written_row_lead>, strategy_rows> leads{};
  for (size_t row = 0; row < strategy_rows; ++row) {
    leads[row].fill(' ');
    const std::string_view text = con::window(controls_text[row], 0, 25);
    text.copy(leads[row].data() + 5, text.size());
  }
  return leads;
}();

// The CONTROL WATTS section: blocks matched in order to the lines that
// received a credit in the CONTROL section.
class wattage_blocks {
 public:
  explicit wattage_blocks(staged_project& stage) : stage_(stage) {}

  // The rows as Save writes them that follow, each of the strategy after
  // the last one read, or the empty line that ends a block: taken from the
  // file bytes by their columns, in one pass, without cutting them as
  // lines. False, leaving the line to take(), when the next line is neither.
  bool take_written_rows(con::LineCursor& lines, staged_project& stage) {
    if (expect_heading_) return false;
    if (lines.rest().starts_with('\n')) {
      lines.take_lines_of(0, 1);
      expect_heading_ = true;
    } else if (owner_ == nullptr || !take_rows(lines)) {
      return false;
    }
    stage.line = lines.line_number();
    return true;
  }

  void take(std::string_view text) {
    if (expect_heading_) {
      expect_heading_ = false;
      owner_ = next_owner();
      last_row_ = -1;  // the block's rows start again from the table's first
      return;
    }
    if (text.size() <= end_of_block_length) {
      expect_heading_ = true;
      return;
    }
    // Save writes a block's rows in table order: the search starts after the last.
    const int row = lookup(con::window(text, 5, 25), last_row_ + 1);
    if (row >= 0) last_row_ = row;
    if (owner_ == nullptr || row < 0 || row >= orveca_strategy_count) return;
    owner_->cntrl_arr[static_cast<size_t>(row)] =
        static_cast<int32_t>(file_whole(stage_, con::window(text, 31, 10), field_id::strategy_watts));
  }

 private:
  // The rows of take_written_rows; false when there was none. A row whose
  // watts fill all nine columns is left to take().
  bool take_rows(con::LineCursor& lines) {
    static const auto largest = static_cast<uint64_t>(rule_of(field_id::strategy_watts).file.largest);
    const std::string_view rest = lines.rest();
    const int first = last_row_ + 1;
    // The rows the bytes have room for, each with its line end.
    const auto room = static_cast<int>(std::min<size_t>(rest.size() / (written_row_length + 1), strategy_rows));
    const int last = std::min(orveca_strategy_count, first + room);
    // Apart from the owner, so that the stores of the watts do not make the
    // owner be read again for every row.
    std::array<int32_t, strategy_slots>& watts_of_row = owner_->cntrl_arr;
    int row = first;
    for (size_t at = 0; row < last; ++row, at += written_row_length + 1) {
      if (rest[at + written_row_length] != '\n') break;
      const char* bytes = rest.data() + at;
      if (std::memcmp(bytes, written_row_leads[static_cast<size_t>(row)].data(), written_row_lead) != 0) break;
      uint64_t watts = 0;
      uint64_t last_eight = 0;
      std::memcpy(&last_eight, bytes + written_row_lead, sizeof last_eight);
      if (!blank_led_digits(last_eight, watts) &&
          !right_aligned_whole(rest.substr(at + written_row_lead, written_row_length - written_row_lead), watts))
        break;
      watts_of_row[static_cast<size_t>(row)] = static_cast<int32_t>(std::min(watts, largest));
    }
    if (row == first) return false;
    lines.take_lines_of(written_row_length, static_cast<size_t>(row - first));
    last_row_ = row - 1;
    return true;
  }

  control_watts_record* next_owner() {
    while (search_ < max_space_lines) {
      const auto line = static_cast<size_t>(search_++);
      if (stage_.watts.given(line)) return &stage_.watts.record(line);
    }
    return nullptr;  // more blocks than owners: the rest is skipped
  }

  staged_project& stage_;
  bool expect_heading_ = true;
  control_watts_record* owner_ = nullptr;
  int search_ = 0;
  int last_row_ = -1;
};

enum class section { before_spaces, spaces, controls, exterior, watts, done };

// The part a file lacks when it ends inside a section.
const char* missing_part(section at) {
  switch (at) {
    case section::before_spaces:
      return "the SPACE DATA section";
    case section::spaces:
      return "the end of the SPACE DATA section";
    case section::controls:
      return "the end of the CONTROL DATA section";
    case section::exterior:
      return "the end of the EXTERIOR LIGHTING DATA section";
    default:
      return "the end of the CONTROL WATTS PER SPACE section";
  }
}

// A ruling line between sections: hyphens only. A space line may start
// with a hyphen too, when its label does ("-1").
bool is_rule_line(std::string_view text) {
  return !text.empty() && text.find_first_not_of('-') == std::string_view::npos;
}

// The CONTROL DATA section ended before the control lines of every space
// line: the lines without one lack their control data, and so does the
// last one read when it may be cut short.
void mark_lacking_controls(staged_project& stage, bool last_may_be_cut) {
  const int first = stage.control_lines > 0 && last_may_be_cut ? stage.control_lines - 1 : stage.control_lines;
  for (int n = first; n < stage.space_lines; ++n) stage.spaces[static_cast<size_t>(n)].controls_lacking = true;
}

// The four sections of the current layout. Every ruling line ends a
// section, so an empty section is never misread.
void get_a_record(con::LineCursor& lines, staged_project& stage) {
  section at = section::before_spaces;
  int heading_left = 0;  // heading lines still to pass before a section's rule
  wattage_blocks blocks(stage);
  while (!lines.at_end() && at != section::done) {
    if (at == section::watts && heading_left == 0 && blocks.take_written_rows(lines, stage)) continue;
    const std::string_view text = take_line(lines, stage);
    const bool is_rule = is_rule_line(text);
    if (heading_left > 0) {
      heading_left = is_rule ? 0 : heading_left - 1;
      continue;
    }
    if (is_rule) {
      at = static_cast<section>(static_cast<int>(at) + 1);
      stage.reached_records = true;
      if (at == section::controls || at == section::exterior || at == section::watts) heading_left = heading_line_limit;
      continue;
    }
    switch (at) {
      case section::spaces:
        read_space_line(text, stage);
        break;
      case section::controls:
        read_control_line(text, stage);
        break;
      case section::exterior:
        add_exterior_line(stage, file_whole_at(stage, text, 0, 3, field_id::area_code),
                          line_fields(text, 44, stage).number(11, field_id::area_or_length));
        break;
      case section::watts:
        blocks.take(text);
        break;
      default:
        break;
    }
  }
  // Save always ends the file with the rule that closes the last section.
  if (at != section::done && stage.defect.ok()) stage.defect = con::incomplete_file(missing_part(at));
  if (at > section::controls) return;
  mark_lacking_controls(stage, at == section::controls && !lines.last_line_whole());
  // Cut before a whole space line: what was read is no project to judge.
  const auto lines_read = std::span(stage.spaces).first(static_cast<size_t>(stage.space_lines));
  if (std::none_of(lines_read.begin(), lines_read.end(), [](const space_record& r) { return r.space != 0; })) {
    stage.reached_records = false;
    stage.defect = con::incomplete_file("the SPACE DATA section");
  }
}

void copy_text(char* dest, const std::string& text) {
  const size_t n = text.size() < text_size - 1 ? text.size() : text_size - 1;
  text.copy(dest, n);
  dest[n] = '\0';
}

// Puts a line read in the place of the project's line. A line the report
// cannot show, one without a valid space type (refused, blank, or a CONTROL
// line with no SPACE line), is dropped whole, its control data and wattage
// block with it (they were matched to it already), so that no verdict rests
// on a line the report leaves out. A wattage block goes into the record the
// project's line had, if it had one: loading a project again allocates none.
void commit_line(space_record& line, space_record& read, staged_watts& watts, size_t n) {
  std::unique_ptr<control_watts_record> kept = std::move(line.control_watts);
  if (read.space == 0) {
    line = space_record{};
    return;
  }
  line = std::move(read);
  if (!watts.given(n)) return;
  if (!kept) kept = std::make_unique<control_watts_record>();
  *kept = watts.record(n);
  line.control_watts = std::move(kept);
}

void commit(project& prj, staged_project& stage) {
  const int spaces_read = stage.space_lines > stage.control_lines ? stage.space_lines : stage.control_lines;
  for (size_t n = 0; n < prj.data_record.size(); ++n) commit_line(prj.data_record[n], stage.spaces[n], stage.watts, n);
  prj.area_record = stage.exteriors;
  prj.record_counter = static_cast<uint16_t>(spaces_read > 1 ? spaces_read : 1);
  prj.area_counter = static_cast<uint16_t>(stage.exterior_lines > 1 ? stage.exterior_lines : 1);
  for (int slot = 1; slot <= 3; ++slot) {
    prj.building_type[slot] = stage.types[slot];
    prj.gross_area[slot] = stage.gross[slot];
  }
  copy_text(prj.building_descrip, stage.descrip);
  copy_text(prj.date, stage.date);
  prj.design_sum1 = stage.clp;
  prj.design_sum2 = stage.ext;
  prj.temp_yr_flag = stage.code_set;
  Calc_All(prj);  // which also tells each line read how complete it is
  prj.record_pointer = 1;
  prj.area_pointer = 1;
}

void add_message(load_report& report, uint16_t message) {
  for (uint16_t& slot : report.messages) {
    if (slot == 0) {
      slot = message;
      return;
    }
  }
}

// The strategy texts, cut once at start-up: a full project has hundreds of
// thousands of wattage lines.
struct strategy_text {
  std::string_view whole;  // as Save writes it, trailing blanks and all
  std::string_view cut;    // without the trailing blanks
};

const std::array<strategy_text, strategy_rows> strategies = [] {
  std::array<strategy_text, strategy_rows> texts{};
  for (int row = 0; row < strategy_rows; ++row)
    texts[static_cast<size_t>(row)] = {controls_text[row], con::trim_blanks(controls_text[row], con::Ends::trailing)};
  return texts;
}();

}  // namespace

int lookup(std::string_view instring, int first_try) {
  // The texts are all different, so that where the search starts does not
  // change what it finds; the text as Save wrote it is the quick case.
  const int start = first_try >= 0 && first_try < strategy_rows ? first_try : 0;
  if (strategies[static_cast<size_t>(start)].whole == instring) return start;
  const std::string_view wanted = con::trim_blanks(instring, con::Ends::trailing);
  for (int k = 0; k < strategy_rows; ++k) {
    const int row = (start + k) % strategy_rows;
    if (strategies[static_cast<size_t>(row)].cut == wanted) return row;
  }
  return -1;
}

int file_version(std::string_view line2) {
  const size_t at = line2.find("2.");
  if (at == std::string_view::npos) return 0;
  const std::optional<double> number = con::read_number(line2.substr(at + 2), {.fraction = true, .fill = false});
  if (!number) return 0;
  const double tenfold = *number * 10.0;
  return tenfold >= 41.0 ? 41 : static_cast<int>(tenfold);
}

load_report load_project_text(project& prj, std::string_view bytes) {
  load_report report;
  con::LineCursor lines(bytes);
  if (lines.take().find(title_text) == std::string_view::npos) return report;
  const int version = file_version(lines.take());
  // Default-initialized: every member has its initial value, and the zeroing
  // of a value-initialization would write the 100 KB of lines twice.
  auto stage = std::make_unique_for_overwrite<staged_project>();
  stage->code_set = prj.temp_yr_flag;
  bool header_found = false;
  if (version == 41 || version == 40 || version == 20) {
    stage->update_spaces = version == 41 ? 0 : 1;
    header_found = get_file_header(lines, *stage);
    if (header_found) get_a_record(lines, *stage);
    if (orveca) stage->code_set = code_set_orveca;
  } else if (version == 10) {
    header_found = get_file_header2(lines, *stage);
    if (header_found) get_a_record2(lines, *stage);
  }
  report.defect = stage->defect;
  report.named = stage->named;
  if (!header_found || !stage->reached_records) {
    report.not_program_file = true;
    return report;
  }
  if (report.defect.kind == con::FileDefect::Kind::damaged) return report;
  commit(prj, *stage);
  report.taken_in = 1;
  if (stage->too_big) add_message(report, msg_file_too_big);
  if (stage->refused_space_type) add_message(report, msg_space_type_out_of_range);
  if (stage->refused_area_code) add_message(report, msg_area_code_out_of_range);
  return report;
}

load_report get_a_file(project& prj, const std::string& path) {
  return load_project_path(prj, con::find_ignoring_case(path).value_or(path));
}

load_report load_project_path(project& prj, const std::string& path) {
  const con::FileResult<std::string> bytes = con::read_regular_file(path);
  if (!bytes.ok()) {
    load_report report;
    add_message(report, msg_file_not_found);
    report.error = bytes.error;
    return report;
  }
  return load_project_text(prj, *bytes.value);
}

// Helpers shared with the reader of version 2.1.

std::string_view take_line(con::LineCursor& lines, staged_project& stage) {
  const std::string_view text = lines.take();
  stage.line = lines.line_number();
  return text;
}

void note_damage(staged_project& stage, const char* field) {
  if (stage.defect.kind != con::FileDefect::Kind::damaged) stage.defect = con::damaged_field(stage.line, field);
}

double file_number(staged_project& stage, std::string_view text, field_id field) {
  const file_rule& rule = rule_of(field).file;
  const std::string_view word = con::first_word(text);
  if (word.empty()) return 0.0;
  const std::optional<double> value = file_number_value(word, true, rule.minus);
  if (!value) note_damage(stage, rule.name);
  return value.value_or(0.0);
}

int64_t file_any_whole(staged_project& stage, std::string_view text, field_id field) {
  const file_rule& rule = rule_of(field).file;
  const std::string_view word = con::first_word(text);
  if (word.empty()) return rule.empty;
  const std::optional<double> value = file_number_value(word, false, rule.minus);
  if (!value) {
    note_damage(stage, rule.name);
    return rule.empty;
  }
  const double magnitude = std::min(std::fabs(*value), static_cast<double>(rule.largest));
  const auto whole = static_cast<int64_t>(magnitude);
  return std::signbit(*value) ? -whole : whole;
}

std::string_view read_description_and_date(con::LineCursor& lines, staged_project& stage) {
  stage.descrip = file_text(con::window(take_line(lines, stage), 9, 30), text_size);
  const std::string_view date_line = take_line(lines, stage);
  stage.date = file_text(con::window(date_line, 9, 30), text_size);
  return date_line;
}

std::string file_text(std::string_view text, size_t size) {
  std::string kept(text.substr(0, size - 1));
  for (char& c : kept) c = con::ascii::control_to_blank(c);
  kept.resize(con::trim_blanks(kept, con::Ends::trailing).size());
  return kept;
}

uint16_t file_space_type(int64_t code, bool renumber, staged_project& stage) {
  if (renumber) {
    if (code >= 2 && code <= 35)
      code += 1;
    else if (code >= 36 && code <= 78)
      code += 2;
    else if (code >= 79 && code <= 83)
      code += 3;
    else if (code >= 84)
      code += 4;
  }
  if (rule_of(field_id::space_type).file.accepted.holds(static_cast<double>(code))) return static_cast<uint16_t>(code);
  if (code != 0) stage.refused_space_type = true;
  return 0;
}

uint16_t file_building_type(std::string_view lead) {
  if (lead.size() < 3) return 0;
  const bool is_na = lead[0] == ' ' && (lead[1] == 'N' || lead[1] == 'n') && con::ascii::to_upper(lead[2]) == 'A';
  return is_na ? 0 : building_type_code(lead[2]);
}

void read_building_lines(con::LineCursor& lines, staged_project& stage) {
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string_view text = take_line(lines, stage);
    stage.types[static_cast<size_t>(slot)] = file_building_type(con::window(text, 0, 3));
    stage.gross[static_cast<size_t>(slot)] = file_number(stage, con::window(text, 33), field_id::gross_area);
  }
}

void set_file_label(space_record& rec, std::string_view text) {
  // The label field is kept as written, so that a saved label reads back and
  // saves again to the same bytes; only control bytes become blanks.
  for (size_t i = 0; i < label_size - 1; ++i) {
    const char c = i < text.size() ? text[i] : ' ';
    rec.space_num[i] = con::ascii::control_to_blank(c);
  }
  rec.space_num[label_size - 1] = '\0';
}

uint16_t file_multiplier(int64_t idnum) {
  return rule_of(field_id::identical_spaces).file.accepted.holds(static_cast<double>(idnum))
             ? static_cast<uint16_t>(idnum)
             : 1;
}

int16_t file_control_count(int64_t count, uint16_t idnum, bool per_line_total) {
  // Both counts have the same rule.
  const file_rule& rule = rule_of(field_id::count_1).file;
  if (count < rule.accepted.lowest) return static_cast<int16_t>(rule.empty);
  const int64_t per_space = per_line_total ? count / idnum : count;
  const auto largest = static_cast<int64_t>(rule.accepted.highest);
  return static_cast<int16_t>(per_space < largest ? per_space : largest);
}

void add_exterior_line(staged_project& stage, int64_t acode, double alength) {
  if (acode == 0) return;
  if (!rule_of(field_id::area_code).file.accepted.holds(static_cast<double>(acode))) {
    stage.refused_area_code = true;
    return;
  }
  if (stage.exterior_lines >= max_exterior_lines) {
    stage.too_big = true;
    return;
  }
  exterior_record& rec = stage.exteriors[static_cast<size_t>(stage.exterior_lines++)];
  rec.acode = static_cast<uint16_t>(acode);
  rec.alength = alength;
  rec.part_rec = partial_arearec(rec);
}

}  // namespace lighting
