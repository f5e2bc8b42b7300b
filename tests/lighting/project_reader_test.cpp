// Loading project files: round trips, the older layouts and bad files.
#include <fmt/compile.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "lighting/engine/evaluation.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/file/field_text.h"
#include "lighting/file/file_names.h"
#include "lighting/file/project_reader.h"
#include "lighting/file/project_writer.h"
#include "lighting/file/staged_project.h"
#include "sample_project.h"
#include "tests/harness/files.h"

namespace {

using namespace lighting;
using lighting_test::build_sample_project;
using lighting_test::ext_line;
using lighting_test::fill_space;
using lighting_test::fresh_project;
using lighting_test::line;
using lighting_test::set_exterior;
using lighting_test::the_project;

// Every input field of the project, as text, to compare two projects.
std::string inputs() {
  std::string out;
  const auto put = [&out](auto format, const auto&... values) {
    fmt::format_to(std::back_inserter(out), format, values...);
  };
  project& p = the_project();
  put(FMT_COMPILE("{}|{}|{}|{:.17g}|{:.17g}\n"), p.temp_yr_flag, p.building_descrip, p.date, p.design_sum1,
      p.design_sum2);
  for (int slot = 1; slot <= 3; ++slot) put(FMT_COMPILE("{} {:.17g}\n"), p.building_type[slot], p.gross_area[slot]);
  for (int n = 1; n <= p.record_counter; ++n) {
    const space_record& r = line(p, n);
    put(FMT_COMPILE("[{}] {} {} {} {:.17g} {:.17g} {} {} {} {} {} {}"), r.space_num, r.space, r.dim1, r.dim2, r.area,
        r.clght, r.idnum, r.tasks, r.code1, r.num_cntrl1, r.code2, r.num_cntrl2);
    if (r.control_watts)
      for (int32_t w : r.control_watts->cntrl_arr) put(FMT_COMPILE(" {}"), w);
    out += '\n';
  }
  for (int n = 1; n <= p.area_counter; ++n)
    put(FMT_COMPILE("{} {:.17g}\n"), ext_line(p, n).acode, ext_line(p, n).alength);
  return out;
}

load_report load_text(const std::string& text) { return load_project_text(the_project(), text); }

// Saves, loads and saves again: the same bytes and the same inputs.
void expect_round_trip() {
  const std::string first = save_text(the_project());
  const std::string before = inputs();
  const load_report report = load_text(first);
  ASSERT_EQ(report.taken_in, 1);
  EXPECT_EQ(report.messages[0], 0);
  EXPECT_EQ(inputs(), before);
  EXPECT_EQ(save_text(the_project()), first);
}

// The sample project with a type on its line 3 (a line without type is not
// written, so it cannot come back).
void build_round_trip_project(uint16_t code_set) {
  build_sample_project(the_project());
  line(the_project(), 3).space = 5;
  // Watts of strategies not in force are not written under ZAN.
  if (code_set != code_set_orveca) line(the_project(), 1).control_watts->cntrl_arr[10] = 0;
  the_project().temp_yr_flag = code_set;
  Calc_All(the_project());
}

TEST(ProjectFileReader, SampleRoundTripsInEveryCodeSet) {
  for (uint16_t code_set = 0; code_set < 3; ++code_set) {
    build_round_trip_project(code_set);
    if (orveca) {
      // The ORVECA edition reads every file of this layout as ORVECA.
      const std::string text = save_text(the_project());
      load_text(text);
      EXPECT_EQ(the_project().temp_yr_flag, code_set_orveca);
      continue;
    }
    SCOPED_TRACE(code_set);
    expect_round_trip();
  }
  build_round_trip_project(orveca ? code_set_orveca : code_set_zan_1989);
  expect_round_trip();
}

TEST(ProjectFileReader, LettersBeyondAsciiAreWrittenAsTheirBytesAndReadBack) {
  build_round_trip_project(orveca ? code_set_orveca : code_set_zan_1989);
  std::strcpy(the_project().building_descrip, "B\x81r\x94 \x9C\xA4");  // "Bürö £ñ" in code page 437
  std::strcpy(the_project().date, "1 f\x82vrier");
  const std::string text = save_text(the_project());
  EXPECT_NE(text.find("BUILDING B\x81r\x94 \x9C\xA4 "), std::string::npos);
  expect_round_trip();
  EXPECT_STREQ(the_project().building_descrip, "B\x81r\x94 \x9C\xA4");
  EXPECT_STREQ(the_project().date, "1 f\x82vrier");
}

TEST(ProjectFileReader, AllStrategyWattagesLongLengthsAndLargeWattages) {
  fresh_project(the_project());
  the_project().temp_yr_flag = code_set_orveca;
  fill_space(the_project(), 1, "  L1", 78, 0, 0, 9000.0, 12.0, 3, 7, 'T', 4, '4', 2);
  control_watts_record& w = ensure_control_watts(line(the_project(), 1));
  for (int k = 0; k < 21; ++k) w.cntrl_arr[static_cast<size_t>(k)] = 100 * (k + 1) + k;
  set_exterior(the_project(), 1, 2, 12345678.5);
  set_exterior(the_project(), 2, 11, 98765432.25);
  the_project().design_sum2 = 123456789.0;
  the_project().design_sum1 = 5.0;
  the_project().building_type[1] = 11;
  the_project().gross_area[1] = 99999999.0;
  Calc_All(the_project());
  if (!orveca) the_project().temp_yr_flag = code_set_orveca;
  expect_round_trip();
  EXPECT_EQ(the_project().design_sum2, 123456789.0);
  ASSERT_NE(line(the_project(), 1).control_watts, nullptr);
  EXPECT_EQ(line(the_project(), 1).control_watts->cntrl_arr[20], 2120);
}

TEST(ProjectFileReader, HighCeilingKeepsTheMultiplier) {
  fresh_project(the_project());
  fill_space(the_project(), 1, "   1", 50, 10, 20, 0.0, 120.0, 12, 1, 'M', 1, '0', -1);
  Calc_All(the_project());
  const std::string text = save_text(the_project());
  // The height keeps its four columns, so SPACES stays in columns 60-61.
  const size_t at = text.find("   1   50 ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(text.substr(at + 51, 11), " 120     12");
  expect_round_trip();
  EXPECT_EQ(line(the_project(), 1).idnum, 12);
  EXPECT_EQ(line(the_project(), 1).clght, 120.0);
}

// TASKS left blank is written blank and read back as not entered, not as
// 0 tasks: the controls line stays as incomplete as it was when saved.
TEST(ProjectFileReader, BlankTasksStayNotEntered) {
  fresh_project(the_project());
  fill_space(the_project(), 1, "   1", 50, 10, 20, 0.0, 9.5, 2, -1, 'M', 1, '0', -1);
  line(the_project(), 1).totinst = installed_points(line(the_project(), 1));  // as typing the count sets it
  Calc_All(the_project());
  const uint32_t installed = line(the_project(), 1).totinst;
  expect_round_trip();
  EXPECT_EQ(line(the_project(), 1).tasks, -1);
  EXPECT_EQ(line(the_project(), 1).totinst, installed);
}

TEST(ProjectFileReader, ALabelStartingWithAHyphenIsNoSectionRule) {
  fresh_project(the_project());
  fill_space(the_project(), 1, "-1  ", 50, 0, 0, 1000.0, 9.0, 1, 1, 'M', 1, '0', -1);
  fill_space(the_project(), 2, "--  ", 51, 0, 0, 500.0, 9.0, 2, 1, 'M', 1, '0', -1);
  set_exterior(the_project(), 1, 4, 250.0);
  Calc_All(the_project());
  expect_round_trip();
  EXPECT_EQ(line(the_project(), 1).space, 50);
  EXPECT_EQ(line(the_project(), 2).space, 51);
  EXPECT_EQ(ext_line(the_project(), 1).acode, 4);
}

TEST(ProjectFileReader, ExteriorLinesWithoutSpaceLines) {
  fresh_project(the_project());
  set_exterior(the_project(), 2, 4, 250.0);
  set_exterior(the_project(), 3, 6, 12.0);
  Calc_All(the_project());
  ASSERT_EQ(load_text(save_text(the_project())).taken_in, 1);
  EXPECT_EQ(the_project().record_counter, 1);
  EXPECT_EQ(line(the_project(), 1).part_space, line_blank);
  EXPECT_EQ(the_project().area_counter, 2);
  EXPECT_EQ(ext_line(the_project(), 1).acode, 4);
  EXPECT_EQ(ext_line(the_project(), 2).alength, 12.0);
}

TEST(ProjectFileReader, WattageBlocksGoToTheirOwnLines) {
  fresh_project(the_project());
  the_project().temp_yr_flag = code_set_zan_1989;
  fill_space(the_project(), 1, "   1", 50, 0, 0, 100.0, 2.0, 1, 1, 'M', 1, '0', -1);
  ensure_control_watts(line(the_project(), 1)).cntrl_arr[3] = 3;  // 0.3 W: printed as 0
  fill_space(the_project(), 2, "   2", 0, 0, 0, 100.0, 2.0, 1, 1, 'M', 1, '0', -1);
  ensure_control_watts(line(the_project(), 2)).cntrl_arr[0] = 7;  // no type: the line is not written
  fill_space(the_project(), 3, "   3", 50, 0, 0, 1000.0, 2.0, 1, 1, 'M', 1, '0', -1);
  ensure_control_watts(line(the_project(), 3)).cntrl_arr[2] = 150;
  Calc_All(the_project());
  ASSERT_EQ(load_text(save_text(the_project())).taken_in, 1);
  EXPECT_EQ(line(the_project(), 1).control_watts, nullptr);
  ASSERT_NE(line(the_project(), 2).control_watts, nullptr);  // the third line moved up to line 2
  EXPECT_EQ(line(the_project(), 2).space, 50);
  EXPECT_EQ(line(the_project(), 2).control_watts->cntrl_arr[2], 150);
}

// A project loaded over one with more wattage blocks keeps none of them.
TEST(ProjectFileReader, WattageBlocksOfTheProjectBeforeAreNotKept) {
  fresh_project(the_project());
  fill_space(the_project(), 1, "   1", 50, 0, 0, 1000.0, 9.0, 1, 1, 'M', 1, '0', -1);
  ensure_control_watts(line(the_project(), 1)).cntrl_arr[0] = 40;
  Calc_All(the_project());
  const std::string one_block = save_text(the_project());
  fill_space(the_project(), 2, "   2", 51, 0, 0, 1000.0, 9.0, 1, 1, 'M', 1, '0', -1);
  ensure_control_watts(line(the_project(), 1)).cntrl_arr[1] = 50;
  ensure_control_watts(line(the_project(), 2)).cntrl_arr[2] = 60;
  Calc_All(the_project());
  ASSERT_EQ(load_text(save_text(the_project())).taken_in, 1);
  ASSERT_NE(line(the_project(), 2).control_watts, nullptr);
  ASSERT_EQ(load_text(one_block).taken_in, 1);
  ASSERT_NE(line(the_project(), 1).control_watts, nullptr);
  EXPECT_EQ(line(the_project(), 1).control_watts->cntrl_arr[0], 40);
  EXPECT_EQ(line(the_project(), 1).control_watts->cntrl_arr[1], 0);
  EXPECT_EQ(line(the_project(), 2).control_watts, nullptr);
  EXPECT_EQ(line(the_project(), 2).space, 0);
}

// A saved project with its version line and space codes rewritten as an
// older program wrote them.
std::string as_version(std::string text, const char* version) {
  const std::string current = "VERSION 2.4.2";
  text.replace(text.find(current), current.size(), version);
  return text;
}

TEST(ProjectFileReader, OlderNumberingOfSpaceTypes) {
  fresh_project(the_project());
  fill_space(the_project(), 1, "   1", 36, 0, 0, 300.0, 9.0, 2, 1, 'M', 4, 'O', 2);
  fill_space(the_project(), 2, "   2", 1, 0, 0, 300.0, 9.0, 1, 1, '0', -1, '0', -1);
  fill_space(the_project(), 3, "   3", 132, 0, 0, 300.0, 9.0, 1, 1, '0', -1, '0', -1);
  Calc_All(the_project());
  const std::string text = save_text(the_project());
  struct Case {
    const char* version;
    uint16_t first, second, third;
    int16_t controls;
    uint16_t message;
  } cases[] = {
      {"VERSION 2.4.1", 36, 1, 132, 4, 0},
      {"VERSION 2.4", 38, 1, 0, 2, msg_space_type_out_of_range},
      {"VERSION 2.2", 38, 1, 0, 2, msg_space_type_out_of_range},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    const load_report report = load_text(as_version(text, c.version));
    ASSERT_EQ(report.taken_in, 1);
    EXPECT_EQ(report.messages[0], c.message);
    EXPECT_EQ(line(the_project(), 1).space, c.first);
    EXPECT_EQ(line(the_project(), 2).space, c.second);
    EXPECT_EQ(line(the_project(), 3).space, c.third);
    EXPECT_EQ(line(the_project(), 1).num_cntrl1, c.controls);
    EXPECT_EQ(line(the_project(), 1).num_cntrl2, c.controls / 2);
  }
}

TEST(ProjectFileReader, CodeSetOfAFileByEdition) {
  build_sample_project(the_project());
  the_project().temp_yr_flag = code_set_zan_1993;
  const std::string text = save_text(the_project());
  the_project().temp_yr_flag = code_set_zan_1989;
  load_text(text);
  EXPECT_EQ(the_project().temp_yr_flag, orveca ? code_set_orveca : code_set_zan_1993);
}

TEST(ProjectFileReader, FilesThatAreRefused) {
  build_sample_project(the_project());
  const std::string saved = save_text(the_project());
  const std::string before = inputs();
  struct Case {
    const char* what;
    std::string text;
    bool not_program_file;
  } cases[] = {
      {"no title line", "HELLO\n" + saved.substr(saved.find('\n') + 1), false},
      {"empty file", "", false},
      {"version 2.3", as_version(saved, "VERSION 2.3"), true},
      {"no version number", as_version(saved, "VERSION"), true},
      {"unknown standard",
       [&] {
         std::string t = saved;
         const size_t at = t.find("STANDARD");
         t.replace(at, 8, "STANDORD");
         const size_t zan = t.find("PERFORMANCE STANDARDS");
         if (zan != std::string::npos) t.replace(zan, 11, "PERFORMANSE");
         return t;
       }(),
       true},
      {"header cut short", saved.substr(0, saved.find("BUILDING TYPE")), true},
  };
  for (const Case& c : cases) {
    const load_report report = load_text(c.text);
    EXPECT_EQ(report.taken_in, 0) << c.what;
    EXPECT_EQ(report.not_program_file, c.not_program_file) << c.what;
    EXPECT_EQ(report.messages[0], 0) << c.what;
    EXPECT_EQ(inputs(), before) << c.what;
  }
  const load_report missing = get_a_file(the_project(), "NO_SUCH_FILE.VRL");
  EXPECT_EQ(missing.taken_in, 0);
  EXPECT_EQ(missing.messages[0], msg_file_not_found);
  EXPECT_EQ(missing.error.what(), "no such file");
}

TEST(ProjectFileReader, CapacityOfTheLists) {
  for (int spaces : {500, 501}) {
    fresh_project(the_project());
    for (int n = 1; n <= 500; ++n) fill_space(the_project(), n, "    ", 50, 0, 0, 10.0, 9.0, 1, 1, 'M', 1, '0', -1);
    for (int n = 1; n <= 100; ++n) set_exterior(the_project(), n, 3, n);
    Calc_All(the_project());
    std::string text = save_text(the_project());
    if (spaces == 501) {
      // One more space line and one more exterior line than the lists take.
      const size_t space_end = text.find(std::string(87, '-') + "\n                     Total");
      text.insert(space_end, text.substr(space_end - 88, 88));
      const size_t ext_end = text.find(std::string(74, '-') + "\n");
      text.insert(ext_end, text.substr(ext_end - 75, 75));
    }
    const load_report report = load_text(text);
    ASSERT_EQ(report.taken_in, 1);
    EXPECT_EQ(report.messages[0], spaces == 501 ? msg_file_too_big : 0);
    EXPECT_EQ(the_project().record_counter, 500);
    EXPECT_EQ(the_project().area_counter, 100);
    EXPECT_EQ(line(the_project(), 500).part_space, line_complete);
    EXPECT_EQ(ext_line(the_project(), 100).alength, 100.0);
  }
}

TEST(ProjectFileReader, LineEndsAndEndOfFileMark) {
  build_sample_project(the_project());
  const std::string text = save_text(the_project());
  load_text(text);
  const std::string expected = inputs();
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  for (const std::string& variant : {crlf, text + "\x1A" + "garbage", text.substr(0, text.size() - 1)}) {
    fresh_project(the_project());
    ASSERT_EQ(load_text(variant).taken_in, 1);
    EXPECT_EQ(inputs(), expected);
  }
}

// A line whose type is refused is dropped whole, its control data and
// wattage block with it: the verdicts rest on the lines the report shows,
// so that the project reads as its own report reads back.
TEST(ProjectFileReader, ARefusedLineGivesNoCredit) {
  std::string text =
      testing_support::read_bytes(lighting_test::data_path(orveca ? "sample_orveca.VRL" : "sample_zan.VRL"));
  const size_t at = text.find(" 102 Type A");  // its SPACE line, with a credit on its CONTROL line
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 4, " 136");
  const load_report report = load_text(text);
  ASSERT_EQ(report.taken_in, 1);
  EXPECT_EQ(report.messages[0], msg_space_type_out_of_range);
  evaluate_for_report(the_project());
  const double credit = the_project().lpcc_total;
  const verdict_flags judged = the_project().verdicts;
  load_text(save_text(the_project()));
  evaluate_for_report(the_project());
  EXPECT_EQ(the_project().lpcc_total, credit);
  EXPECT_EQ(the_project().verdicts.int_flag_pass, judged.int_flag_pass);
  EXPECT_EQ(the_project().verdicts.cntrl_flag_pass, judged.cntrl_flag_pass);
}

TEST(ProjectFileReader, CraftedValuesAreRefusedOrMended) {
  build_sample_project(the_project());
  std::string text = save_text(the_project());
  auto replace = [&](const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  replace("  C  Offices", "  z  Offices");
  replace("OFFICE BUILDING", "OFFICE\x1B[2JBUILD");
  replace("   1   27 Reading, Typing & Fi    20 X  30     600  9.0      2",
          "   1  140 Reading, Typing & Fi    20 X  30     600  9.0      0");
  replace("  1   Exit", " 50   Exit");
  const load_report report = load_text(text);
  ASSERT_EQ(report.taken_in, 1);
  EXPECT_EQ(report.messages[0], msg_space_type_out_of_range);
  EXPECT_EQ(report.messages[1], msg_area_code_out_of_range);
  EXPECT_EQ(the_project().building_type[1], 0);
  EXPECT_STREQ(the_project().building_descrip, "OFFICE [2JBUILD");
  EXPECT_EQ(line(the_project(), 1).space, 0);
  EXPECT_EQ(line(the_project(), 1).idnum, 1);
  EXPECT_EQ(the_project().area_counter, 1);
  EXPECT_EQ(ext_line(the_project(), 1).acode, 13);
}

TEST(ProjectFileReader, Version21Layout) {
  std::string text =
      "   LIGHTING PRESCRIPTIVE AND SYSTEM PERFORMANCE COMPLIANCE CALCULATION PROGRAM\n"
      "                                  VERSION 2.1\n"
      "header 3\nheader 4\n\n"
      "BUILDING OLD SCHOOL                     \n"
      "    DATE MAY 1991                      VERSION 1989\n"
      "\nBUILDING TYPE                             AREA\n"
      "  H Pre/Elementary School           12000 sq ft\n"
      " NA                                     0 sq ft\n"
      " NA                                     0 sq ft\n"
      "\n\n\n"
      "  INTERIOR                 14000 W\n"
      "  EXTERIOR                  1500 W\n";
  for (int n = 0; n < 20; ++n) text += "\n";
  text +=
      "  1    4   30 X  40   1200  9.0   2   3  MANUAL    4  TIMER     2\n"
      // A label starting with "-" does not end the list: only the rule does.
      " -2   36                         500 10.0   1   1  AUTOMATIC 1\n"
      " ---------------------------------\n"
      "\n\n\n\n\n\n"
      "  1   Exit (with or without canopy)             120.00 ft\n"
      " 11   Public driveways/walkways                5000.00 sq ft\n";
  fresh_project(the_project());
  const load_report report = load_text(text);
  ASSERT_EQ(report.taken_in, 1);
  EXPECT_TRUE(report.defect.ok()) << report.defect.what();
  EXPECT_EQ(the_project().temp_yr_flag, code_set_zan_1989);
  EXPECT_STREQ(the_project().building_descrip, "OLD SCHOOL");
  EXPECT_EQ(the_project().building_type[1], 8);
  EXPECT_EQ(the_project().gross_area[1], 12000.0);
  EXPECT_EQ(the_project().design_sum1, 14000.0);
  EXPECT_EQ(the_project().design_sum2, 1500.0);
  EXPECT_EQ(the_project().record_counter, 2);
  const space_record& first = line(the_project(), 1);
  EXPECT_STREQ(first.space_num, "1   ");
  EXPECT_EQ(first.space, 5);  // renumbered
  EXPECT_EQ(first.dim1, 30);
  EXPECT_EQ(first.dim2, 40);
  EXPECT_EQ(first.area, 1200.0);
  EXPECT_EQ(first.idnum, 2);
  EXPECT_EQ(first.tasks, 3);
  EXPECT_EQ(first.code1, 'M');
  EXPECT_EQ(first.num_cntrl1, 2);
  EXPECT_EQ(first.code2, 'T');
  EXPECT_EQ(first.num_cntrl2, 1);
  EXPECT_EQ(first.part_space, line_complete);
  EXPECT_EQ(line(the_project(), 2).space, 38);
  EXPECT_STREQ(line(the_project(), 2).space_num, "-2  ");
  EXPECT_EQ(line(the_project(), 2).area, 500.0);
  EXPECT_EQ(line(the_project(), 2).code1, 'A');
  EXPECT_EQ(the_project().area_counter, 2);
  EXPECT_EQ(ext_line(the_project(), 1).acode, 1);
  EXPECT_EQ(ext_line(the_project(), 1).alength, 120.0);
  EXPECT_EQ(ext_line(the_project(), 2).watts, 5000.0 * 0.15);
}

// The quick reading of a whole field (digits at the right of its column)
// gives what the general one gives, and declines whatever else it is given.
TEST(ProjectFileFields, QuickWholeFieldsReadAsTheGeneralReaderDoes) {
  const std::string_view windows[] = {
      "       5",
      "  12  ",
      "0",
      "",
      "        ",
      "1 2",
      "-5",
      "5.",
      " 5 x",
      "5\0",
      "99999999999",
      "  123456789012345",
      "1234567890123456789",
      "           7",
      "7       ",
  };
  for (field_id field : {field_id::strategy_watts, field_id::tasks, field_id::count_1, field_id::space_type}) {
    for (std::string_view window : windows) {
      const auto quick = std::make_unique<staged_project>();
      const auto general = std::make_unique<staged_project>();
      EXPECT_EQ(file_whole(*quick, window, field), file_any_whole(*general, window, field)) << '"' << window << '"';
      EXPECT_EQ(quick->defect.kind, general->defect.kind) << '"' << window << '"';
    }
  }
  uint64_t value = 0;
  EXPECT_TRUE(right_aligned_whole("      42", value));
  EXPECT_EQ(value, 42U);
  for (std::string_view declined : {"", "   ", "4 2", "-42", "4.2", "1234567890123456"})
    EXPECT_FALSE(right_aligned_whole(declined, value)) << '"' << declined << '"';
}

// The 8-byte quick reader of the watts takes only what the general one
// reads to the same value, and the fields Save writes.
TEST(ProjectFileFields, EightByteWordReadsAsTheRightAlignedReader) {
  const struct {
    std::string_view field;
    bool quick;
  } cases[] = {
      {"       1", true},  {"      42", true},     {"12345678", true},
      {"00000007", true},  {"        ", false},    {"     42 ", false},
      {"   4 2 3", false}, {"     -42", false},    {"    4.2 ", false},
      {"     +42", false}, {"\xff      1", false}, {" \xfa\xfa   12", false},
      {"     /:9", false}, {"1234567:", false},    {std::string_view("  \0    5", 8), false},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.field.size(), 8U) << '"' << c.field << '"';
    uint64_t bytes = 0, quick = 0, general = 0;
    std::memcpy(&bytes, c.field.data(), sizeof bytes);
    EXPECT_EQ(blank_led_digits(bytes, quick), c.quick) << '"' << c.field << '"';
    if (!c.quick) continue;
    ASSERT_TRUE(right_aligned_whole(c.field, general)) << '"' << c.field << '"';
    EXPECT_EQ(quick, general) << '"' << c.field << '"';
  }
}

// The readers of columns in place read what the readers of the same column
// window read: the quick word of eight bytes (the bytes before the columns
// as blanks) where it can, the window otherwise.
TEST(ProjectFileFields, ColumnReadersReadAsTheWindowReaders) {
  const struct {
    std::string_view line;
    size_t column, width;
    bool whole, decimal;  // what the window readers take
  } cases[] = {
      {"xxxxxxxxxx   440 ", 10, 7, true, true},  // as Save writes, with the bytes before them not blanks
      {"xxxxxxxxxx 440   ", 10, 7, true, true},  // trailing blanks
      {"xxx  12", 3, 4, true, true},             // fewer than eight bytes up to the end
      {"xxxx123456789 ", 4, 10, true, true},     // more than eight digits
      {"xxxxxxxx  8.0", 8, 5, false, true},
      {"xxxxxxxx 12.5 ", 8, 6, false, true},
      {"xxxxxxxx100.00", 8, 6, false, true},
      {"xxxxxxxx 12.345", 8, 7, false, true},
      {"xxxxxxxx 1.2.3", 8, 6, false, false},
      {"xxxxxxxx 1 .5", 8, 5, false, false},
      {"xxxxxxxx  .5", 8, 4, false, false},
      {"xxxxxxxx  5.", 8, 4, false, false},
      {"xxxxxxxx 4 2", 8, 4, false, false},
      {"xxxxxxxx -42", 8, 4, false, false},
      {"xxxxxxxx    ", 8, 4, false, false},
      {"xxxxxxxx", 8, 4, false, false},  // the columns are past the line's end
      {"xxxxxx 7", 6, 4, true, true},    // the line ends inside them
  };
  for (const auto& c : cases) {
    const std::string_view window = con::window(c.line, c.column, c.width);
    uint64_t whole = 0, window_whole = 0;
    EXPECT_EQ(right_aligned_whole_at(c.line, c.column, c.width, whole), c.whole) << '"' << c.line << '"';
    EXPECT_EQ(right_aligned_whole(window, window_whole), c.whole) << '"' << c.line << '"';
    EXPECT_EQ(whole, window_whole) << '"' << c.line << '"';
    double decimal = 0.0;
    EXPECT_EQ(right_aligned_decimal_at(c.line, c.column, c.width, decimal), c.decimal) << '"' << c.line << '"';
    if (!c.decimal) continue;
    // The value is the general reader's of the one word there.
    const std::string_view word = con::trim_blanks(window);
    EXPECT_EQ(word, con::first_word(window)) << '"' << c.line << '"';
    EXPECT_EQ(decimal, file_number_value(word, true, false)) << '"' << c.line << '"';
  }
}

TEST(ProjectFileFields, FindDataLookupAndVersion) {
  struct Word {
    const char* src;
    int num;
    const char* word;
  } words[] = {{"  AB CD", 7, "AB"}, {"  AB", 2, ""}, {"ABCDEF", 3, "ABC"}, {"", 5, ""}, {"X\nY", 3, "X"}};
  for (const Word& w : words) {
    std::string dest;
    find_data(dest, w.src, w.num);
    EXPECT_EQ(dest, w.word) << w.src;
  }
  EXPECT_EQ(lookup("OS & PT"), 20);
  EXPECT_EQ(lookup("OCCUPANCY SENSOR (OS)    "), 0);
  EXPECT_EQ(lookup("DS/CD & PT & LM"), 9);
  EXPECT_EQ(lookup("OS &"), -1);
  EXPECT_EQ(lookup("  OS & PT"), -1);  // only trailing blanks are ignored
  EXPECT_EQ(lookup("   "), 21);        // the blank row; the reader takes rows 0..20 only
  // Where the search starts changes nothing: every text finds its own row.
  for (int row = 0; row < strategy_rows; ++row)
    for (int first_try : {-1, 0, row, row + 1, strategy_rows})
      EXPECT_EQ(lookup(controls_text[row], first_try), row) << row << " from " << first_try;
  EXPECT_EQ(lookup("OS &", 7), -1);
  struct Version {
    const char* line;
    int v;
  } versions[] = {{"  VERSION 2.4.2", 41}, {"VERSION 2.4.1", 41}, {"VERSION 2.4", 40}, {"VERSION 2.2", 20},
                  {"VERSION 2.1", 10},     {"VERSION 2.3", 30},   {"VERSION", 0},      {"VERSION 2.9", 41}};
  for (const Version& v : versions) EXPECT_EQ(file_version(v.line), v.v) << v.line;
}

TEST(ProjectFileNames, UpperCasedWithExtensionAndFoundWhateverTheCase) {
  EXPECT_EQ(project_file_name("proj"), "PROJ.VRL");
  EXPECT_EQ(project_file_name("abcdefghijklmnopqrstuvwxyz12"), "ABCDEFGHIJKLMNOPQRSTUVWXYz12.VRL");
  // Load finds a file whose name differs only in case.
  fresh_project(the_project());
  build_sample_project(the_project());
  const std::string text = save_text(the_project());
  { std::ofstream("lower.vrl", std::ios::binary) << text; }
  fresh_project(the_project());
  EXPECT_EQ(get_a_file(the_project(), "LOWER.VRL").taken_in, 1);
  EXPECT_EQ(save_text(the_project()), text);
}

}  // namespace

