// The code-list files of the options -8 and -9.
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <iterator>
#include <string>

#include "lighting/file/code_lists.h"

namespace {

using namespace lighting;

// Checks the two code lists byte for byte. The helpers rebuild headings and entries at fixed
// widths, and the tests hold them against the start, middle and end of what code_list_text
// returns. The dump test then uses that same text as the yardstick for the files on disk. A text
// already as wide as its column passes through pad uncut.
std::string pad(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// With a three-character code and a name of at most 45, the density starts at offset 6 + 3 + 11 +
// 45 + 1 = 66, the column the year comparison relies on.
std::string entry(const char* code, const std::string& name, const char* upd) {
  return std::string("      ") + code + "           " + pad(name, 45) + " " + upd + "\n";
}

// A file that cannot be opened reads as an empty string, so a missing dump shows as a failed
// comparison.
std::string read_file(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CodeList, HeadingAndFirstCategoryBytes) {
  const std::string text = code_list_text(8);
  const std::string expected = "Space Type Code            Description                            UPD CODE\n\n\n" +
                               std::string(74, '-') + "\n" + pad("Auditorium", 45) + "\n" +
                               entry("  1", "Auditorium", "  1.60") +
                               entry("  2", "Auditorium (Multi-functional)", "  2.40") + pad("Corridor", 45) + "\n";
  EXPECT_EQ(text.substr(0, expected.size()), expected);
}

TEST(CodeList, OfficeTitleBytesAndLastEntry) {
  const std::string text = code_list_text(9);
  // This title takes 56 bytes, more than the 45 of its column, so it is expected whole and without
  // padding.
  const std::string office = pad("Offices (Partition 3.5-4.5ft Below Ceil., Area \xF2 900ft\xFD)", 45) + "\n" +
                             entry(" 30", "Reading, Typing & Filing", "  1.50");
  EXPECT_NE(text.find(office), std::string::npos);
  const std::string tail =
      pad("Table Tennis", 45) + "\n" + entry("134", "Club", "  1.00") + entry("135", "Tournament", "  1.60");
  // Without this guard a shorter text would make the subtraction below wrap around.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(CodeList, BothYearsDifferOnlyInTheDensityColumn) {
  const std::string a = code_list_text(8);
  const std::string b = code_list_text(9);
  // Equal lengths are needed before the loop may index both texts with one offset.
  ASSERT_EQ(a.size(), b.size());
  size_t line_start = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == '\n') line_start = i + 1;
    if (a[i] != b[i]) {
      EXPECT_GE(i - line_start, 66u) << "offset " << i;
    }
  }
  EXPECT_EQ(a.substr(a.size() - 5), "1.60\n");
}

TEST(CodeList, DumpWritesBothFilesIntoTheCurrentFolder) {
  EXPECT_TRUE(dump_codes(8).ok());
  EXPECT_TRUE(dump_codes(9).ok());
  EXPECT_EQ(read_file("SPCODE89.FIL"), code_list_text(8));
  EXPECT_EQ(read_file("SPCODE93.FIL"), code_list_text(9));
  EXPECT_STREQ(code_list_name(0), "SPCODE89.FIL");
}

TEST(CodeList, AFailedWriteSaysWhy) {
  std::filesystem::create_directories("SPCODE93.FIL");  // a folder where the file should go
  EXPECT_EQ(dump_codes(9).what(), "is a directory");
  std::filesystem::remove("SPCODE93.FIL");
}

}  // namespace
