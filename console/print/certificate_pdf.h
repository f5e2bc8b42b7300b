#pragma once
// The printed compliance certificate: a PDF whose page 1 is the certificate
// (the verdicts with the figures compared, then the blocks the responsible
// designer and the reviewer fill in by hand) and whose next pages are every
// line of the report, in an embedded monospaced font, with a header
// (program, file name) and a footer ("page N of M") on every page.
#include <ctime>
#include <string>
#include <string_view>

#include "console/text/certificate.h"

namespace con {

// What a certificate is drawn from.
struct PrintJob {
  const Certificate& certificate;
  std::string_view report;  // the report as Save writes it: code page 437 bytes, LF or CR LF line ends
  std::string file_name;    // the project file; its name is shown in the header and the title
  std::time_t printed;      // the date printed, also the PDF's creation date
  Paper paper = Paper::letter;
};

// The PDF's bytes, or why it could not be drawn.
struct PdfResult {
  std::string bytes;
  std::string error;  // empty when drawn
};

// Draws the certificate. The same job gives the same bytes.
PdfResult certificate_pdf(const PrintJob& job);

// Draws the certificate and writes it to `path` as Save writes a project:
// to a temporary file in the same folder, renamed over `path`. Returns why
// it could not be written, empty when it was.
std::string write_certificate_pdf(const std::string& path, const PrintJob& job);

// The moment a certificate is printed: SOURCE_DATE_EPOCH (seconds since
// 1970, for builds that must give the same bytes) when it is set to a
// number, otherwise now.
std::time_t printing_time();

// The name of the certificate of a project file: the file's name with its
// extension replaced by ".pdf" (PROJ.VRL gives PROJ.pdf), or ".pdf" added.
std::string certificate_name(const std::string& project_path);

}  // namespace con
