/*
 * Checks the certificate from its small text helpers up to the finished PDF: margin wording, file
 * name, repeatable bytes, failed writes and the printing time. The PDF tests share one sample
 * certificate and pass the time in with the job, so their result does not hang on the clock. Files
 * are written relative to the working directory.
 */
#include "console/print/certificate_pdf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/text/certificate.h"

namespace {

TEST(Certificate, MarginsAreSignedWithTheirShareOfTheLimit) {
  struct Case {
    double spare, limit;
    int places;
    const char* unit;
    const char* text;
  };
  const Case cases[] = {
      {655.0, 13100.0, 0, "W", "+655 W (+5.0 %)"}, {-6562.0, 8008.0, 0, "W", "-6562 W (-81.9 %)"},
      {8.942, 55.371, 3, "", "+8.942 (+16.1 %)"},  {0.0, 12.5, 3, "", "+0.000 (+0.0 %)"},
      {-2000.0, 0.0, 0, "W", "-2000 W"},  // no allowance: no share of it
  };
  // The percentage is spare over limit: 655 / 13100 gives +5.0 %, and -6562 / 8008 gives -81.9 %.
  // The places apply to the amount only; the share keeps one decimal.
  for (const Case& c : cases) EXPECT_EQ(con::margin_text(c.spare, c.limit, c.places, c.unit), c.text) << c.text;
}

TEST(Certificate, ItsNameIsTheProjectFilesWithPdf) {
  struct Case {
    const char* project;
    const char* pdf;
  };
  const Case cases[] = {
      {"PROJ.VRL", "PROJ.pdf"},
      {"work/old.v2/PROJ.KST", "work/old.v2/PROJ.pdf"},
      {"work/old.v2/PROJ", "work/old.v2/PROJ.pdf"},  // a dot in a folder's name is no extension
      {"PROJ", "PROJ.pdf"},
      {".hidden", ".hidden.pdf"},
      {"a.b.c", "a.b.pdf"},
  };
  for (const Case& c : cases) EXPECT_EQ(con::certificate_name(c.project), c.pdf) << c.project;
}

con::Certificate sample_certificate() {
  con::Certificate c;
  c.program = "toy 1.0";
  c.code_set = "TOY STANDARD 1989";
  c.building = "OFFICE \xFD";  // code page 437: a superscript two
  c.date = "DEC 22 2026";
  c.verdicts.push_back({"Interior", "PASSES", {{"CLP", "100 W"}, {"allowance", "120 W"}}});
  c.verdict_lines.push_back("CONTROLS:  PASSES");
  c.passes = true;
  return c;
}

TEST(CertificatePdf, TheSameJobGivesTheSameBytesOnEitherPaper) {
  const con::Certificate certificate = sample_certificate();
  const std::string report = "\xC9\xCD\xBB  LINE ONE\n\nLINE \xF2 TWO\n";
  for (con::Paper paper : {con::Paper::letter, con::Paper::a4}) {
    const con::PrintJob job{certificate, report, "dir/TOY.TOY", 1798761600, paper};
    const con::PdfResult first = con::certificate_pdf(job);
    ASSERT_EQ(first.error, "");
    EXPECT_EQ(first.bytes.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(con::certificate_pdf(job).bytes, first.bytes);
    const size_t created = first.bytes.find("/CreationDate (");
    // Fatal on purpose: substr would throw if the key was not found.
    ASSERT_NE(created, std::string::npos);
    // 1798761600 is a whole multiple of 86400, hence midnight UTC and the six zeros at the end; a
    // date formatted in another time zone would not match.
    EXPECT_NE(first.bytes.substr(created, 40).find("20270101000000"), std::string::npos);
    const con::PrintJob later{certificate, report, "dir/TOY.TOY", 1798761600 + 86400, paper};
    EXPECT_NE(con::certificate_pdf(later).bytes, first.bytes);  // the date printed is in it
  }
}

TEST(CertificatePdf, AFileThatCannotBeWrittenIsAReasonAndLeavesNoFile) {
  const con::Certificate certificate = sample_certificate();
  const con::PrintJob job{certificate, "LINE\n", "TOY.TOY", 0, con::Paper::letter};
  // When the folder is still there from an earlier run, create_directory returns false without
  // throwing, so the test can be repeated.
  std::filesystem::create_directory("TOY.pdf");  // a folder stands where the PDF would go
  EXPECT_NE(con::write_certificate_pdf("TOY.pdf", job), "");
  EXPECT_TRUE(std::filesystem::is_directory("TOY.pdf"));
  EXPECT_NE(con::write_certificate_pdf("no/such/folder/TOY.pdf", job), "");
  EXPECT_EQ(con::write_certificate_pdf("NEW.pdf", job), "");
  EXPECT_GT(std::filesystem::file_size("NEW.pdf"), 1000u);
}

TEST(CertificatePdf, ThePrintingTimeIsTheSourceDateEpochWhenSet) {
  ::setenv("SOURCE_DATE_EPOCH", "1798761600", 1);
  EXPECT_EQ(con::printing_time(), 1798761600);
  ::setenv("SOURCE_DATE_EPOCH", "soon", 1);
  // The bound is a fixed moment in the past, which separates a real clock reading from 0 or
  // another small fallback value.
  EXPECT_GT(con::printing_time(), 1700000000);  // not a number: now
  ::unsetenv("SOURCE_DATE_EPOCH");
  EXPECT_GT(con::printing_time(), 1700000000);
}

}  // namespace
