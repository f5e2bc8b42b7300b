// Reading a project back out of its report, the file names, and Load and Save.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "envelope/engine/checks.h"
#include "envelope/engine/project.h"
#include "envelope/file/project_file.h"
#include "envelope/file/report.h"
#include "tests/envelope/report_fixture.h"

namespace envelope {
namespace {

using envelope_test::type_complete_project;

// Every input the file carries.
std::string inputs(envelope::project& p) {
  // The "|" after each text keeps neighbours apart, so a value that slips from one field into the
  // next changes the joined string even when the characters stay the same.
  std::string s = std::string(p.city_text) + "|" + p.building_text + "|" + p.date_text + "|" + p.code_char + "|" +
                  std::to_string(p.fenestration_89) + "|";
  for (const auto& column : p.wall_text)
    for (const auto& cell : column) s += std::string(cell) + "|";
  for (const char* text :
       {p.other_reqs.skylight_pct_text, p.other_reqs.skylight_vlt_text, p.other_reqs.footcandles_text,
        p.other_reqs.roof_uo_text, p.other_reqs.wall_adj_uo_text, p.other_reqs.floor_uo_text,
        p.other_reqs.below_grade_r_text, p.other_reqs.slab_r_text, p.other_reqs.slab_heated_text,
        p.other_reqs.slab_position_text, p.other_reqs.slab_depth_text})
    s += std::string(text) + "|";
  return s;
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller reads it. Binary mode keeps CR, LF and 0x1A bytes as given.
void write_file(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A file that cannot be opened gives an empty string, so callers first assert that the save
// succeeded; otherwise two failed reads would compare equal.
std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// GoogleTest builds a new fixture object for each TEST_F, so p does not carry over between tests.
// Within a test, init_project or type_complete_project starts it over.
class Reader : public ::testing::Test {
 protected:
  envelope::project p;

  void TearDown() override { p.orveca_edition = 0; }
};

TEST_F(Reader, SaveLoadSaveGivesTheSameBytesAndInputs) {
  // Between them the cases take both fenestration sets, the three code letters (one in lower
  // case), both editions, and city numbers of one to three digits.
  struct {
    int16_t orveca, set_89;
    char code;
    const char* city;
  } const cases[] = {{0, 0, 'B', "47"}, {0, 1, 'h', "1"}, {1, 1, 'C', "245"}, {0, 0, 'B', "149"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.city);
    p.orveca_edition = c.orveca;
    type_complete_project(p);
    p.fenestration_89 = c.set_89;
    p.code_char = c.code;
    std::snprintf(p.city_text, sizeof p.city_text, "%s", c.city);
    ASSERT_EQ(save_project_file(p, "ROUND.KST"), 0);
    const std::string first = file_bytes("ROUND.KST");
    const std::string typed_inputs = inputs(p);
    // Clearing the project first means that what is compared afterwards must have come from the
    // file and not from the typed values still in memory.
    init_project(p);
    ASSERT_EQ(load_project_file(p, "ROUND.KST"), load_ok);
    const std::string loaded_inputs = inputs(p);
    ASSERT_EQ(save_project_file(p, "ROUND.KST"), 0);
    EXPECT_EQ(file_bytes("ROUND.KST"), first);
    init_project(p);
    ASSERT_EQ(load_project_file(p, "ROUND.KST"), load_ok);
    // The second load is compared with the first load and not with the typed inputs, because
    // loading pads BUILDING and DATE: "Office block A" has 14 characters and comes back with 11
    // blanks added. Once padded, the texts no longer change, and the saved bytes are the same from
    // the first save on.
    EXPECT_EQ(inputs(p), loaded_inputs);
    // what changes on the way: BUILDING and DATE come back padded to 25
    EXPECT_EQ(std::string(p.building_text), "Office block A           ");
    EXPECT_EQ(p.fenestration_89, c.orveca != 0 ? 1 : c.set_89);
    EXPECT_EQ(std::string(p.city_text), c.city);
    EXPECT_NE(typed_inputs, "");
  }
}

TEST_F(Reader, LettersBeyondAsciiAreSavedAsTheirBytesAndReadBack) {
  type_complete_project(p);
  std::snprintf(p.building_text, sizeof p.building_text, "B\x81r\x94 \x9C\xA4");  // "Bürö £ñ" in code page 437
  std::snprintf(p.date_text, sizeof p.date_text, "1 f\x82vrier");
  ASSERT_EQ(save_project_file(p, "CP437.KST"), 0);
  EXPECT_NE(file_bytes("CP437.KST").find("BUILDING: B\x81r\x94 \x9C\xA4 "), std::string::npos);
  init_project(p);
  ASSERT_EQ(load_project_file(p, "CP437.KST"), load_ok);
  // Each letter is one byte, so the padding counts bytes: 7 for the building plus 18 blanks, and 9
  // for the date plus 16, both make 25. A multi-byte encoding would throw these widths off.
  EXPECT_EQ(std::string(p.building_text), "B\x81r\x94 \x9C\xA4" + std::string(18, ' '));
  EXPECT_EQ(std::string(p.date_text), "1 f\x82vrier" + std::string(16, ' '));
}

TEST_F(Reader, LineEndsAndEndOfFileMark) {
  type_complete_project(p);
  const std::string text = report_text(p);
  ASSERT_EQ(read_project(p, text), read_ok);
  // The baseline is taken after one read, not from the typed project, because reading pads
  // BUILDING and DATE and the comparison below is about line ends alone.
  const std::string from_lf = inputs(p);
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // Reading stops at the 0x1A mark, so the "CITY: 12" behind it must not replace city 47. The mark
  // and that text are separate literals because C is a hex digit: written together, the escape
  // would take it in as \x1AC.
  for (const std::string& bytes : {crlf, crlf + "\x1A", text + "\x1A" + "CITY: 12"}) {
    init_project(p);
    ASSERT_EQ(read_project(p, bytes), read_ok);
    EXPECT_EQ(inputs(p), from_lf);
  }
}

TEST_F(Reader, BlankCodeReloadsAsInvalidCode) {
  type_complete_project(p);
  p.code_char = ' ';
  ASSERT_EQ(save_project_file(p, "NOCODE.KST"), 0);
  init_project(p);
  ASSERT_EQ(load_project_file(p, "NOCODE.KST"), load_ok);
  // The rest of the project is complete, so the blank letter is the first thing run_checks has to
  // report. The check is made on the reloaded project, which shows that the blank survived the
  // file.
  const check_result result = run_checks(p);
  EXPECT_EQ(result.code, check_code_letter);
  char first[check_line_size], second[check_line_size];
  check_message(p, result, first, second);
  EXPECT_STREQ(second, "No CODE:  Please enter H, C, or B.");
}

// A field of blanks has to come back as an empty text, not as blanks or as the table border beside
// it. The slab position, left filled, shows that its neighbours are not cleared along with it.
TEST_F(Reader, BlankOtherValuesReadBackEmpty) {
  type_complete_project(p);
  p.other_reqs.skylight_vlt_text[0] = '\0';
  p.other_reqs.footcandles_text[0] = '\0';
  p.other_reqs.slab_heated_text[0] = '\0';
  p.other_reqs.slab_depth_text[0] = '\0';
  std::snprintf(p.other_reqs.roof_uo_text, sizeof p.other_reqs.roof_uo_text, "     ");
  ASSERT_EQ(read_project(p, report_text(p)), read_ok);
  EXPECT_STREQ(p.other_reqs.skylight_vlt_text, "");
  EXPECT_STREQ(p.other_reqs.footcandles_text, "");
  EXPECT_STREQ(p.other_reqs.slab_heated_text, "");
  EXPECT_STREQ(p.other_reqs.slab_depth_text, "");
  EXPECT_STREQ(p.other_reqs.roof_uo_text, "");
  EXPECT_STREQ(p.other_reqs.slab_position_text, "Horizontal");
}

TEST_F(Reader, FieldsAndChoices) {
  type_complete_project(p);
  std::snprintf(p.building_text, sizeof p.building_text, "   Lead blanks");
  std::snprintf(p.other_reqs.slab_heated_text, sizeof p.other_reqs.slab_heated_text, " Heated ");
  std::snprintf(p.other_reqs.slab_position_text, sizeof p.other_reqs.slab_position_text, " Vertical ");
  ASSERT_EQ(read_project(p, report_text(p)), read_ok);
  // The three leading blanks are skipped but still use up part of the 25-character field: 25 - 3
  // leaves 22, which is 11 letters and 11 blanks.
  EXPECT_EQ(std::string(p.building_text), "Lead blanks" + std::string(11, ' '));
  EXPECT_STREQ(p.other_reqs.slab_heated_text, " Heated ");
  EXPECT_STREQ(p.other_reqs.slab_position_text, " Vertical ");
  EXPECT_EQ(p.code_char, 'B');
  // A choice the keys could not have made reads as no choice.
  std::snprintf(p.other_reqs.slab_heated_text, sizeof p.other_reqs.slab_heated_text, "  0|  ");
  // The fixture's "48 in." is an accepted depth, while "12 in." is not among the choices and reads
  // back empty. The valid position beside it has to survive.
  std::snprintf(p.other_reqs.slab_depth_text, sizeof p.other_reqs.slab_depth_text, "12 in.");
  ASSERT_EQ(read_project(p, report_text(p)), read_ok);
  EXPECT_STREQ(p.other_reqs.slab_heated_text, "");
  EXPECT_STREQ(p.other_reqs.slab_position_text, " Vertical ");
  EXPECT_STREQ(p.other_reqs.slab_depth_text, "");
}

// The report is written under one edition and read under the other. The reader must then leave
// fenestration_89 at the 0 set just before the read, whatever the report says about it.
TEST_F(Reader, OrvecaFileInTheZanEditionKeepsTheFenestrationSet) {
  p.orveca_edition = 1;
  type_complete_project(p);
  const std::string text = report_text(p);
  p.orveca_edition = 0;
  init_project(p);
  p.fenestration_89 = 0;
  ASSERT_EQ(read_project(p, text), read_ok);
  EXPECT_EQ(p.fenestration_89, 0);
}

// The copy starts after the keyword, wherever that stands in the line, and skips colons, blanks
// and tabs before taking at most length characters: "CITY: 47  Chicago IL" with 3 gives "47 ". A
// control character comes out as a blank. An empty table field yields its closing "|", which
// drop_non_value turns into an empty text. The "\x01" and "1" are split so that the escape does
// not swallow the digit.
TEST(LabelledField, CopiesAfterTheKeyword) {
  struct {
    const char* keyword;
    const char* line;
    int length;
    const char* value;
  } const cases[] = {
      {"CITY", "CITY: 47  Chicago IL", 3, "47 "},
      {"CITY", "CITY:", 3, ""},
      {"|", "Roof     |   0.05     <", 5, "0.05 "},
      {"|", "Visible  |          |", 5, "|"},
      {"DATE",
       "x DATE:\t::  Jan\x01"
       "1",
       25, "Jan 1"},
      {"CODE <B,C,H>", "CODE <B,C,H>: Heated Only", 1, "H"},
      {"Missing", "no such word", 5, "keep"},
  };
  for (const auto& c : cases) {
    // Starting from "keep" tells two outcomes apart: a keyword without a value writes an empty
    // text, while a keyword that is not found leaves the buffer untouched.
    char value[32] = "keep";
    get_labelled_field(c.keyword, c.line, value, c.length);
    EXPECT_STREQ(value, c.value) << c.line;
  }
}

// Both functions work in place on one buffer, so fix_choice_text sees what drop_non_value left.
// Reading a field loses the leading blank of " Heated " and " Vertical ", and fix_choice_text puts
// it back: "Vertical  |" passes the first step unchanged and becomes " Vertical " in the second.
// "Horizontal" and "Unheated" have no such blank and stay as they are.
TEST(LabelledField, DropAndFixTexts) {
  struct {
    const char* before;
    const char* dropped;
    const char* fixed;
  } const cases[] = {
      {"12.0 ", "12.0 ", "12.0 "},
      {".5", ".5", ".5"},
      {"|", "", ""},
      {"-1", "", ""},
      {"Vertical  |", "Vertical  |", " Vertical "},
      {"Heated  ", "Heated  ", " Heated "},
      {"Unheated", "Unheated", "Unheated"},
      {"Horizontal", "Horizontal", "Horizontal"},
  };
  for (const auto& c : cases) {
    char text[16];
    std::snprintf(text, sizeof text, "%s", c.before);
    drop_non_value(text);
    EXPECT_STREQ(text, c.dropped) << c.before;
    fix_choice_text(text);
    EXPECT_STREQ(text, c.fixed) << c.before;
  }
}

TEST_F(Reader, FilesThatAreNoProjectLeaveTheProjectAlone) {
  type_complete_project(p);
  const std::string before = inputs(p);
  const std::string text = report_text(p);
  const std::string cut_before_grid = text.substr(0, text.find("WL AREA"));
  // The last entry gives its length because it starts with a zero byte, where construction from a
  // plain C string would stop and leave it empty.
  for (const std::string& bytes : {std::string(), std::string("hello\nworld\n"), std::string("CITY: 47\n"),
                                   cut_before_grid, std::string("\0\xFF\x1B[2J", 5)}) {
    type_complete_project(p);
    EXPECT_EQ(read_project(p, bytes), read_not_project);
    // The typed building text is not padded, while a read one is. A reader that copied BUILDING
    // before refusing the file would therefore be caught here, although the values are otherwise
    // the same.
    EXPECT_EQ(inputs(p), before);
  }
}

TEST_F(Reader, TruncatedAndDamagedReportsNeverOverrun) {
  type_complete_project(p);
  const std::string text = report_text(p);
  // Cuts at every seventh byte fall in the middle of labels, numbers and borders. Whether the
  // whole words "WL AREA" are still there decides between a project and no project, so the
  // expected result is worked out from the same prefix.
  for (std::size_t n = 0; n <= text.size(); n += 7) {
    init_project(p);
    const int16_t result = read_project(p, text.substr(0, n));
    EXPECT_EQ(result, text.substr(0, n).find("WL AREA") == std::string::npos ? read_not_project : read_ok);
  }
  std::string long_lines = text;
  // The filler goes in before the line end, which moves that line end to at + 5000. The search has
  // to resume at at + 5001, or it would find the same line end again and never finish.
  for (std::size_t at = long_lines.find('\n'); at != std::string::npos; at = long_lines.find('\n', at + 5001))
    long_lines.insert(at, std::string(5000, '\x07'));
  init_project(p);
  EXPECT_EQ(read_project(p, long_lines), read_ok);
  EXPECT_EQ(std::strchr(p.building_text, '\x07'), nullptr);
}

TEST_F(Reader, ACutReportNamesTheFirstPartItLacks) {
  type_complete_project(p);
  const std::string text = report_text(p);
  // Words that are not in the report make find return npos, and substr then gives the whole text.
  // A changed label therefore fails the case, since a whole report has no defect.
  const auto before = [&](const char* words) { return text.substr(0, text.find(words)); };
  const std::string grid_start = text.substr(0, text.find("   PF  |"));
  struct cut_case {
    std::string bytes;
    const char* missing;
  } const cases[] = {
      {grid_start, "the rest of the exterior-wall table"},
      {before("HEATING|"), "the SKYLIGHTS block"},
      {before("MAXIMUM ALLOWABLE Uo"), "the Uo block"},
      {before("MINIMUM ALLOWABLE R-VALUE"), "the R-VALUE block"},
      {before("   Depth or Width"), "the verdict of the other envelope requirements"},
      {text.substr(0, text.rfind("*********")), "the verdict of the other envelope requirements"},
  };
  for (const cut_case& c : cases) {
    con::FileDefect defect;
    init_project(p);
    // A cut report still reads as read_ok, and what it lacks is told through the defect alone. The
    // cuts come in the order of the report, so each case names the first part that is no longer
    // whole.
    ASSERT_EQ(read_project(p, c.bytes, &defect), read_ok) << c.missing;
    EXPECT_EQ(defect.kind, con::FileDefect::Kind::incomplete) << c.missing;
    EXPECT_EQ(defect.part, c.missing);
  }
  // What was read stays; a whole report, with either line end, is complete.
  EXPECT_STREQ(p.city_text, "47");
  for (const std::string& whole : {text, report_file_bytes(p)}) {
    // The defect starts out as incomplete, so ok() afterwards shows that read_project clears an
    // old defect instead of leaving it.
    con::FileDefect defect = con::incomplete_file("anything");
    ASSERT_EQ(read_project(p, whole, &defect), read_ok);
    EXPECT_TRUE(defect.ok()) << defect.what();
  }
}

// What a cut report lacks, block by block: a block lacks unless it was read
// whole, and the wall table from the first row that may be cut.
TEST_F(Reader, ACutReportLacksWhatItCutOff) {
  type_complete_project(p);
  const std::string text = report_text(p);
  const auto before = [&](const char* words) { return text.substr(0, text.find(words)); };
  // Keeping three characters of the label cuts inside a row, which must count as lacking just like
  // a row that is gone altogether.
  const auto inside = [&](const char* words) { return text.substr(0, text.find(words) + 3); };
  // The expected values stand in the order first_grid_row, skylights, uo, r_value. A first row of
  // grid_rows means that no wall row is lacking. The verdict is not an input, so a report cut
  // after its last rule of equal signs lacks nothing.
  struct cut_case {
    std::string bytes;
    missing_inputs lacking;
  } const cases[] = {
      {before("   PF  |"), {row_pf, true, true, true}},
      {inside("   PF  |"), {row_pf, true, true, true}},  // PF read in part
      {before("HEATING|"), {grid_rows, true, true, true}},
      {before("   Visible"), {grid_rows, true, true, true}},
      {before("MAXIMUM ALLOWABLE Uo"), {grid_rows, false, true, true}},
      {before("Floor Over"), {grid_rows, false, true, true}},
      {before("MINIMUM ALLOWABLE R-VALUE"), {grid_rows, false, false, true}},
      {inside("R-Value of Concrete"), {grid_rows, false, false, true}},
      {text.substr(0, text.rfind("=====") + 5), {grid_rows, false, false, false}},
      {text, {grid_rows, false, false, false}},
  };
  for (const cut_case& c : cases) {
    init_project(p);
    ASSERT_EQ(read_project(p, c.bytes), read_ok) << c.bytes.size();
    EXPECT_EQ(p.missing.first_grid_row, c.lacking.first_grid_row) << c.bytes.size();
    EXPECT_EQ(p.missing.skylights, c.lacking.skylights) << c.bytes.size();
    EXPECT_EQ(p.missing.uo, c.lacking.uo) << c.bytes.size();
    EXPECT_EQ(p.missing.r_value, c.lacking.r_value) << c.bytes.size();
  }
}

// A project that lacks inputs saves them as "?" and loads the same lack
// back; the report fails them, and a whole project's report has no "?".
TEST_F(Reader, WhatAProjectLacksIsSavedAsAQuestionMarkAndReadBack) {
  type_complete_project(p);
  EXPECT_EQ(report_text(p).find('?'), std::string::npos);
  // Copying one byte more than the cell width takes the terminator along. The literal has six
  // bytes with its terminator, so cell_width + 1 must not exceed that.
  std::memcpy(p.wall_text[0][row_dlcf], "     ", cell_width + 1);
  p.other_reqs.slab_r_text[0] = '\0';
  p.other_reqs.slab_depth_text[0] = '\0';
  // The lack is recorded by hand and must agree with the texts blanked above. The R-value block is
  // flagged as a whole, although two of its texts are blank and the others still hold values.
  p.missing = missing_inputs{row_dlcf, false, false, true};
  const std::string text = report_text(p);
  EXPECT_NE(text.find("DLCF   |     ?"), std::string::npos);
  EXPECT_NE(text.find("|       ?    |"), std::string::npos);
  EXPECT_NE(text.find("FAILS: MISSING DATA"), std::string::npos);
  EXPECT_EQ(prepare_report(p).code, check_required);

  project again;
  ASSERT_EQ(read_project(again, text), read_ok);
  EXPECT_EQ(again.missing.first_grid_row, row_dlcf);
  EXPECT_FALSE(again.missing.uo);
  EXPECT_TRUE(again.missing.r_value);
  EXPECT_STREQ(again.other_reqs.slab_r_text, "");
  // Writing the reread project again has to give the same text, question marks included, so a lack
  // neither grows nor disappears over repeated saves.
  EXPECT_EQ(report_text(again), text);
}

// The typed name ends at the first dot or blank and after at most 21 characters, so the 22 letters
// a to v lose the v. The current name keeps the typed case, while the path is in capitals with the
// extension added.
TEST(ProjectFileName, CutUpperCasedWithExtension) {
  struct {
    const char* typed;
    const char* current;
    const char* path;
  } const cases[] = {
      {"abc", "abc", "ABC.KST"},
      {"plan.txt", "plan", "PLAN.KST"},
      {"my file", "my", "MY.KST"},
      {"abcdefghijklmnopqrstuv", "abcdefghijklmnopqrstu", "ABCDEFGHIJKLMNOPQRSTU.KST"},
      {"Mixed_Case-1", "Mixed_Case-1", "MIXED_CASE-1.KST"},
  };
  for (const auto& c : cases) {
    const project_name name = project_file_name(c.typed);
    EXPECT_EQ(name.current, c.current);
    EXPECT_EQ(name.path, c.path);
  }
  EXPECT_EQ(cannot_open_message("ABC.KST"), "Cannot open ABC.KST");
  EXPECT_EQ(saved_message("ABC.KST"), "  Save output to file --> ABC.KST");
}

// An exact spelling wins over one that differs in case, and a name without any match comes back
// unchanged. The test needs a file system that tells upper and lower case apart, since both
// spellings exist side by side.
TEST(ProjectFileName, FoundWhateverTheLetterCase) {
  namespace fs = std::filesystem;
  fs::create_directory("casefold");
  write_file("casefold/proj.kst", "x");
  EXPECT_EQ(resolve_project_path("casefold/PROJ.KST"), "casefold/proj.kst");
  write_file("casefold/PROJ.KST", "y");
  EXPECT_EQ(resolve_project_path("casefold/PROJ.KST"), "casefold/PROJ.KST");
  EXPECT_EQ(resolve_project_path("casefold/OTHER.KST"), "casefold/OTHER.KST");
  fs::remove_all("casefold");
}

TEST(LoadAndSave, FailuresAreReportedAndLoseNothing) {
  envelope::project p;
  namespace fs = std::filesystem;
  fs::create_directory("DIR.KST");
  ::mkfifo("PIPE.KST", 0600);
  struct Unreadable {
    const char* path;
    const char* reason;
  };
  // PIPE.KST has no writer, so an ordinary blocking open for reading would hang here. The loader
  // has to find out what kind of file it is without waiting on it.
  for (const Unreadable& u : {Unreadable{"NO_SUCH.KST", "no such file"}, Unreadable{"DIR.KST", "is a directory"},
                              Unreadable{"PIPE.KST", "not a regular file"}}) {
    con::FileError why;
    EXPECT_EQ(load_project_file(p, u.path, &why), load_cannot_open) << u.path;
    EXPECT_EQ(why.what(), u.reason) << u.path;
  }
  // The explicit length of 10 keeps the two zero bytes at the end.
  write_file("JUNK.KST", std::string("\x89PNG\r\n\x1A\n\0\0", 10));
  EXPECT_EQ(load_project_file(p, "JUNK.KST"), load_not_project);

  type_complete_project(p);
  write_file("KEEP.KST", "old project");
  EXPECT_EQ(save_project_file(p, "missing_folder/KEEP.KST"), 1);
  fs::create_directory("TAKEN.KST");
  con::FileError why;
  EXPECT_EQ(save_project_file(p, "TAKEN.KST", &why), 1);
  EXPECT_EQ(why.what(), "is a directory");
  EXPECT_TRUE(fs::is_directory("TAKEN.KST"));
  EXPECT_EQ(file_bytes("KEEP.KST"), "old project");
  write_file("LOCKED.KST", "locked project");
  fs::permissions("LOCKED.KST", fs::perms::owner_read);
  // A save that renamed a new file over the old one could succeed here, because renaming depends
  // on the folder's permissions. The test asks that a read-only file refuses the save and keeps
  // its bytes.
  if (::geteuid() != 0) {  // the superuser may write any file
    EXPECT_EQ(save_project_file(p, "LOCKED.KST"), 1);
    EXPECT_EQ(file_bytes("LOCKED.KST"), "locked project");
  }
  fs::remove("LOCKED.KST");
  fs::remove_all("DIR.KST");
  fs::remove_all("TAKEN.KST");
  fs::remove("PIPE.KST");
}

}  // namespace
}  // namespace envelope
