// Runs every golden-screen case of this binary's programs on the in-memory
// screen and compares what the user saw when the key script ran out with
// the case file. With GOLDEN_UPDATE=1 it rewrites the case files instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/golden/golden_screen.h"
#include "tests/golden/programs.h"
#include "tests/harness/files.h"
#include "tests/harness/run_keys.h"

namespace golden {

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) { return testing_support::read_bytes(path.string()); }

void write_file(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  testing_support::write_bytes(path.string(), text);
}

// Replaces the file at once, so that a case file is never seen half written
// by the other cases' tests, which run side by side.
void replace_file(const fs::path& path, const std::string& text) {
  const fs::path written = path.string() + ".new";
  testing_support::write_bytes(written.string(), text);
  fs::rename(written, path);
}

// The program a case file names, read from its "program:" line.
std::string program_named(const fs::path& path) {
  std::istringstream in(read_file(path));
  for (std::string line; std::getline(in, line);)
    if (line.rfind("program: ", 0) == 0) return line.substr(9);
  return {};
}

// The case files of the programs this binary holds, in name order.
std::vector<fs::path> cases_here() {
  std::vector<fs::path> out;
  for (const fs::directory_entry& e : fs::directory_iterator(GOLDEN_CASES))
    if (e.path().extension() == ".screen" && programs().count(program_named(e.path())) != 0) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::string ending(const testing_support::ProgramRun& run) {
  if (run.script_ended) return "waiting for a key";
  std::string text = "status " + std::to_string(run.status);
  if (run.keys_left > 0) text += ", " + std::to_string(run.keys_left) + " keys unread";
  return text;
}

bool updating() {
  const char* update = std::getenv("GOLDEN_UPDATE");
  return update != nullptr && std::string(update) == "1";
}

class GoldenScreen : public testing::TestWithParam<fs::path> {};

TEST_P(GoldenScreen, IsWhatTheUserSees) {
  const fs::path& path = GetParam();
  std::string error;
  const std::optional<Case> expected = parse(read_file(path), error);
  ASSERT_TRUE(expected) << path.string() << ": " << error;
  const auto run =
      testing_support::run_program(programs().at(expected->program), arguments(expected->options), expected->keys);
  Case actual = *expected;
  actual.seen = seen_on(run.shown, ending(run));
  if (updating()) {
    if (format(actual) != read_file(path)) {
      replace_file(path, format(actual));
      std::cout << "rewrote " << path.string() << "\n";
    }
    return;
  }
  const std::string diff = differences(expected->seen, actual.seen);
  if (diff.empty()) return;
  const fs::path actual_path = fs::path(GOLDEN_ACTUAL) / path.filename();
  write_file(actual_path, format(actual));
  ADD_FAILURE() << path.filename().string() << ": the screen differs\n"
                << diff << "the screen seen: " << actual_path.string() << "\n"
                << "  diff -u " << path.string() << " " << actual_path.string() << "\n"
                << "after a deliberate change: tests/golden/update.sh";
}

// The test's name: the case file's name, letters, digits and underscores.
std::string case_name(const testing::TestParamInfo<fs::path>& param) {
  std::string name = param.param.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenScreen, testing::ValuesIn(cases_here()), case_name);

}  // namespace

}  // namespace golden
