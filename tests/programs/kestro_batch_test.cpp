#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/text/cli.h"
#include "envelope/app/batch.h"
#include "envelope/engine/model.h"
#include "envelope/file/project_file.h"
#include "tests/harness/unreadable_files.h"

namespace {

std::string data_file(const char* name) { return std::string(std::getenv("TESTDATA")) + "/" + name; }

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string without_cr(std::string text) {
  std::erase(text, '\r');
  return text;
}

struct BatchRun {
  int status;
  std::string out;
  std::string err;
};

BatchRun run_batch(const std::vector<std::string>& files) {
  envelope::orveca_edition = 0;
  envelope::init_project();
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = con::run_reports(files, envelope::report_file, "kestro");
  return {status, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(KestroBatch, ExitStatusByVerdictAndReadability) {
  { std::ofstream("NOTES.KST") << "just some notes\n"; }
  struct Case {
    std::vector<std::string> files;
    int status;
    const char* stderr_has;
  };
  const Case cases[] = {
      {{data_file("PASSES.KST")}, 0, ""},
      {{data_file("FAILS.KST")}, 1, ""},
      {{data_file("PASSES.KST"), data_file("FAILS.KST")}, 1, ""},
      {{data_file("PASSES.KST"), "MISSING.KST"}, 2, "MISSING.KST: cannot be read: no such file"},
      {{"NOTES.KST", data_file("FAILS.KST")}, 2, "NOTES.KST: is not an envelope project file"},
  };
  for (const Case& c : cases) {
    const BatchRun run = run_batch(c.files);
    EXPECT_EQ(run.status, c.status) << c.files[0];
    EXPECT_NE(run.err.find(c.stderr_has), std::string::npos) << run.err;
  }
}

TEST(KestroBatch, PrintsWhatSaveWritesWithLfLineEnds) {
  const BatchRun run = run_batch({data_file("FAILS.KST")});
  ASSERT_EQ(run.status, 1);
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
  EXPECT_NE(run.out.find("FAILS OTHER ENVELOPE REQUIREMENTS"), std::string::npos);

  ASSERT_EQ(envelope::load_project_file(data_file("FAILS.KST")), envelope::load_ok);
  ASSERT_EQ(envelope::save_project_file("SAVED.KST"), 0);
  EXPECT_EQ(without_cr(slurp("SAVED.KST")), run.out);
}

TEST(KestroBatch, ReportsOneAfterAnother) {
  const BatchRun one = run_batch({data_file("PASSES.KST")});
  const BatchRun two = run_batch({data_file("PASSES.KST"), data_file("PASSES.KST")});
  EXPECT_EQ(two.out, one.out + one.out);
}

TEST(KestroBatch, AnUnreadableFileSaysWhy) {
  for (const testing_support::UnreadableFile& file : testing_support::unreadable_files("KST")) {
    const BatchRun run = run_batch({file.path});
    EXPECT_EQ(run.status, 2) << file.path;
    EXPECT_EQ(run.out, "") << file.path;
    EXPECT_EQ(run.err, "kestro: " + file.path + ": cannot be read: " + file.reason + "\n");
  }
}

}  // namespace
