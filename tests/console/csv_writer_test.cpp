/*
 * Checks CSV output from the single field up to the whole row. csv_field and csv_record are
 * compared with literal text, CsvCells turns the calls that write figures into cells named by
 * their key paths, and CsvTable places such cells under a fixed list of columns.
 */
#include "console/text/csv_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace con;

namespace {

// Quoting wraps the whole field and doubles each quote inside: say "hi" becomes "say ""hi""".
// Semicolons, tabs, single quotes and UTF-8 bytes do not cause it.
TEST(CsvWriter, FieldsAreQuotedExactlyWhenTheyHoldACommaAQuoteOrALineEnd) {
  struct Case {
    std::string text;
    std::string field;
  } const cases[] = {
      {"", ""},
      {"PASSES", "PASSES"},
      {"47 Chicago IL", "47 Chicago IL"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"end\r\n", "\"end\r\n\""},
      {"semi;colon\ttab 'quote'", "semi;colon\ttab 'quote'"},
      {"B\xc3\xbcr\xc3\xb6", "B\xc3\xbcr\xc3\xb6"},
  };
  for (const Case& c : cases) EXPECT_EQ(csv_field(c.text), c.field) << c.text;
  EXPECT_EQ(csv_record({"a", "b,c", "", "d\"e"}), "a,\"b,c\",,\"d\"\"e\"\r\n");
  // A record without fields is still a line.
  EXPECT_EQ(csv_record({}), "\r\n");
}

// Figures as a program writes them for --json: nested objects name their
// columns by the path of keys, an array is one cell of JSON text however
// deep it goes, missing values are empty cells, numbers are as JSON has them.
TEST(CsvWriter, CellsAreTheValuesNamedByTheirKeysAndArraysAsJson) {
  CsvCells cells;
  cells.member("format", 1);
  cells.member("file", "A,B.VRL");
  cells.key("inputs");
  cells.begin_object();
  cells.member("gross_area", 1000.0);
  cells.key("city");
  cells.begin_object();
  cells.member("number", nullptr);
  cells.member("name", "Chicago");
  // Ends the "inputs.city." prefix; the keys that follow are under "inputs." again.
  cells.end_object();
  cells.key("types");
  cells.begin_array();
  cells.begin_object();
  cells.member("type", "C");
  cells.key("areas");
  cells.begin_array();
  cells.value(1.5);
  cells.value(nullptr);
  cells.end_array();
  cells.end_object();
  cells.end_array();
  // Not a number has no JSON form, so its cell is empty like that of a null.
  cells.member("ratio", std::numeric_limits<double>::quiet_NaN());
  cells.end_object();
  cells.member("passes", true);
  cells.member("count", 7u);
  cells.member("below", -3);
  // At the top level this column is plain "name", distinct from "inputs.city.name". The escape
  // byte and the invalid UTF-8 byte come out as visible text.
  cells.member("name", "ESC\x1b[2J\xff");
  const std::vector<CsvCells::Cell> expected = {
      {"format", "1"},
      {"file", "A,B.VRL"},
      {"inputs.gross_area", "1000.0"},
      {"inputs.city.number", ""},
      {"inputs.city.name", "Chicago"},
      {"inputs.types", R"([{"type":"C","areas":[1.5,null]}])"},
      {"inputs.ratio", ""},
      {"passes", "true"},
      {"count", "7"},
      {"below", "-3"},
      {"name", "ESC\\x1B[2J\\xFF"},
  };
  // The loop indexes both lists, so their sizes must agree first.
  ASSERT_EQ(cells.cells().size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(cells.cells()[k].column, expected[k].column) << k;
    EXPECT_EQ(cells.cells()[k].text, expected[k].text) << k;
  }
}

TEST(CsvWriter, ARowPutsEachCellInItsColumnAndLeavesTheOthersEmpty) {
  const CsvTable table({"format", "file", "results.loads", "notes", "error.reason"});
  EXPECT_EQ(table.header(), "format,file,results.loads,notes,error.reason\r\n");
  // Cells are matched by column name; "results.loads" and "error.reason" have none here and leave
  // empty fields.
  EXPECT_EQ(table.record({{"format", "1"}, {"file", "x"}, {"notes", "[]"}}), "1,x,,[],\r\n");
  EXPECT_EQ(table.record({{"file", "y"}, {"error.reason", "damaged: line 3, field \"CLP\""}}),
            ",y,,,\"damaged: line 3, field \"\"CLP\"\"\"\r\n");
}

}  // namespace
