/*
 * Builds the certificate PDF of a project from one prepare_report run, whose checks feed both the
 * report text and the certificate, and hands back the string the PDF writer returns.
 */
#include "envelope/app/certificate.h"

#include "console/print/certificate_pdf.h"
#include "envelope/file/certificate_content.h"
#include "envelope/file/report.h"

namespace envelope {

std::string write_certificate(project& p, const std::string& file_name, const std::string& pdf_path, con::Paper paper) {
  // Comes first, since both texts below take these checks.
  const check_result checks = prepare_report(p);
  const std::string report = prepared_report_text(p, checks);
  con::Certificate certificate = certificate_of(p, checks);
  certificate.program = p.orveca_edition != 0 ? "kestro 1.0 (ORVECA edition)" : "kestro 1.0 (ZAN edition)";
  return con::write_certificate_pdf(pdf_path, {certificate, report, file_name, con::printing_time(), paper});
}

}  // namespace envelope
