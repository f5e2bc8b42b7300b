// The rescue file: its names, a name never taken from a file that exists in
// any letter case, and what is said of it.
#include "console/text/rescue_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "tests/harness/files.h"

namespace {

using testing_support::read_bytes;
using testing_support::write_bytes;

// The number is left out for the first name. When the result would be too long, the current name
// is cut and the suffix stays whole: with 21 characters allowed, "-RESCUE" leaves room for 14
// letters and "-RESCUE10" for 12.
TEST(RescueName, FollowsTheCurrentFileAndFitsTheTypedName) {
  const struct {
    const char* current;
    int n;
    size_t max_chars;
    const char* name;
  } cases[] = {
      {"PROJ", 1, 28, "PROJ-RESCUE"},
      {"PROJ", 2, 28, "PROJ-RESCUE2"},
      {"", 1, 28, "RESCUE"},
      {"", 12, 28, "RESCUE12"},
      {"ABCDEFGHIJKLMNOPQRSTU", 1, 21, "ABCDEFGHIJKLMN-RESCUE"},
      {"ABCDEFGHIJKLMNOPQRSTU", 10, 21, "ABCDEFGHIJKL-RESCUE10"},
  };
  for (const auto& c : cases) EXPECT_EQ(con::rescue_name(c.current, c.n, c.max_chars), c.name) << c.current << c.n;
}

// The test framework builds a new fixture for each test, so each starts with its own scratch
// folder.
class RescueFile : public testing::Test {
  testing_support::ScratchFolder folder_{"rescue_file"};
};

std::string numbered(int n) { return "R" + std::to_string(n) + ".X"; }

TEST_F(RescueFile, TakesTheFirstNameNoFileHasInAnyCase) {
  write_bytes("r1.x", "one\n");
  write_bytes("R2.X", "two\n");
  // A folder takes up a name just as a file does.
  std::filesystem::create_directory("R3.X");
  EXPECT_EQ(con::create_new_file(numbered), "R4.X");
  EXPECT_EQ(read_bytes("R4.X"), "");
  EXPECT_EQ(read_bytes("r1.x"), "one\n");
  EXPECT_EQ(read_bytes("R2.X"), "two\n");
  // R4.X now exists as well, so no name up to the limit of 4 is free.
  EXPECT_EQ(con::create_new_file(numbered, 4), std::nullopt);
}

TEST_F(RescueFile, SaysWhereTheWorkWentOrWhyNot) {
  const auto save_text = [](const std::string& path) {
    write_bytes(path, "work\n");
    return con::FileError{};
  };
  EXPECT_EQ(con::keep_in_new_file(numbered, save_text), "The unsaved project was saved as R1.X.");
  EXPECT_EQ(read_bytes("R1.X"), "work\n");

  const auto fail = [](const std::string&) { return con::FileError{ENOSPC}; };
  EXPECT_EQ(con::keep_in_new_file(numbered, fail),
            "The unsaved project could not be saved as R2.X: no space left on the disk.");
  // The file is created before the save is tried, so a failed save has to remove it again.
  EXPECT_FALSE(std::filesystem::exists("R2.X"));

  // This name function ignores its number and keeps offering the taken R1.X, so the search has to
  // give up by itself.
  EXPECT_EQ(con::keep_in_new_file([](int) { return std::string("R1.X"); }, save_text),
            "The unsaved project could not be saved: no new file could be made.");
}

}  // namespace
