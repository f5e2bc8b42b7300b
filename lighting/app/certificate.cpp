/*
 * Produces the PDF certificate of a project from its saved report text and its certificate
 * content, marked with the name of the built edition; an empty string returned means success.
 */
#include "lighting/app/certificate.h"

#include "console/print/certificate_pdf.h"
#include "lighting/engine/edition.h"
#include "lighting/file/certificate_content.h"
#include "lighting/file/project_writer.h"

namespace lighting {

const char* program_version() { return orveca ? "vorlan (ORVECA edition) 1.0" : "vorlan (ZAN edition) 1.0"; }

std::string write_certificate(project& prj, const std::string& file_name, const std::string& pdf_path,
                              con::Paper paper) {
  // Comes first because the batch caller runs no evaluation of its own before this.
  const std::string report = save_text(prj);
  con::Certificate certificate = certificate_of(prj);
  certificate.program = program_version();
  return con::write_certificate_pdf(pdf_path, {certificate, report, file_name, con::printing_time(), paper});
}

}  // namespace lighting
