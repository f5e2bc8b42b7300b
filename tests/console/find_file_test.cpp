/*
 * Checks a lookup that takes a path and gives back the name of a regular file on disk, tolerating
 * a difference in case. The test builds a small folder of files and subfolders, then runs a table
 * of paths against it. An exact name wins; otherwise there must be a single candidate.
 */
#include "console/text/find_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

void touch(const std::string& path) { std::ofstream(path) << "x"; }

TEST(FindIgnoringCase, TheExactNameElseTheOneRegularFileDifferingInCase) {
  fs::create_directories("f/sub");
  touch("f/lower.vrl");
  touch("f/BOTH.VRL");
  touch("f/both.vrl");
  touch("f/Twin.Kst");
  touch("f/tWIN.kST");
  fs::create_directories("f/Folder.KST");
  // Here the exact name belongs to a folder, so it does not win and the search goes on to
  // dironly.kst.
  fs::create_directories("f/DIRONLY.KST");
  touch("f/dironly.kst");
  struct Case {
    const char* path;
    std::optional<std::string> found;
  };
  const Case cases[] = {
      {"f/LOWER.VRL", "f/lower.vrl"},     {"f/lower.vrl", "f/lower.vrl"},
      {"f/BOTH.VRL", "f/BOTH.VRL"},                                        // the exact name first
      {"f/TWIN.KST", std::nullopt},                                        // two candidates: no guess
      {"f/NONE.VRL", std::nullopt},       {"f/FOLDER.KST", std::nullopt},  // folders are no files
      {"f/DIRONLY.KST", "f/dironly.kst"}, {"f/none/X.VRL", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(con::find_ignoring_case(c.path), c.found) << c.path;
  touch("plain.vrl");
  EXPECT_EQ(con::find_ignoring_case("PLAIN.VRL"), "plain.vrl");  // no folder given, none added
  fs::remove_all("f");
}

}  // namespace
