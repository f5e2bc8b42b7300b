#include "lighting/screens/certificate_file.h"

#include "console/print/certificate_pdf.h"
#include "console/screen/platform.h"
#include "console/screen/rows.h"
#include "console/widgets/messages.h"
#include "lighting/engine/edition.h"
#include "lighting/file/certificate_content.h"
#include "lighting/file/project_writer.h"
#include "lighting/screens/file_dialogs.h"
#include "lighting/screens/screen_values.h"

namespace lighting {

const char* program_version() { return orveca ? "vorlan (ORVECA edition) 1.0" : "vorlan (ZAN edition) 1.0"; }

std::string write_certificate(project& prj, const std::string& file_name, const std::string& pdf_path,
                              con::Paper paper) {
  const std::string report = save_text(prj);
  con::Certificate certificate = certificate_of(prj);
  certificate.program = program_version();
  return con::write_certificate_pdf(pdf_path, {certificate, report, file_name, con::printing_time(), paper});
}

void certificate_key(workspace& ws) {
  if (ws.names.CurFile.empty()) {
    const bool saved = get_dir(ws, 2) == 0;
    redraw(ws);
    if (!saved) return;
  }
  const con::rccoord cursor = con::_gettextposition();
  const std::string pdf = ws.names.CurFile + ".pdf";
  const std::string unwritten = write_certificate(ws.prj, ws.names.CurFile + ".VRL", pdf, con::Paper::letter);
  const std::string said = unwritten.empty() ? "  Certificate written to --> " + pdf : "  " + pdf + " " + unwritten;
  con::_settextposition(con::row::message, 1);
  con::lighting_io::scrn_clreol();
  con::lighting_io::ScrPutS(said.substr(0, 79).c_str(), con::row::message, 1, con::_gettextcolor(), 0);
  con::_settextposition(cursor.row, cursor.col);
}

}  // namespace lighting
