// The project file as Save writes it.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

#include "lighting/engine/evaluation.h"
#include "lighting/file/project_writer.h"
#include "sample_project.h"
#include "tests/harness/files.h"

namespace {

using namespace lighting;
using lighting_test::build_sample_project;
using lighting_test::line;
using lighting_test::the_project;

using testing_support::read_bytes;

// Pins down the project file, from the text that save_text builds in memory to the bytes that
// write_a_file leaves on disk. Tests fill the shared the_project(), run Calc_All or calcnow where
// results matter, then compare the whole text or search it for exact lines, so column widths and
// blanks count. The expected sample and version text depend on the edition the tests are built
// for. Failed saves are covered too: the old file and the project's line pointer have to survive
// them.
TEST(ProjectFileWriter, SampleProjectByteForByte) {
  build_sample_project(the_project());
  const std::string expected = read_bytes(lighting_test::data_path(orveca ? "sample_orveca.VRL" : "sample_zan.VRL"));
  // An empty reference ends the test here, so the byte comparison never runs against nothing.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(save_text(the_project()), expected);
}

TEST(ProjectFileWriter, VersionTextOfEveryCodeSet) {
  const char* expected[] = {"VERSION:   ZAN 1989", "VERSION:   ZAN 1993",
                            orveca ? "VERSION: ORVECA VORLAN V2.4.2 1997" : "VERSION:  ORVECA   "};
  // The code set doubles as the index into expected, so a further code set needs both a new entry
  // and a higher bound.
  for (uint16_t code_set = 0; code_set < 3; ++code_set) {
    the_project().temp_yr_flag = code_set;
    EXPECT_STREQ(file_version_text(the_project()), expected[code_set]);
  }
}

// Lines 21..34 of the text (1-based).
std::string results_block(const std::string& text) {
  size_t at = 0;
  for (int n = 1; n < 21; ++n) at = text.find('\n', at) + 1;
  size_t end = at;
  for (int n = 21; n <= 34; ++n) end = text.find('\n', end) + 1;
  return text.substr(at, end - at);
}

TEST(ProjectFileWriter, RefusedEvaluationWritesFailsAndNoAllowance) {
  lighting_test::fresh_project(the_project());
  // The flags are set after the reset and no evaluation is called here, so the FAILS texts below
  // must win over three stale passes.
  the_project().verdicts.int_flag_pass = the_project().verdicts.cntrl_flag_pass = the_project().verdicts.ext_flag_pass =
      1;  // left over from an earlier evaluation
  const std::string block = results_block(save_text(the_project()));
  EXPECT_NE(block.find(std::string("   Unit Lighting Power Allowance           ") + "      NA" + " W/Gross sq ft\n"),
            std::string::npos);
  EXPECT_NE(block.find(std::string("   Unit Power Density                      ") + "    0.000" + " W/Gross sq ft\n"),
            std::string::npos);
  EXPECT_NE(block.find(std::string("CONTROLS:  FAILS ") + "       " + "INTERIOR:  FAILS          " + "       " +
                       "EXTERIOR:  FAILS \n"),
            std::string::npos);
}

TEST(ProjectFileWriter, EmptySectionsAndLinesWithoutType) {
  lighting_test::fresh_project(the_project());
  line(the_project(), 1).clght = 9.0;  // a line without a type is not written
  const std::string text = save_text(the_project());
  const std::string spaces = std::string(87, '-') + "\n" + std::string(87, '-') + "\n";
  EXPECT_NE(text.find(spaces + "                     Total Designated Area       0\n"), std::string::npos);
  const std::string watts =
      "     control type                   watts\n" + std::string(52, '-') + "\n" + std::string(51, '-') + "\n";
  // Sizes are unsigned: with a shorter text the subtraction below would wrap and substr would
  // throw.
  ASSERT_GE(text.size(), watts.size());
  EXPECT_EQ(text.substr(text.size() - watts.size()), watts);
}

TEST(ProjectFileWriter, ExteriorLinesAfterABlankFirstLine) {
  lighting_test::fresh_project(the_project());
  lighting_test::set_exterior(the_project(), 2, 4, 250.0);
  Calc_All(the_project());
  EXPECT_NE(
      save_text(the_project()).find("  4   Entrance (with canopy) light traffic       250.00 sq ft      1000.00\n"),
      std::string::npos);
}

// Every expected text is ten characters wide, blanks for unknown codes included, so the columns
// after it stay aligned.
TEST(ProjectFileWriter, ControlCodeTexts) {
  struct Case {
    char code;
    const char* text;
    int16_t known;
  } cases[] = {{'M', " MANUAL   ", 1}, {'o', " OCCUPANCY", 1}, {'d', " DS ON/OFF", 1},
               {'A', " AUTOMATIC", 1}, {'0', "          ", 0}, {'X', "          ", 0}};
  for (const Case& c : cases) {
    std::string out;
    {
      // The inner scope destroys the Columns object before out is compared. Its name hides the
      // line() helper inside this block.
      con::Columns line(out);
      EXPECT_EQ(prnfile_code(c.code, line), c.known) << c.code;
    }
    EXPECT_EQ(out, c.text) << c.code;
  }
}

TEST(ProjectFileWriter, FewerControlsLineJudgesOnlyTheWrittenLines) {
  lighting_test::fresh_project(the_project());
  lighting_test::fill_space(the_project(), 1, "   1", 50, 0, 0, 1000.0, 9.0, 1, 1, 'A', 1, '0', -1);
  lighting_test::fill_space(the_project(), 2, "  A2", 0, 0, 0, 0.0, 0.0, 1, -1, '0', -1, '0', -1);  // a label only
  Calc_All(the_project());
  const std::string text = save_text(the_project());
  // The unwritten line 2 is short of controls: the verdict fails, the report's line stays blank.
  EXPECT_EQ(the_project().verdicts.cntrl_flag_pass, 0);
  EXPECT_EQ(text.find("At least one of the spaces has fewer controls than required."), std::string::npos);

  line(the_project(), 1).num_cntrl1 = 0;
  Calc_All(the_project());
  EXPECT_NE(save_text(the_project()).find("At least one of the spaces has fewer controls than required."),
            std::string::npos);
}

TEST(ProjectFileWriter, WattageBlockOnlyForAPrintedCredit) {
  lighting_test::fresh_project(the_project());
  the_project().temp_yr_flag = code_set_zan_1989;
  lighting_test::fill_space(the_project(), 1, "   1", 50, 0, 0, 100.0, 2.0, 1, 1, 'M', 1, '0', -1);
  ensure_control_watts(line(the_project(), 1)).cntrl_arr[3] = 3;  // 0.3 W prints as 0
  lighting_test::fill_space(the_project(), 2, "   2", 0, 0, 0, 100.0, 2.0, 1, 1, 'M', 1, '0', -1);
  ensure_control_watts(line(the_project(), 2)).cntrl_arr[0] = 10;  // a line without type is not written
  lighting_test::fill_space(the_project(), 3, "   3", 50, 0, 0, 100.0, 2.0, 1, 1, 'M', 1, '0', -1);
  ensure_control_watts(line(the_project(), 3)).cntrl_arr[0] = 10;
  calcnow(the_project());
  EXPECT_FALSE(has_wattage_block(line(the_project(), 1)));
  EXPECT_FALSE(has_wattage_block(line(the_project(), 2)));
  EXPECT_TRUE(has_wattage_block(line(the_project(), 3)));
}

TEST(ProjectFileWriter, FailedSaveLeavesTheOldFile) {
  build_sample_project(the_project());
  const std::string path = "KEEP.VRL";
  { std::ofstream(path, std::ios::binary) << "old project\n"; }
  con::FileError why;
  int16_t result = 0;
  {
    // The limit must end with this scope, since a later save to the same path has to succeed.
    const testing_support::FullDisk full_disk;
    result = write_a_file(the_project(), path, &why);
  }
  EXPECT_EQ(result, 1);
  EXPECT_EQ(why.code, EFBIG);
  EXPECT_EQ(read_bytes(path), "old project\n");
  // A value other than 1 tells the two outcomes apart: the failed save leaves 3, the successful
  // one sets 1.
  the_project().record_pointer = 3;
  EXPECT_EQ(write_a_file(the_project(), "no_such_folder/X.VRL", &why), 1);
  EXPECT_EQ(why.what(), "no such file");
  EXPECT_EQ(the_project().record_pointer, 3);
  EXPECT_EQ(write_a_file(the_project(), path), 0);
  EXPECT_EQ(the_project().record_pointer, 1);
  EXPECT_EQ(read_bytes(path), save_text(the_project()));
}

}  // namespace
