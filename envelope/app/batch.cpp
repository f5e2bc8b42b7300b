#include "envelope/app/batch.h"

#include "envelope/app/batch_figures.h"
#include "envelope/engine/checks.h"
#include "envelope/engine/city.h"
#include "envelope/engine/criteria.h"
#include "envelope/engine/model.h"
#include "envelope/engine/other_reqs.h"
#include "envelope/file/project_file.h"
#include "envelope/file/report.h"

namespace envelope {

con::FileReport report_file(const std::string& path, con::BatchMode mode) {
  con::FileReport report;
  con::FileError error;
  con::FileDefect defect;
  switch (load_project_file(path, &error, &defect)) {
    case load_cannot_open:
      report.reason = "cannot be read: " + error.what();
      return report;
    case load_not_project:
      report.reason = "is not an envelope project file";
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
  if (accept_city().extreme_mode == 1) {
    report.reason = "File I/O is not supported for cities with HDD65 > 15,000.";
    return report;
  }
  if (mode == con::BatchMode::report) {
    report.text = report_text();
  } else {
    const check_result checks = prepare_report();
    if (mode == con::BatchMode::summary)
      report.summary = summary_columns(checks);
    else
      report.figures = [checks](con::JsonWriter& json) { write_project_figures(json, checks); };
  }
  const bool passes = checks_passed == 1 && wall_passes() == 1 && other_verdict() == other_outcome::passes;
  report.outcome = passes ? con::FileReport::Outcome::passes : con::FileReport::Outcome::fails;
  return report;
}

}  // namespace envelope