namespace {

std::string sample_file_text() {
  std::ifstream in(lighting_test::data_path("sample_zan.VRL"), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sample file with the first `from` on its line `line_number` (1-based)
// replaced by `to`.
std::string with_changed_line(std::string text, size_t line_number, const std::string& from, const std::string& to) {
  size_t at = 0;
  for (size_t n = 1; n < line_number; ++n) at = text.find('\n', at) + 1;
  const size_t found = text.find(from, at);
  EXPECT_LT(found, text.find('\n', at)) << from;
  text.replace(found, from.size(), to);
  return text;
}

TEST(ProjectFileDefects, ANumberFieldSaveCouldNotHaveWrittenIsDamage) {
  struct Case {
    size_t line;
    const char* from;
    std::string to;
    const char* field;
  } cases[] = {
      {10, "9000", "9OOO", "AREA"},
      {17, "15000", "95OOO", "CLP"},
      {18, "2000", "2O00", "EXTERIOR"},
      {42, "20 X  30", "20 x  30", "DIMENSIONS"},
      {42, "600", "6.0.", "AREA"},
      {43, "10.0", "1e1", "CLG HT"},
      {44, "   1    1.36", " inf    1.36", "SPACES"},
      {53, "  170", " -170", "CREDIT"},
      {53, "    2  MANUAL", "   +2  MANUAL", "TASKS"},
      {53, "MANUAL      2", "MANUAL    0x2", "NO."},
      {64, "  1   Exit", " 1.   Exit", "AREA CODE"},
      {64, "100.00", "1OO.00", "AREA OR LENGTH"},
      {75, "500", std::string("5\0000", 3), "watts"},
  };
  const std::string saved = sample_file_text();
  ASSERT_TRUE(load_text(saved).defect.ok());
  const std::string before = inputs();
  for (const Case& c : cases) {
    const load_report report = load_text(with_changed_line(saved, c.line, c.from, c.to));
    EXPECT_EQ(report.taken_in, 0) << c.to;
    EXPECT_FALSE(report.not_program_file) << c.to;
    EXPECT_EQ(report.defect.kind, con::FileDefect::Kind::damaged) << c.to;
    EXPECT_EQ(report.defect.line, c.line) << c.to;
    EXPECT_EQ(report.defect.part, c.field) << c.to;
    EXPECT_EQ(inputs(), before) << c.to;
  }
  EXPECT_EQ(con::damaged_field(17, "CLP").notice(), "File damaged: line 17, field CLP is not a number");
  // A count not entered is written as -1, and reads back as such.
  const load_report minus_one = load_text(with_changed_line(saved, 55, "DS ON/OFF   1", "DS ON/OFF  -1"));
  EXPECT_TRUE(minus_one.defect.ok());
  EXPECT_EQ(line(the_project(), 3).num_cntrl1, -1);
  // A count wider than its columns is kept to what they hold, so that the
  // file Save then writes reads back.
  ASSERT_TRUE(load_text(with_changed_line(saved, 53, "MANUAL      2", "MANUAL   9999")).defect.ok());
  EXPECT_EQ(line(the_project(), 1).num_cntrl1, 999);
  EXPECT_TRUE(load_text(save_text(the_project())).defect.ok());
}

// Numbers off the columns Save writes them in read as the words they are.
TEST(ProjectFileDefects, NumbersOffTheirColumnsReadAsWords) {
  const std::string saved = sample_file_text();
  const struct {
    size_t line;
    const char* from;
    const char* to;
  } cases[] = {
      {44, "     500 12.5      1", "     500 12.5      1"},
      {44, "     500 12.5      1", " 500 12.5 1         "},
      {44, "     500 12.5      1", "   500   12.5    1  "},
      {44, "     500 12.5      1", "     500 12.50     1"},
      {44, "     500 12.5      1", "       500 12.5      1"},
      {75, "OCCUPANCY SENSOR (OS)           500", "OCCUPANCY SENSOR (OS)      500     "},
      {75, "OCCUPANCY SENSOR (OS)           500", "OCCUPANCY SENSOR (OS)     000000500"},  // nine columns
      {75, "OCCUPANCY SENSOR (OS)           500", "OCCUPANCY SENSOR (OS)     0000000500"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(load_text(with_changed_line(saved, c.line, c.from, c.to)).defect.ok()) << c.to;
    EXPECT_EQ(line(the_project(), 3).area, 500.0) << c.to;
    EXPECT_EQ(line(the_project(), 3).clght, 12.5) << c.to;
    EXPECT_EQ(line(the_project(), 3).idnum, 1) << c.to;
    ASSERT_NE(line(the_project(), 1).control_watts, nullptr) << c.to;
    EXPECT_EQ(line(the_project(), 1).control_watts->cntrl_arr[0], 500) << c.to;
  }
}

TEST(ProjectFileDefects, AFileCutShortNamesWhatIsMissing) {
  const std::string saved = sample_file_text();
  const auto cut_before_line = [&](size_t line_number) {
    size_t at = 0;
    for (size_t n = 1; n < line_number; ++n) at = saved.find('\n', at) + 1;
    return saved.substr(0, at);
  };
  struct Case {
    size_t line;  // the file ends before this line
    int16_t taken_in;
    const char* missing;
  } cases[] = {
      {30, 0, "the rest of the header"},
      {41, 0, "the SPACE DATA section"},
      {44, 1, "the end of the SPACE DATA section"},
      {56, 1, "the end of the CONTROL DATA section"},
      {66, 1, "the end of the EXTERIOR LIGHTING DATA section"},
      {74, 1, "the end of the CONTROL WATTS PER SPACE section"},
      {81, 1, "the end of the CONTROL WATTS PER SPACE section"},
  };
  for (const Case& c : cases) {
    const load_report report = load_text(cut_before_line(c.line));
    EXPECT_EQ(report.taken_in, c.taken_in) << c.line;
    EXPECT_EQ(report.defect.kind, con::FileDefect::Kind::incomplete) << c.line;
    EXPECT_EQ(report.defect.part, c.missing) << c.line;
  }
  // What was read stays: the two space lines before the cut.
  ASSERT_EQ(load_text(cut_before_line(44)).taken_in, 1);
  EXPECT_EQ(line(the_project(), 2).space, 50);
  EXPECT_EQ(con::incomplete_file("the R-VALUE block").notice(), "File incomplete: the R-VALUE block is missing");
}

}  // namespace

namespace {

// What a cut drops from a lighting file (space, control and exterior lines,
// credit wattages) only lowers the allowances and the credits, and a space
// line whose control data the file lacks is short of controls: a file cut
// anywhere, loaded as far as it goes, passes no verdict the whole file
// fails, and neither does the file Save then writes.
TEST(ProjectFileDefects, AFileCutAnywherePassesNoVerdictTheWholeFileFails) {
  // The sample with more interior and exterior design wattage than it is
  // allowed; one of its spaces is short of controls.
  build_sample_project(the_project());
  the_project().design_sum1 = 900000;
  the_project().design_sum2 = 9000000;
  const std::string saved = save_text(the_project());
  ASSERT_EQ(load_text(saved).taken_in, 1);
  evaluate_for_report(the_project());
  ASSERT_EQ(the_project().verdicts.int_flag_pass, 0);
  ASSERT_EQ(the_project().verdicts.cntrl_flag_pass, 0);
  ASSERT_EQ(the_project().verdicts.ext_flag_pass, 0);
  const auto fails_all = [](size_t cut, const char* what) {
    evaluate_for_report(the_project());
    EXPECT_EQ(the_project().verdicts.int_flag_pass, 0) << cut << what;
    EXPECT_EQ(the_project().verdicts.cntrl_flag_pass, 0) << cut << what;
    EXPECT_EQ(the_project().verdicts.ext_flag_pass, 0) << cut << what;
  };
  for (size_t cut = 0; cut < saved.size(); ++cut) {
    if (load_text(saved.substr(0, cut)).taken_in == 0) continue;
    fails_all(cut, " loaded");
    ASSERT_TRUE(load_text(save_text(the_project())).defect.ok()) << cut;
    fails_all(cut, " saved and loaded again");
  }
}

}  // namespace
