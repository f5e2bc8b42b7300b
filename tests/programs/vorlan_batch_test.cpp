/*
 * Writes lighting projects to disk and runs the batch reporter over them, checking exit status,
 * standard output and standard error in the report, summary, JSON and CSV modes, and the
 * certificates of the PDF mode. Most files come from save_office, which fills the shared
 * the_project(), calculates it and writes it out; the tests then damage, cut or rename copies of
 * that text. The run_ helpers differ in the mode and options they hand to the harness around
 * report_file. the_project() keeps whatever was put there last, so a test that changes it directly
 * depends on the save before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "console/text/json_writer.h"
#include "console/text/textfile.h"
#include "lighting/app/batch.h"
#include "lighting/app/batch_figures.h"
#include "lighting/engine/control_codes.h"
#include "lighting/engine/line_calculations.h"
#include "lighting/engine/project.h"
#include "lighting/engine/project_reset.h"
#include "lighting/file/project_writer.h"
#include "tests/harness/batch_reports.h"
#include "tests/harness/files.h"
#include "tests/lighting/sample_project.h"
#include "tests/lighting/test_support.h"

using namespace lighting;
using lighting_test::the_project;

namespace {

// One office of 1,000 ft2 with enough control points, in a 1,000 ft2 office
// building lit well below its allowance; `clp` is the design wattage.
void save_office(const char* path, double clp) {
  // The project is shared by the tests, so whatever an earlier one left there has to go first.
  clear_project(the_project());
  space_record& r = the_project().data_record[0];
  r.space = 50;
  r.area = 1000.0;
  r.clght = 9.0;
  r.tasks = 1;
  r.code1 = 'A';
  r.credit1 = set_credit('A');
  r.num_cntrl1 = 2;
  the_project().building_type[1] = 3;
  the_project().gross_area[1] = 1000.0;
  // The wattage is set directly instead of being entered as fixtures: 1000 W passes below and
  // 90000 W fails.
  the_project().design_sum1 = clp;
  // Must come before the write, so that the file holds results belonging to the figures just set.
  Calc_All(the_project());
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_EQ(write_a_file(the_project(), path), 0);
}

using testing_support::BatchRun;

BatchRun run_batch(const std::vector<std::string>& files) {
  return testing_support::capture_reports(files, report_file, "vorlan");
}

TEST(VorlanBatch, ExitStatusByVerdictAndReadability) {
  save_office("PASSES.VRL", 1000.0);
  save_office("FAILS.VRL", 90000.0);
  { std::ofstream("NOTES.VRL") << "some notes\n"; }
  struct Case {
    std::vector<std::string> files;
    int status;
    const char* stderr_has;
  };
  // The worst file decides the status, whatever its place in the list: 2 for one that cannot be
  // reported outweighs 1 for a failing one, which outweighs 0.
  const Case cases[] = {
      {{"PASSES.VRL"}, 0, ""},
      {{"FAILS.VRL"}, 1, ""},
      {{"PASSES.VRL", "FAILS.VRL", "PASSES.VRL"}, 1, ""},
      {{"MISSING.VRL", "PASSES.VRL"}, 2, "MISSING.VRL: cannot be read: no such file"},
      {{"FAILS.VRL", "NOTES.VRL"}, 2, "NOTES.VRL: is not a lighting project file"},
  };
  for (const Case& c : cases) {
    const BatchRun run = run_batch(c.files);
    EXPECT_EQ(run.status, c.status) << c.files[0];
    // An empty stderr_has is found in any text, so those rows check the status alone.
    EXPECT_NE(run.err.find(c.stderr_has), std::string::npos) << run.err;
  }
}

TEST(VorlanBatch, PrintsExactlyWhatSaveWrote) {
  save_office("PASSES.VRL", 1000.0);
  // Naming the file twice also shows that nothing is printed between reports and that the second
  // is not affected by the first.
  const BatchRun run = run_batch({"PASSES.VRL", "PASSES.VRL"});
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.out, testing_support::read_bytes("PASSES.VRL") + testing_support::read_bytes("PASSES.VRL"));
}

TEST(VorlanBatch, IncompleteAndDamagedFilesAreRefusedWithTheReason) {
  save_office("PASSES.VRL", 1000.0);
  const std::string text = testing_support::read_bytes("PASSES.VRL");
  std::string damaged = text;
  // The 4 characters "1000" become "95OO" with two letters O. The length stays the same, so the
  // rest of the line keeps its columns and only the number itself is wrong.
  damaged.replace(damaged.find("1000 W   -"), 4, "95OO");
  { std::ofstream("DAMAGED.VRL") << damaged; }
  { std::ofstream("CUT.VRL") << text.substr(0, text.find("EXTERIOR LIGHTING DATA")); }
  // CUT.VRL ends right before the EXTERIOR LIGHTING DATA heading, and the message names that
  // section as the one whose end is missing.
  struct Case {
    const char* file;
    const char* err;
  } const cases[] = {
      {"DAMAGED.VRL", "vorlan: DAMAGED.VRL: damaged: line 17, field CLP is not a number\n"},
      {"CUT.VRL", "vorlan: CUT.VRL: incomplete: the end of the EXTERIOR LIGHTING DATA section is missing\n"},
  };
  for (const Case& c : cases) {
    const BatchRun run = run_batch({c.file});
    EXPECT_EQ(run.status, 2) << c.file;
    // Nothing of a refused file may reach standard output, not even the part before the damage.
    EXPECT_EQ(run.out, "") << c.file;
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(VorlanBatch, ALargerFileThanAnyProjectIsRefusedUnread) {
  { std::ofstream("HUGE.VRL") << "x"; }
  // One byte over the limit. The content is no project either, yet the reason given is the size,
  // so the size is judged first.
  std::filesystem::resize_file("HUGE.VRL", con::project_file_limit + 1);
  const BatchRun run = run_batch({"HUGE.VRL"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "vorlan: HUGE.VRL: cannot be read: larger than any project file can be (over 4 MiB)\n");
  std::filesystem::remove("HUGE.VRL");
}

TEST(VorlanBatch, NamesAreFoundWhateverTheirCaseAndPrintedWithoutControls) {
  save_office("Mixed.vrl", 1000.0);
  const BatchRun found = run_batch({"MIXED.VRL"});
  EXPECT_EQ(found.status, 0);
  EXPECT_EQ(found.out, testing_support::read_bytes("Mixed.vrl"));
  // Neither file exists, so both names come back in an error message. The bytes C2 9B are the
  // UTF-8 form of the control character U+009B and are escaped one by one, while C3 A9, a
  // printable é, passes unchanged.
  const BatchRun hostile = run_batch({"EVIL\x1b]0;owned\x07\xc2\x9b.VRL", "caf\xc3\xa9.VRL"});
  EXPECT_EQ(hostile.err,
            "vorlan: EVIL\\x1B]0;owned\\x07\\xC2\\x9B.VRL: cannot be read: no such file\n"
            "vorlan: caf\xc3\xa9.VRL: cannot be read: no such file\n");
}

TEST(VorlanBatch, AFailedWriteToStandardOutputIsAFailure) {
  save_office("PASSES.VRL", 1000.0);
  // On Linux each write to /dev/full fails for lack of space. The project itself passes, so status
  // 2 can only come from the output.
  for (const char* out : {"/dev/full", ""}) {
    const BatchRun run = testing_support::reports_into(out, {"PASSES.VRL"}, report_file, "vorlan");
    EXPECT_EQ(run.status, 2) << out;
    // Only the beginning is compared; what follows the prefix depends on the error.
    EXPECT_EQ(run.err.rfind("vorlan: write error: ", 0), 0u) << run.err;
  }
}

TEST(VorlanBatch, AnUnreadableFileSaysWhy) {
  testing_support::expect_unreadable_files_say_why("vorlan", "VRL", run_batch);
}

}  // namespace

namespace {

BatchRun run_batch_in(con::BatchMode mode, const std::vector<std::string>& files) {
  return testing_support::capture_reports(files, report_file, "vorlan", {mode, summary_titles()});
}

TEST(VorlanBatch, SummaryHasOneAlignedLinePerFileAndATotal) {
  save_office("PASSES.VRL", 1000.0);
  save_office("FAILS.VRL", 90000.0);
  // The unreadable file stands in the middle to show that the files after it are still reported
  // and that its long reason does not disturb their columns.
  const BatchRun got = run_batch_in(con::BatchMode::summary, {"PASSES.VRL", "MISSING.VRL", "FAILS.VRL"});
  // Both names fill 8 characters, so one expected table serves both editions.
  const std::string code_set = orveca ? "ORVECA  " : "ZAN 1989";  // as a fresh project of this edition
  EXPECT_EQ(got.status, 2);
  // In this mode the reason for MISSING.VRL stands in its row and not on standard error.
  EXPECT_EQ(got.err, "");
  EXPECT_EQ(got.out,
            "FILE         CODE SET  GROSS AREA  PRESCRIPTIVE  SYSTEM PERF.  CONTROLS  EXTERIOR  VERDICT\n"
            "PASSES.VRL   " +
                code_set +
                "  1000        PASSES        FAILS         PASSES    PASSES    PASSES\n"
                "MISSING.VRL  cannot be read: no such file                                          ERROR\n"
                "FAILS.VRL    " +
                code_set +
                "  1000        FAILS         FAILS         PASSES    PASSES    FAILS\n"
                "3 files: 1 pass, 1 fail, 1 cannot be reported                                      ERROR\n");
}

TEST(VorlanBatch, JsonGivesFiguresVerdictsAndAnErrorObject) {
  save_office("PASSES.VRL", 1000.0);
  save_office("FAILS.VRL", 90000.0);
  { std::ofstream("NOTES.VRL") << "some notes\n"; }
  // the_project() still holds the 90000 W office of FAILS.VRL; CAFE.VRL is that office with a
  // description. Byte 82 is é in code page 437 and has to come out of the JSON as Unicode.
  std::snprintf(the_project().building_descrip, sizeof the_project().building_descrip, "Caf\x82 (code page 437)");
  ASSERT_EQ(write_a_file(the_project(), "CAFE.VRL"), 0);
  const BatchRun got = run_batch_in(con::BatchMode::json, {"PASSES.VRL", "FAILS.VRL", "NOTES.VRL", "CAFE.VRL"});
  EXPECT_EQ(got.status, 2);
  const std::vector<rapidjson::Document> objects = testing_support::json_lines(got.out);
  ASSERT_EQ(objects.size(), 4u);
  const rapidjson::Value& passes = objects[0];
  EXPECT_STREQ(passes["file"].GetString(), "PASSES.VRL");
  EXPECT_STREQ(passes["status"].GetString(), "passes");
  EXPECT_STREQ(passes["edition"].GetString(), orveca ? "ORVECA" : "ZAN");
  EXPECT_EQ(passes["inputs"]["gross_area"].GetDouble(), 1000.0);
  EXPECT_EQ(passes["inputs"]["interior_design_watts"].GetDouble(), 1000.0);
  // Building type 3, as save_office stores it, is written as the letter C.
  EXPECT_STREQ(passes["inputs"]["building_types"][0]["type"].GetString(), "C");
  EXPECT_EQ(passes["inputs"]["space_lines"].GetInt(), 1);
  EXPECT_EQ(passes["results"]["designated_area"].GetDouble(), 1000.0);
  EXPECT_GT(passes["results"]["prescriptive"]["interior_allowance_watts"].GetDouble(), 1000.0);
  // System performance fails here and the file still passes: the prescriptive verdict carries the
  // interior, and controls and exterior pass as well.
  EXPECT_EQ(testing_support::json_text(passes["verdicts"]),
            R"({"prescriptive":"passes","system_performance":"fails","interior":"PASSES PC",)"
            R"("controls":"passes","exterior":"passes"})");
  EXPECT_EQ(testing_support::json_text(passes["messages"]), "[]");
  EXPECT_STREQ(objects[1]["status"].GetString(), "fails");
  EXPECT_STREQ(objects[1]["verdicts"]["interior"].GetString(), "FAILS");
  // An error object has no inputs, results or verdicts, so a reader must look at the status before
  // reaching for them.
  EXPECT_EQ(testing_support::json_text(objects[2]),
            R"({"format":1,"file":"NOTES.VRL","status":"error","program":"vorlan",)"
            R"("error":{"reason":"is not a lighting project file"}})");
  EXPECT_STREQ(objects[3]["inputs"]["building"].GetString(), "Caf\u00e9 (code page 437)");
}

// What report_file gives for one file in one mode, the JSON figures written
// on the calling thread right after it returns, as a batch worker does.
std::string reported(const std::string& path, con::BatchMode mode) {
  const con::FileReport report = report_file(path, mode);
  std::string figures;
  // Not every report brings figures, and calling an empty function object would throw.
  if (report.figures) {
    con::JsonWriter json(figures);
    json.begin_object();
    report.figures(json);
    json.end_object();
  }
  std::string summary;
  // The bar keeps the column limits visible: "ab", "c" and "a", "bc" would otherwise join to the
  // same text.
  for (const std::string& column : report.summary) summary += column + "|";
  return std::to_string(static_cast<int>(report.outcome)) + "\n" + report.text + summary + figures;
}

// Files reported on several threads at once give what each gives alone: the
// batch keeps no state between files, and the JSON figures own the project
// they are written from.
TEST(VorlanBatch, FilesReportedOnThreadsAtOnceGiveWhatEachGivesAlone) {
  save_office("PASSES.VRL", 1000.0);
  save_office("FAILS.VRL", 90000.0);
  lighting_test::build_sample_project(the_project());
  ASSERT_EQ(write_a_file(the_project(), "SAMPLE.VRL"), 0);
  const std::vector<std::string> files = {"PASSES.VRL", "FAILS.VRL", "SAMPLE.VRL"};
  for (con::BatchMode mode : {con::BatchMode::report, con::BatchMode::summary, con::BatchMode::json}) {
    // The expected texts are made on this thread before any worker starts.
    std::vector<std::string> alone;
    for (const std::string& file : files) alone.push_back(reported(file, mode));
    // Sized before the threads start and not resized while they run. Each worker appends only to
    // its own element, so no lock is needed.
    std::vector<std::vector<std::string>> together(files.size());
    {
      // The jthreads join when this block closes, so the comparison below reads finished results.
      std::vector<std::jthread> workers;
      for (size_t n = 0; n < files.size(); ++n)
        workers.emplace_back([&, n] {
          for (int round = 0; round < 20; ++round) together[n].push_back(reported(files[n], mode));
        });
    }
    for (size_t n = 0; n < files.size(); ++n)
      for (const std::string& got : together[n]) EXPECT_EQ(got, alone[n]) << files[n];
  }
}

}  // namespace

namespace {

// `input` is the path of the file fed to standard input, not its text.
BatchRun run_batch_reading(const std::string& input, con::BatchMode mode, const std::vector<std::string>& files) {
  return testing_support::capture_reports_reading(input, files, report_file, "vorlan",
                                                  {mode, summary_titles(), 1, write_blank_figures});
}

// Passes the same options as run_batch_reading, so that CSV from a file and from standard input
// can be compared.
BatchRun run_csv(const std::vector<std::string>& files) {
  return testing_support::capture_reports(files, report_file, "vorlan",
                                          {con::BatchMode::csv, summary_titles(), 1, write_blank_figures});
}

// Every row of --csv holds what the --json object of its file holds, each
// value in the column its members' names make, and the header names every
// column a file that reports has.
TEST(VorlanBatch, CsvRowsHoldTheJsonFiguresInTheColumnsOfTheirNames) {
  save_office("PASSES.VRL", 1000.0);
  save_office("FAILS.VRL", 90000.0);
  { std::ofstream("NOTES.VRL") << "some notes\n"; }
  // Record 0 is the header, so file n is in record n + 1: NOTES.VRL in 2 and MISSING.VRL in 4.
  // Errors stand both between and after good files to show that each row keeps its place.
  const std::vector<std::string> files = {"PASSES.VRL", "NOTES.VRL", "FAILS.VRL", "MISSING.VRL"};
  const BatchRun json = run_batch_in(con::BatchMode::json, files);
  const BatchRun csv = run_csv(files);
  EXPECT_EQ(csv.status, json.status);
  EXPECT_EQ(csv.err, json.err);
  const std::vector<std::vector<std::string>> records = testing_support::expect_csv_holds_json(csv.out, json.out);
  ASSERT_EQ(records.size(), files.size() + 1);
  // The last column holds the reason for an error, the third the status.
  EXPECT_EQ(records[2].back(), "is not a lighting project file");
  EXPECT_EQ(records[4][2], "error");
}

// "-" reads one project from standard input, in every mode, and is named
// "-"; what it reads is judged as a file would be.
TEST(VorlanBatch, StandardInputIsTheFileNamedDash) {
  save_office("PASSES.VRL", 1000.0);
  const std::string text = testing_support::read_bytes("PASSES.VRL");
  for (con::BatchMode mode : {con::BatchMode::report, con::BatchMode::json, con::BatchMode::csv}) {
    const BatchRun file = mode == con::BatchMode::csv ? run_csv({"PASSES.VRL"}) : run_batch_in(mode, {"PASSES.VRL"});
    const BatchRun input = run_batch_reading("PASSES.VRL", mode, {"-"});
    std::string expected = file.out;
    // 10 is the length of "PASSES.VRL". The printed report does not have to contain the file's
    // name, in which case the text is compared as it is.
    if (const size_t at = expected.find("PASSES.VRL"); at != std::string::npos) expected.replace(at, 10, "-");
    EXPECT_EQ(input.out, expected) << static_cast<int>(mode);
    EXPECT_EQ(input.status, 0);
  }
  std::string damaged = text;
  damaged.replace(damaged.find("1000 W   -"), 4, "95OO");
  { std::ofstream("DAMAGED.VRL") << damaged; }
  { std::ofstream("EMPTY.VRL"); }
  struct Case {
    const char* input;
    const char* err;
  } const cases[] = {
      {"DAMAGED.VRL", "vorlan: -: damaged: line 17, field CLP is not a number\n"},
      {"EMPTY.VRL", "vorlan: -: is not a lighting project file\n"},
  };
  for (const Case& c : cases) {
    // A good file goes first, so its report must come out whole although standard input is then
    // refused.
    const BatchRun got = run_batch_reading(c.input, con::BatchMode::report, {"PASSES.VRL", "-"});
    EXPECT_EQ(got.status, 2) << c.input;
    EXPECT_EQ(got.out, text) << c.input;
    EXPECT_EQ(got.err, c.err);
  }
}

// A file is read by this edition with the code set Load gives it, which
// may not be the one its version text names: the batch says so.
TEST(VorlanBatch, AFileReadWithAnotherCodeSetOrEditionThanItsVersionTextNamesIsNoted) {
  save_office("OFFICE.VRL", 1000.0);
  const std::string text = testing_support::read_bytes("OFFICE.VRL");
  const size_t line7 = text.find("    DATE ");
  // The version text begins 41 characters after the start of the match, counted from the four
  // blanks before DATE.
  const size_t version_at = line7 + 41;
  const std::string read_as = orveca ? "read with the ORVECA code set of the ORVECA edition"
                                     : "read with the ZAN 1989 code set of the ZAN edition";
  // An empty note means that none is expected. "VERSION:  ORVECA" is noted even by the ORVECA
  // edition, since that text belongs to the ZAN edition using the ORVECA code set; a text naming
  // no known code set gives no note.
  struct Case {
    const char* version;
    const char* orveca_note;  // from the ORVECA edition
    const char* zan_note;     // from the ZAN edition
  } const cases[] = {
      {"VERSION: ORVECA VORLAN V2.4.2 1997", "", "the ORVECA code set of the ORVECA edition"},
      {"VERSION:   ZAN 1989", "the ZAN 1989 code set of the ZAN edition", ""},
      {"VERSION:   ZAN 1993", "the ZAN 1993 code set of the ZAN edition", ""},
      {"VERSION:  ORVECA   ", "the ORVECA code set of the ZAN edition", ""},
      {"VERSION:  WHATEVER ", "", ""},
  };
  for (const Case& c : cases) {
    std::string file = text;
    // Replaces everything up to the line's end, so the versions may differ in length without
    // leaving a remnant of the old one.
    file.replace(version_at, file.find('\n', version_at) - version_at, c.version);
    { std::ofstream("NAMED.VRL") << file; }
    const std::string names = orveca ? c.orveca_note : c.zan_note;
    // For the first case the ZAN edition expects "its version text names the ORVECA code set of
    // the ORVECA edition; read with the ZAN 1989 code set of the ZAN edition".
    const std::string note = names.empty() ? "" : "its version text names " + names + "; " + read_as;
    const BatchRun summary = run_batch_in(con::BatchMode::summary, {"NAMED.VRL"});
    // The summary table has no column for notes, so they go to standard error; JSON and CSV carry
    // them in the output.
    EXPECT_EQ(summary.err, note.empty() ? "" : "vorlan: NAMED.VRL: " + note + "\n") << c.version;
    const BatchRun json = run_batch_in(con::BatchMode::json, {"NAMED.VRL"});
    const std::vector<rapidjson::Document> objects = testing_support::json_lines(json.out);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(testing_support::json_text(objects[0]["notes"]), note.empty() ? "[]" : "[\"" + note + "\"]") << c.version;
    const std::vector<std::vector<std::string>> csv = testing_support::csv_records(run_csv({"NAMED.VRL"}).out);
    ASSERT_EQ(csv.size(), 2u);
    // The notes are in the last column but one, before the error reason, written as the same array
    // text as in the JSON.
    EXPECT_EQ(csv[1][csv[0].size() - 2], note.empty() ? "[]" : "[\"" + note + "\"]") << c.version;
  }
}

}  // namespace

// --pdf: the verdict of the file as --report gives it, the certificate
// beside the file; a certificate that cannot be written is a reason, as a
// file that cannot be read is.
TEST(VorlanBatch, ThePdfModeGivesTheVerdictAndTheCertificateBesideTheFile) {
  save_office("PASSES.VRL", 1000.0);
  save_office("FAILS.VRL", 90000.0);
  // A directory of that name cannot be opened as a file for writing, which makes the certificate
  // fail although the project reads well.
  std::filesystem::create_directory("FOLDER.pdf");  // where FOLDER.VRL's certificate would go
  save_office("FOLDER.VRL", 1000.0);
  struct Case {
    const char* file;
    con::FileReport::Outcome outcome;
    const char* pdf;
  };
  const Case cases[] = {
      {"PASSES.VRL", con::FileReport::Outcome::passes, "PASSES.pdf"},
      {"FAILS.VRL", con::FileReport::Outcome::fails, "FAILS.pdf"},
      {"FOLDER.VRL", con::FileReport::Outcome::unreadable, nullptr},
      {"MISSING.VRL", con::FileReport::Outcome::unreadable, nullptr},
  };
  for (const Case& c : cases) {
    const con::FileReport report = report_file_on_paper(con::Paper::a4, c.file, con::BatchMode::pdf);
    EXPECT_EQ(report.outcome, c.outcome) << c.file;
    EXPECT_EQ(report.text, "") << c.file;
    if (c.pdf != nullptr) {
      EXPECT_EQ(report.outcome, report_file(c.file).outcome) << c.file;
      // A PDF file starts with this signature; rfind from position 0 checks the beginning only.
      EXPECT_EQ(testing_support::read_bytes(c.pdf).rfind("%PDF-", 0), 0u) << c.file;
    }
  }
  // The reason names the certificate and not the project, since it is the PDF that failed.
  EXPECT_EQ(report_file_on_paper(con::Paper::letter, "FOLDER.VRL", con::BatchMode::pdf)
                .reason.rfind("FOLDER.pdf cannot be written: ", 0),
            0u);
  EXPECT_FALSE(std::filesystem::exists("MISSING.pdf"));
}
