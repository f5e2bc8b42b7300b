#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "envelope/app/batch.h"
#include "envelope/engine/model.h"
#include "envelope/file/project_file.h"
#include "tests/harness/batch_reports.h"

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

using testing_support::BatchRun;

BatchRun run_batch(const std::vector<std::string>& files) {
  envelope::orveca_edition = 0;
  envelope::init_project();
  return testing_support::capture_reports(files, envelope::report_file, "kestro");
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
  testing_support::expect_unreadable_files_say_why("kestro", "KST", run_batch);
}

}  // namespace
