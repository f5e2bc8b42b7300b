// The project-file listing: which files a folder lists, in what order, and
// where a page puts them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "console/screen/cp437.h"
#include "console/text/dirlist.h"
#include "console/text/find_file.h"
#include "console/widgets/filelist.h"
#include "console/widgets/fileprompt.h"
#include "tests/harness/in_locale.h"
#include "tests/harness/run_keys.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the file is written and closed before the statement ends, ready
// for the listing that follows.
void touch(const std::string& path) { std::ofstream(path) << "x"; }

TEST(ProjectNames, RegularFilesOfTheExtensionInAnyCaseSortedByName) {
  fs::remove_all("d");
  // A folder whose own name carries the extension must stay out of the list, as must the dot
  // files, the bare name vrl and b.vrl.bak.
  fs::create_directories("d/DIR.VRL");
  for (const char* name : {"d/zeta.vrl", "d/Beta.VRL", "d/alpha.Vrl", "d/ALPHA.VRL", "d/my.plan.vrl", "d/.hidden.vrl",
                           "d/.saveAB12cd", "d/other.kst", "d/vrl", "d/b.vrl.bak"})
    touch(name);
  // The link target is relative to d, so link.vrl leads to d/zeta.vrl and is listed, while the
  // dangling link leads to no file and is left out.
  fs::create_symlink("zeta.vrl", "d/link.vrl");
  fs::create_symlink("missing.vrl", "d/dangling.vrl");
  // Case is ignored both in matching the extension and in sorting: Beta follows alpha, and ALPHA
  // comes before alpha when the letters are otherwise equal.
  EXPECT_EQ(con::project_names("d", "vrl"),
            (std::vector<std::string>{"ALPHA", "alpha", "Beta", "link", "my.plan", "zeta"}));
  EXPECT_EQ(con::project_names("d", "KST"), (std::vector<std::string>{"other"}));
  EXPECT_TRUE(con::project_names("no_such_folder", "vrl").empty());
  fs::remove_all("d");
}

// What a save ended half-way can leave, beside its project or alone, is no
// project: neither listing shows it, and no typed name finds it.
TEST(ProjectNames, AStraySaveIsNeverListed) {
  fs::remove_all("d");
  fs::create_directories("d");
  for (const char* name : {"d/PROJ.KST", "d/PROJ.KST.unfinished-save", "d/NEW.VRL.unfinished-save"}) touch(name);
  EXPECT_EQ(con::project_names("d", "KST"), (std::vector<std::string>{"PROJ"}));
  EXPECT_TRUE(con::project_names("d", "VRL").empty());
  EXPECT_FALSE(con::find_ignoring_case("d/new.vrl").has_value());
  fs::remove_all("d");
}

// The envelope's layout: 20 names in column 1 and the title on every page.
const con::ListingLayout envelope_like{"Title", 20, true};

TEST(ListNames, PagesOfTheLayoutWithTheTitleWhereAsked) {
  std::vector<std::string> names;
  for (int n = 1; n <= 101; ++n) names.push_back("N" + std::to_string(n));
  // A page holds 5 columns of 20 names, so this 101st name is the first on page two. It is cut to
  // 14 characters with ~ as the last, which leaves column 15 blank.
  names.back() = "A_NAME_LONGER_THAN_FOURTEEN";
  const auto first = testing_support::run_with_keys("", [&] { con::list_names(envelope_like, names); });
  EXPECT_EQ(first.shown.text_at(21, 1, 3), "N20");
  EXPECT_EQ(first.shown.text_at(2, 15, 3), "N21");
  EXPECT_EQ(first.shown.text_at(21, 60, 4), "N100");
  const auto second = testing_support::run_with_keys("xC", [&] { con::list_names(envelope_like, names); });
  EXPECT_EQ(second.screen.text_at(1, 1, 5), "Title");
  EXPECT_EQ(second.screen.text_at(2, 1, 15), "A_NAME_LONGER~ ");
  // P, p and Esc end the listing on the page shown; other keys ask again.
  for (const char* keys : {"P", "p", "<Esc>", "x<F1>p"}) {
    const auto ended = testing_support::run_with_keys(keys, [&] { con::list_names(envelope_like, names); });
    EXPECT_FALSE(ended.script_ended) << keys;
    EXPECT_EQ(ended.keys_left, 0u) << keys;
    EXPECT_EQ(ended.screen.text_at(2, 1, 3), "N1 ") << keys;
  }
}

