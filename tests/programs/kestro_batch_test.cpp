#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "envelope/app/batch.h"
#include "envelope/engine/model.h"
#include "envelope/file/project_file.h"
#include "tests/harness/batch_reports.h"
#include "tests/harness/files.h"

namespace {

std::string data_file(const char* name) { return std::string(std::getenv("TESTDATA")) + "/" + name; }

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
  EXPECT_EQ(without_cr(testing_support::read_bytes("SAVED.KST")), run.out);
}

TEST(KestroBatch, ReportsOneAfterAnother) {
  const BatchRun one = run_batch({data_file("PASSES.KST")});
  const BatchRun two = run_batch({data_file("PASSES.KST"), data_file("PASSES.KST")});
  EXPECT_EQ(two.out, one.out + one.out);
}

// PASSES.KST with `from` replaced by `to`, saved as `name`.
void write_changed(const char* name, const std::string& from, const std::string& to) {
  std::string text = testing_support::read_bytes(data_file("PASSES.KST"));
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  std::ofstream(name, std::ios::binary) << text;
}

TEST(KestroBatch, ACutFileIsRefusedWithThePartItLacks) {
  const std::string text = testing_support::read_bytes(data_file("PASSES.KST"));
  struct Case {
    const char* cut_before;
    const char* missing;
  } const cases[] = {
      {"MAXIMUM ALLOWABLE Uo", "the Uo block"},
      {"MINIMUM ALLOWABLE R-VALUE", "the R-VALUE block"},
      {"   Depth or Width", "the verdict of the other envelope requirements"},
      {"  *********\n", "the verdict of the other envelope requirements"},  // inside the last line
  };
  for (const Case& c : cases) {
    const size_t cut = text.rfind(c.cut_before);
    ASSERT_NE(cut, std::string::npos) << c.cut_before;
    std::ofstream("CUT.KST", std::ios::binary) << text.substr(0, cut);
    const BatchRun run = run_batch({"CUT.KST"});
    EXPECT_EQ(run.status, 2) << c.cut_before;
    EXPECT_EQ(run.out, "") << c.cut_before;
    EXPECT_EQ(run.err, std::string("kestro: CUT.KST: incomplete: ") + c.missing + " is missing\n");
  }
}

TEST(KestroBatch, AValueThatIsNoNumberFailsAsOutOfRange) {
  struct Case {
    const char* from;
    std::string to;
  } const cases[] = {
      {"|   0.05 ", "|   O.05 "},
      {"|   0.05 ", std::string("|   0.\0005 ", 9)},
      {"1200    800", "1200    8O0"},
  };
  for (const Case& c : cases) {
    write_changed("DAMAGED.KST", c.from, c.to);
    const BatchRun run = run_batch({"DAMAGED.KST"});
    EXPECT_EQ(run.status, 1) << c.to;
    EXPECT_NE(run.out.find("FAILS: VALUES OUT OF RANGE"), std::string::npos) << c.to;
  }
}

TEST(KestroBatch, AFailedWriteToStandardOutputIsAFailure) {
  for (const char* out : {"/dev/full", ""}) {
    const BatchRun run = testing_support::reports_into(out, {data_file("PASSES.KST")}, envelope::report_file, "kestro");
    EXPECT_EQ(run.status, 2) << out;
    EXPECT_EQ(run.err.rfind("kestro: write error: ", 0), 0u) << run.err;
  }
}

TEST(KestroBatch, AnUnreadableFileSaysWhy) {
  testing_support::expect_unreadable_files_say_why("kestro", "KST", run_batch);
}

}  // namespace
