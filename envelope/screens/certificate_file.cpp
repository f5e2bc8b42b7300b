/*
 * Writes the compliance certificate as a PDF and serves the key that asks for it on screen.
 * write_certificate prepares the project once and draws both the report text and the certificate
 * from that one outcome, so the two agree. certificate_key makes sure there is a file name, hands
 * over a copy of the project and shows the result on row 25.
 */
#include "envelope/screens/certificate_file.h"

#include "console/print/certificate_pdf.h"
#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/widgets/messages.h"
#include "envelope/engine/extreme.h"
#include "envelope/file/certificate_content.h"
#include "envelope/file/project_file.h"
#include "envelope/file/report.h"
#include "envelope/screens/file_dialogs.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/wall_screen.h"

namespace envelope {

std::string write_certificate(project& p, const std::string& file_name, const std::string& pdf_path, con::Paper paper) {
  const check_result checks = prepare_report(p);
  const std::string report = prepared_report_text(p, checks);
  con::Certificate certificate = certificate_of(p, checks);
  certificate.program = p.orveca_edition != 0 ? "kestro 1.0 (ORVECA edition)" : "kestro 1.0 (ZAN edition)";
  return con::write_certificate_pdf(pdf_path, {certificate, report, file_name, con::printing_time(), paper});
}

void certificate_key(workspace& ws) {
  if (ws.proj.extreme_climate) {
    wall_message(ws, extreme_save_refused_message, con::colour::message);
    return;
  }
  // Only a project without a file is saved here, and an abandoned save ends the command. One that
  // has a file is not saved again, so the certificate follows the values in memory.
  if (ws.ui.current_file.empty() && save_project(ws, 1) != 0) return;
  const std::string path = resolve_project_path(ws.ui.file_path);
  const std::string pdf = con::certificate_name(path);
  project shown = ws.proj;  // the report's checks and calculation change what the screen shows
  const std::string unwritten = write_certificate(shown, path, pdf, con::Paper::letter);
  con::_settextposition(25, 1);
  con::envelope_io::scrn_clreol();
  const std::string said = unwritten.empty() ? "  Certificate written to --> " + pdf : "  " + pdf + " " + unwritten;
  // Cut to 79 characters, so that a long path stays on the row.
  put_text(25, 1, con::colour::value, said.substr(0, 79).c_str());
  restore_cursor(ws);
}

}  // namespace envelope
