#include "envelope/app/batch.h"

#include "console/print/certificate_pdf.h"
#include "envelope/app/batch_figures.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/city.h"
#include "envelope/engine/criteria.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/engine/project.h"
#include "envelope/file/project_file.h"
#include "envelope/file/report.h"
#include "envelope/screens/certificate_file.h"

namespace envelope {

con::FileReport report_file_in_edition(int16_t orveca_edition, const std::string& path, con::BatchMode mode,
                                       con::Paper paper) {
  project p;
  p.orveca_edition = orveca_edition;
  init_project(p);
  con::FileReport report;
  con::FileError error;
  con::FileDefect defect;
  switch (load_project_file(p, path, &error, &defect)) {
    case load_cannot_open:
      report.reason = "cannot be read: " + error.what();
      return report;
    case load_not_project:
      report.reason = not_project_reason;
      return report;
    default:
      break;
  }
  // A file that is not whole is never reported: a verdict from part of a
  // project cannot be trusted.
  if (!defect.ok()) {
    report.reason = defect.what();
    return report;
  }
  if (accept_city(p).extreme_mode == 1) {
    report.reason = "File I/O is not supported for cities with HDD65 > 15,000.";
    return report;
  }
  other_outcome other;
  if (mode == con::BatchMode::pdf) {
    const std::string pdf = con::certificate_name(path);
    const std::string unwritten = write_certificate(p, path, pdf, paper);
    if (!unwritten.empty()) {
      report.reason = con::printable_name(pdf) + " " + unwritten;
      return report;
    }
    other = other_verdict_as_marked(p);
  } else if (mode == con::BatchMode::report) {
    report.text = report_text(p);
    other = other_verdict(p);
  } else {
    const check_result checks = prepare_report(p);
    const char* other_line = other_requirements_line(p);  // brings the criteria and marks up to date
    const judged_project judged{checks, other_line, other_verdict_as_marked(p)};
    other = judged.other;
    if (mode == con::BatchMode::summary)
      report.summary = summary_columns(p, judged);
    else
      // The figures are written after this call returns: they read a copy of
      // the project of their own.
      report.figures = [judged, p](con::JsonWriter& json) { write_project_figures(p, json, judged); };
  }
  const bool passes = p.checks_passed == 1 && wall_passes(p) == 1 && other == other_outcome::passes;
  report.outcome = passes ? con::FileReport::Outcome::passes : con::FileReport::Outcome::fails;
  return report;
}

}  // namespace envelope
