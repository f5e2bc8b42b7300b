/*
 * Runs envelope project files through the batch reporter and checks the exit status, standard
 * output and standard error in the report, summary, JSON and CSV modes. The run helpers differ in
 * the options and the reporting function they hand to the capture harness; in_edition makes a
 * reporting function tied to one edition. Sample projects come from the folder that TESTDATA
 * names, while damaged, renamed and generated files are written to the current folder, which must
 * therefore be writable. The two-thread test calls the reporter directly, without the harness, to
 * compare its raw results.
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
#include "envelope/app/batch.h"
#include "envelope/app/batch_figures.h"
#include "envelope/engine/project.h"
#include "envelope/file/project_file.h"
#include "tests/harness/batch_reports.h"
#include "tests/harness/files.h"

namespace {

// TESTDATA must be set, since a std::string cannot be built from the null that getenv returns
// otherwise.
std::string data_file(const char* name) { return std::string(std::getenv("TESTDATA")) + "/" + name; }

// Removes each carriage return, wherever it stands, so that a saved file can be compared with
// output that has bare line feeds.
std::string without_cr(std::string text) {
  std::erase(text, '\r');
  return text;
}

using testing_support::BatchRun;

BatchRun run_batch(const std::vector<std::string>& files) {
  return testing_support::capture_reports(files, envelope::report_file, "kestro");
}

// The status is 0 when the files pass, 1 when one fails and 2 when one cannot be reported. A 2
// outranks a 1, as the last case shows with an unreadable file ahead of a failing one.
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
    // An empty stderr_has is found in any text, so the first three cases check the status alone.
    EXPECT_NE(run.err.find(c.stderr_has), std::string::npos) << run.err;
  }
}

TEST(KestroBatch, PrintsWhatSaveWritesWithLfLineEnds) {
  const BatchRun run = run_batch({data_file("FAILS.KST")});
  ASSERT_EQ(run.status, 1);
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
  EXPECT_NE(run.out.find("FAILS OTHER ENVELOPE REQUIREMENTS"), std::string::npos);

  // Takes the same file through load and save without the batch, so the last comparison ties the
  // printed report to the saved file byte for byte, apart from carriage returns.
  envelope::project p;
  envelope::init_project(p);
  ASSERT_EQ(envelope::load_project_file(p, data_file("FAILS.KST")), envelope::load_ok);
  ASSERT_EQ(envelope::save_project_file(p, "SAVED.KST"), 0);
  EXPECT_EQ(without_cr(testing_support::read_bytes("SAVED.KST")), run.out);
}

// Nothing is printed between or around the reports: two files give exactly the two texts joined.
TEST(KestroBatch, ReportsOneAfterAnother) {
  const BatchRun one = run_batch({data_file("PASSES.KST")});
  const BatchRun two = run_batch({data_file("PASSES.KST"), data_file("PASSES.KST")});
  EXPECT_EQ(two.out, one.out + one.out);
}

// PASSES.KST with `from` replaced by `to`, saved as `name`.
void write_changed(const char* name, const std::string& from, const std::string& to) {
  std::string text = testing_support::read_bytes(data_file("PASSES.KST"));
  // Only the first occurrence is replaced.
  const size_t at = text.find(from);
  // A fatal assertion leaves this helper but not the calling test, which goes on without a newly
  // written file.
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
    // Searches from the end, so the cut falls at the last occurrence of a text that may also stand
    // earlier in the report.
    const size_t cut = text.rfind(c.cut_before);
    ASSERT_NE(cut, std::string::npos) << c.cut_before;
    std::ofstream("CUT.KST", std::ios::binary) << text.substr(0, cut);
    const BatchRun run = run_batch({"CUT.KST"});
    EXPECT_EQ(run.status, 2) << c.cut_before;
    // An incomplete file prints nothing at all on standard output, not even the part that could be
    // read.
    EXPECT_EQ(run.out, "") << c.cut_before;
    EXPECT_EQ(run.err, std::string("kestro: CUT.KST: incomplete: ") + c.missing + " is missing\n");
  }
}

TEST(KestroBatch, AValueThatIsNoNumberFailsAsOutOfRange) {
  struct Case {
    const char* from;
    // A std::string because one replacement contains a NUL byte, where a plain C string would end.
    // The octal escape takes three zeros, so that text is a bar, three blanks, "0.", the NUL, "5"
    // and a blank: nine characters, the length passed to the constructor.
    std::string to;
  } const cases[] = {
      {"|   0.05 ", "|   O.05 "},
      {"|   0.05 ", std::string("|   0.\0005 ", 9)},
      {"1200    800", "1200    8O0"},
  };
  for (const Case& c : cases) {
    write_changed("DAMAGED.KST", c.from, c.to);
    const BatchRun run = run_batch({"DAMAGED.KST"});
    // The status is 1 and not 2: the file is still read and reported, and the damaged value counts
    // against the project.
    EXPECT_EQ(run.status, 1) << c.to;
    EXPECT_NE(run.out.find("FAILS: VALUES OUT OF RANGE"), std::string::npos) << c.to;
  }
}

TEST(KestroBatch, AFailedWriteToStandardOutputIsAFailure) {
  // On Linux /dev/full can be opened, but writes to it fail for lack of space.
  for (const char* out : {"/dev/full", ""}) {
    const BatchRun run = testing_support::reports_into(out, {data_file("PASSES.KST")}, envelope::report_file, "kestro");
    EXPECT_EQ(run.status, 2) << out;
    // Searching backwards from position 0 tests only the start of the text, so the system's own
    // reason after the prefix is left open.
    EXPECT_EQ(run.err.rfind("kestro: write error: ", 0), 0u) << run.err;
  }
}

TEST(KestroBatch, AnUnreadableFileSaysWhy) {
  testing_support::expect_unreadable_files_say_why("kestro", "KST", run_batch);
}

}  // namespace

namespace {

// The test projects under short names in the current folder; NOCODE.KST is
// PASSES.KST with its CODE blanked (it reads back as the "D" of "DATE"), so
// that the input checks fail.
void copy_projects() {
  // Without this option copy_file throws when an earlier test has left a copy in the same folder.
  const auto overwrite = std::filesystem::copy_options::overwrite_existing;
  std::filesystem::copy_file(data_file("PASSES.KST"), "PASSES.KST", overwrite);
  std::filesystem::copy_file(data_file("FAILS.KST"), "FAILS.KST", overwrite);
  std::string text = testing_support::read_bytes(data_file("PASSES.KST"));
  const std::string both = "Both Heated and Cooled";
  // Puts in as many blanks as it takes out, 22, so the rest of the file keeps its columns.
  text.replace(text.find(both), both.size(), std::string(both.size(), ' '));
  std::ofstream("NOCODE.KST", std::ios::binary) << text;
}

// Differs from run_batch in naming the mode and giving the column titles that the summary prints.
BatchRun run_batch_in(con::BatchMode mode, const std::vector<std::string>& files) {
  return testing_support::capture_reports(files, envelope::report_file, "kestro", {mode, envelope::summary_titles()});
}

TEST(KestroBatch, SummaryHasOneAlignedLinePerFileAndATotal) {
  copy_projects();
  const BatchRun got = run_batch_in(con::BatchMode::summary, {"PASSES.KST", "FAILS.KST", "NOCODE.KST", "MISSING.KST"});
  EXPECT_EQ(got.status, 2);
  // The summary carries the reason for a missing file in that file's own line, so standard error
  // stays empty.
  EXPECT_EQ(got.err, "");
  // The reason for the missing file runs across the columns up to VERDICT. In the total,
  // PASSES.KST is the one pass, FAILS.KST and NOCODE.KST are the two that fail, and the file that
  // cannot be read turns the last verdict into ERROR.
  EXPECT_EQ(got.out,
            "FILE         EDITION  CITY           CODE  EXTERIOR WALL                 OTHER REQUIREMENTS   VERDICT\n"
            "PASSES.KST   ZAN      47 Chicago IL  B     PASSES TOTAL                  PASSES               PASSES\n"
            "FAILS.KST    ZAN      47 Chicago IL  B     PASSES TOTAL                  FAILS                FAILS\n"
            "NOCODE.KST   ZAN      47 Chicago IL  D     FAILS: NO VALID CODE (B,C,H)  FAILS: MISSING DATA  FAILS\n"
            "MISSING.KST  cannot be read: no such file                                                     ERROR\n"
            "4 files: 1 pass, 2 fail, 1 cannot be reported                                                 ERROR\n");
}

TEST(KestroBatch, JsonGivesInputsLoadsCriteriaVerdictsAndMessages) {
  copy_projects();
  const BatchRun got = run_batch_in(con::BatchMode::json, {"PASSES.KST", "NOCODE.KST", "MISSING.KST"});
  EXPECT_EQ(got.status, 2);
  const std::vector<rapidjson::Document> objects = testing_support::json_lines(got.out);
  ASSERT_EQ(objects.size(), 3u);
  const rapidjson::Value& passes = objects[0];
  EXPECT_STREQ(passes["status"].GetString(), "passes");
  EXPECT_STREQ(passes["edition"].GetString(), "ZAN");
  // The city is given both as the text in the field and as the number read from it, along with the
  // name and state found for that number.
  EXPECT_EQ(testing_support::json_text(passes["inputs"]["city"]),
            R"({"text":"47","number":47,"name":"Chicago","state":"IL"})");
  EXPECT_STREQ(passes["inputs"]["code"].GetString(), "B");
  EXPECT_EQ(passes["inputs"]["orientations"].Size(), 8u);
  EXPECT_EQ(passes["results"]["loads"].Size(), 8u);
  // The two totals are compared with each other, not with fixed figures: a design total below the
  // criteria total agrees with the wall verdict checked further down.
  const double design = passes["results"]["building"]["total"].GetDouble();
  const double criteria = passes["results"]["criteria"]["total"].GetDouble();
  EXPECT_GT(design, 0.0);
  EXPECT_LT(design, criteria);
  EXPECT_TRUE(passes["results"]["other_criteria"]["roof_uo_max"].IsNumber());
  EXPECT_STREQ(passes["verdicts"]["checks"].GetString(), "passes");
  EXPECT_STREQ(passes["verdicts"]["exterior_wall"].GetString(), "passes");
  EXPECT_STREQ(passes["verdicts"]["exterior_wall_line"].GetString(), "PASSES EXTERIOR WALL TOTAL CRITERIA");
  EXPECT_STREQ(passes["verdicts"]["other_requirements"].GetString(), "passes");
  EXPECT_EQ(testing_support::json_text(passes["messages"]), "[]");
  const rapidjson::Value& no_code = objects[1];
  EXPECT_STREQ(no_code["status"].GetString(), "fails");
  EXPECT_STREQ(no_code["verdicts"]["checks"].GetString(), "fails");
  EXPECT_STREQ(no_code["verdicts"]["exterior_wall_line"].GetString(), "FAILS: NO VALID CODE (B,C,H)");
  // With the input checks failed there is no wall calculation, so the member is absent, not null
  // or empty.
  EXPECT_FALSE(no_code["results"].HasMember("loads"));
  ASSERT_EQ(no_code["messages"].Size(), 1u);
  EXPECT_EQ(no_code["messages"][0]["check"].GetInt(), 2);
  // Compared as a whole, which also shows that an error object has no inputs, results or verdicts.
  EXPECT_EQ(testing_support::json_text(objects[2]),
            R"({"format":1,"file":"MISSING.KST","status":"error","program":"kestro",)"
            R"("error":{"reason":"cannot be read: no such file"}})");
}

// The byte where a text holds a control character raw (C0 but the line
// feeds between objects, DEL, C1 as UTF-8, U+2028, U+2029), or npos.
size_t raw_control_at(const std::string& out) {
  for (size_t i = 0; i < out.size(); ++i) {
    // The bytes are made unsigned first; where char is signed, 0xC2 would be negative and match
    // none of the comparisons.
    const auto byte = static_cast<unsigned char>(out[i]);
    // A position past the end counts as 0, so a sequence cut off by the end of the text neither
    // matches nor reads out of bounds.
    const auto next = i + 1 < out.size() ? static_cast<unsigned char>(out[i + 1]) : 0;
    const auto third = i + 2 < out.size() ? static_cast<unsigned char>(out[i + 2]) : 0;
    // The lead byte decides with the bytes after it: C2 9B is a C1 control and is found, while C3
    // 9B is an ordinary letter and passes.
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next <= 0x9F) ||
        (byte == 0xE2 && next == 0x80 && (third == 0xA8 || third == 0xA9)))
      return i;
  }
  return std::string::npos;
}

// File names are what a user or a script made them; whatever they hold,
// the JSON lines hold no control character a terminal or a reader acts on,
// and give the names back whole.
TEST(KestroBatch, JsonHoldsNoRawControlCharacterWhateverTheFileName) {
  // The CSI name is written as two adjoining literals because a hex escape takes as many hex
  // digits as follow; joined, the 2 of "2J" would become part of the escape.
  const std::vector<std::string> names = {"ESC\x1B[2J.KST",
                                          "CSI\xC2\x9B"
                                          "2J.KST",
                                          "LINE\xE2\x80\xA8.KST", "DEL\x7F.KST", "NEL\xC2\x85.KST"};
  for (const std::string& name : names)
    std::filesystem::copy_file(data_file("PASSES.KST"), name, std::filesystem::copy_options::overwrite_existing);
  std::vector<std::string> files = names;
  files.push_back("GONE\xC2\x9B.KST");  // a file that cannot be read has its line too
  const BatchRun got = run_batch_in(con::BatchMode::json, files);
  EXPECT_EQ(raw_control_at(got.out), std::string::npos) << got.out;
  const std::vector<rapidjson::Document> objects = testing_support::json_lines(got.out);
  ASSERT_EQ(objects.size(), files.size());
  // Parsing undoes the escapes, so equality with the names passed in shows that no byte was
  // dropped or replaced.
  for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(objects[i]["file"].GetString(), files[i]);
  EXPECT_STREQ(objects[0]["status"].GetString(), "passes");
}

// All that one file gives in the three modes, the figures written right
// after the call that made them, on the same thread, as the batch does.
struct file_in_every_mode {
  std::vector<con::FileReport::Outcome> outcomes;
  std::string text;
  std::vector<std::string> summary;
  std::string figures;
  // Compares the members in turn; a member added later takes part without a change here.
  bool operator==(const file_in_every_mode&) const = default;
};

// Gathers the three modes into one value, so that a single comparison covers the outcomes, texts,
// summary cells and figures of a file.
file_in_every_mode report_in_every_mode(int16_t edition, const std::string& path) {
  file_in_every_mode seen;
  for (con::BatchMode mode : {con::BatchMode::report, con::BatchMode::summary, con::BatchMode::json}) {
    const con::FileReport report = envelope::report_file_in_edition(edition, path, mode);
    seen.outcomes.push_back(report.outcome);
    seen.text += report.text;
    seen.summary.insert(seen.summary.end(), report.summary.begin(), report.summary.end());
    // The function is empty when a report has no figures, and calling an empty std::function would
    // throw.
    if (report.figures) {
      con::JsonWriter json(seen.figures);
      // The report writes members only, so the object around them is opened and closed here.
      json.begin_object();
      report.figures(json);
      json.end_object();
    }
  }
  return seen;
}

TEST(KestroBatch, FilesReportedOnTwoThreadsAtOnceGiveWhatOneThreadGives) {
  const std::string files[] = {data_file("PASSES.KST"), data_file("FAILS.KST")};
  for (int16_t edition : {0, 1}) {
    // The expected values are made on this thread before the others start, with nothing running
    // beside them.
    const file_in_every_mode alone[] = {report_in_every_mode(edition, files[0]),
                                        report_in_every_mode(edition, files[1])};
    // If both files gave the same values, figures leaking from one thread to the other would go
    // unnoticed.
    ASSERT_NE(alone[0], alone[1]) << "the two files must tell each other's state apart";
    // Each worker appends only to the vector of its own number, so the two need no lock between
    // them.
    std::vector<file_in_every_mode> seen[2];
    auto worker = [&](int n) {
      // Forty rounds in each thread give the calls many chances to overlap.
      for (int round = 0; round < 40; ++round) seen[n].push_back(report_in_every_mode(edition, files[n]));
    };
    std::thread first(worker, 0), second(worker, 1);
    // Both threads must have ended before their vectors are read below; the assertions then run on
    // the main thread.
    first.join();
    second.join();
    for (int n = 0; n < 2; ++n)
      for (const file_in_every_mode& s : seen[n]) ASSERT_EQ(s, alone[n]) << files[n] << ", edition " << edition;
  }
}

}  // namespace

namespace {

con::ReportFile in_edition(int16_t edition) {
  // The edition is captured by value because the returned function outlives the parameter.
  return [edition](const con::BatchFile& file, con::BatchMode mode) {
    return envelope::report_file_in_edition(edition, file, mode);
  };
}

// Like run_batch_in, but for a chosen edition and with write_blank_figures among the options.
BatchRun run_edition(int16_t edition, con::BatchMode mode, const std::vector<std::string>& files) {
  return testing_support::capture_reports(files, in_edition(edition), "kestro",
                                          {mode, envelope::summary_titles(), 1, envelope::write_blank_figures});
}

// The editions read the header and judge the walls each by its own rules:
// a file whose version line is the other edition's is noted, in every mode.
TEST(KestroBatch, AFileOfTheOtherEditionIsNoted) {
  {
    // A report is itself a project file that loads again, so what edition 1 prints for the ZAN
    // file carries the ORVECA version text and serves as the other edition's file.
    const con::FileReport orveca = envelope::report_file_in_edition(1, data_file("PASSES.KST"), con::BatchMode::report);
    std::ofstream("ORVECA.KST") << orveca.text;
  }
  const std::string zan_file = data_file("PASSES.KST");
  struct Case {
    std::string file;
    int16_t edition;
    std::string note;
  } const cases[] = {
      {zan_file, 0, ""},
      {zan_file, 1, "its version text names the ZAN edition; read by the ORVECA edition"},
      {"ORVECA.KST", 1, ""},
      {"ORVECA.KST", 0, "its version text names the ORVECA edition; read by the ZAN edition"},
  };
  for (const Case& c : cases) {
    const std::string what = c.file + " in edition " + std::to_string(c.edition);
    // The JSON text of the list of notes: "[]" for none, otherwise one quoted string.
    const std::string notes = c.note.empty() ? "[]" : "[\"" + c.note + "\"]";
    const BatchRun summary = run_edition(c.edition, con::BatchMode::summary, {c.file});
    // In summary mode the note goes to standard error with the program and file name before it,
    // while JSON and CSV carry it in their own data.
    EXPECT_EQ(summary.err, c.note.empty() ? "" : "kestro: " + c.file + ": " + c.note + "\n") << what;
    const std::vector<rapidjson::Document> objects =
        testing_support::json_lines(run_edition(c.edition, con::BatchMode::json, {c.file}).out);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(testing_support::json_text(objects[0]["notes"]), notes) << what;
    const std::vector<std::vector<std::string>> csv =
        testing_support::csv_records(run_edition(c.edition, con::BatchMode::csv, {c.file}).out);
    ASSERT_EQ(csv.size(), 2u);
    // Record 0 is the header and record 1 the file; the notes stand in the column before the last.
    EXPECT_EQ(csv[1][csv[0].size() - 2], notes) << what;
  }
}

// The header of --csv names the members of a file whose checks pass, which
// has every member there is; a file whose checks fail leaves the columns of
// the wall calculation empty, and its other cells are those of its JSON.
TEST(KestroBatch, CsvColumnsAreTheMembersOfAFileThatPassesItsChecks) {
  copy_projects();
  const std::vector<std::string> files = {"PASSES.KST", "NOCODE.KST", "MISSING.KST"};
  const BatchRun csv = run_edition(0, con::BatchMode::csv, files);
  EXPECT_EQ(csv.status, 2);
  const std::vector<std::vector<std::string>> records =
      testing_support::expect_csv_holds_json(csv.out, run_edition(0, con::BatchMode::json, files).out);
  // The header and one record for each of the three files, the missing one included.
  ASSERT_EQ(records.size(), 4u);
  const std::vector<std::string>& columns = records[0];
  // The column is found by its name, not by a fixed place. When it is absent, find returns the end
  // and loads equals the number of columns, which the assertion below stops before it is used as
  // an index.
  const size_t loads =
      static_cast<size_t>(std::find(columns.begin(), columns.end(), "results.loads") - columns.begin());
  ASSERT_LT(loads, columns.size());
  EXPECT_NE(records[1][loads], "");
  // Record 2 is NOCODE.KST, whose checks fail, so the cell is empty where PASSES.KST has its
  // loads.
  EXPECT_EQ(records[2][loads], "");
}

// "-" reads one project from standard input, named "-" in the output.
TEST(KestroBatch, StandardInputIsTheFileNamedDash) {
  const BatchRun file = run_edition(0, con::BatchMode::json, {data_file("FAILS.KST")});
  const BatchRun input = testing_support::capture_reports_reading(
      data_file("FAILS.KST"), {"-"}, in_edition(0), "kestro",
      {con::BatchMode::json, envelope::summary_titles(), 1, envelope::write_blank_figures});
  // The status is the verdict of the project, 1 for a failing one, just as for a named file.
  EXPECT_EQ(input.status, 1);
  std::string expected = file.out;
  // Only the name may differ: with the path in the expected output replaced by the dash, the two
  // outputs must be equal to the byte.
  expected.replace(expected.find(data_file("FAILS.KST")), data_file("FAILS.KST").size(), "-");
  EXPECT_EQ(input.out, expected);
}

}  // namespace