// File names are bytes of the locale's encoding: in a UTF-8 locale the
// listing shows their characters, cut by characters, and a mark where the
// screen has no glyph; elsewhere it shows the bytes as they are.
TEST(ListNames, NamesShownByTheLocalesEncoding) {
  struct Case {
    const char* locale;
    std::string name;
    std::string shown;  // as the screen's glyphs in UTF-8
  };
  const Case cases[] = {
      {"C.UTF-8", "B\xC3\xBCro", "Büro"},
      {"C.UTF-8",
       "Stra\xC3\x9F"
       "e \xC2\xA3",
       "Straße £"},
      {"C.UTF-8", "\xE6\x97\xA5\xE6\x9C\xAC", "??"},
      {"C.UTF-8", "B\xFCro", "B?ro"},  // no UTF-8: Latin-1 bytes
      {"C.UTF-8",
       "\xC3\x9C"
       "berraschungsei1",
       "Überraschungs~"},
      {"C", "B\xC3\xBCro", "B├╝ro"},
      {"C", "B\xFCro", "Bⁿro"},
  };
  for (const Case& c : cases) {
    const testing_support::InLocale locale(c.locale);
    const auto run = testing_support::run_with_keys("", [&] { con::list_names(envelope_like, {c.name}); });
    EXPECT_EQ(run.screen.text_at(2, 1, 15),
              c.shown + std::string(static_cast<size_t>(15 - testing_support::cells_of(c.shown)), ' '))
        << c.locale << " " << c.shown;
  }
}

// A name typed as the listing shows it stands for the file of that name.
TEST(ListNames, ANameTypedAsShownFindsItsFile) {
  const testing_support::InLocale utf8("C.UTF-8");
  fs::remove_all("d");
  fs::create_directories("d");
  touch("d/B\xC3\xBCro.vrl");
  const std::vector<std::string> names = con::project_names("d", "VRL");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(con::file_name_for_screen(names[0]), "B\x81ro");
  const std::string typed = "d/B\x81RO.VRL";  // upper-cased as the programs do
  EXPECT_EQ(con::find_ignoring_case(con::file_name_of_screen_text(typed)), "d/B\xC3\xBCro.vrl");
  const testing_support::InLocale plain("C");
  EXPECT_EQ(con::file_name_of_screen_text(typed), typed);
  fs::remove_all("d");
}

TEST(IsBlank, EmptyOrOnlyWhiteSpace) {
  EXPECT_TRUE(con::is_blank(""));
  EXPECT_TRUE(con::is_blank(" \t\n\v\f\r"));
  EXPECT_FALSE(con::is_blank("  a "));
  EXPECT_FALSE(con::is_blank("\x01"));
}

}  // namespace

namespace {

TEST(ListedNameAt, AClickOnANameGivesItWholeAndNothingElse) {
  const con::ListingLayout layout{"Files:", 20, false};
  const con::Screen grid = testing_support::run_with_keys("", [&] {
                             con::list_names(layout, {"SHORT", "A-NAME-FAR-TOO-LONG", "THIRD"});
                           }).screen;
  struct Case {
    int row, col;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {2, 1, "SHORT"},       {2, 14, "SHORT"}, {4, 3, "THIRD"}, {3, 5, std::nullopt},  // cut short with "~"
      {5, 1, std::nullopt},                                                            // no name there
      {1, 2, std::nullopt},                                                            // the title
      {2, 15, std::nullopt},                                                           // the next column, empty
  };
  for (const Case& c : cases)
    EXPECT_EQ(con::listed_name_at(layout, grid, c.row, c.col), c.name) << c.row << "," << c.col;
}

}  // namespace
