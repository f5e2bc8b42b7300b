#include "envelope/app/batch.h"

#include <optional>
#include <string>
#include <utility>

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

namespace {

// A note for a file read by another edition than the one whose version
// line it holds (the editions read the header and judge the walls each by
// its own rules).
std::optional<std::string> version_note(std::optional<int16_t> named_edition, int16_t orveca_edition) {
  if (!named_edition || (*named_edition != 0) == (orveca_edition != 0)) return std::nullopt;
  return std::string("its version text names the ") + edition_name(*named_edition) + " edition; read by the " +
         edition_name(orveca_edition) + " edition";
}

}  // namespace

con::FileReport report_file_in_edition(int16_t orveca_edition, const con::BatchFile& file, con::BatchMode mode,
                                       con::Paper paper) {
  con::FileReport report;
  const con::FileResult<std::string> bytes = file.bytes();
  if (!bytes.ok()) {
    report.reason = con::cannot_read_reason(bytes.error);
    return report;
  }
  project p;
  p.orveca_edition = orveca_edition;
  init_project(p);
  con::FileDefect defect;
  std::optional<int16_t> named_edition;
  if (read_project(p, *bytes.value, &defect, &named_edition) == read_not_project) {
    report.reason = not_project_reason;
    return report;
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
  if (auto note = version_note(named_edition, orveca_edition)) report.notes.push_back(std::move(*note));
  other_outcome other;
  if (mode == con::BatchMode::pdf) {
    const std::string pdf = con::certificate_name(file.path);
    const std::string unwritten = write_certificate(p, file.path, pdf, paper);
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
      report.figures = [judged, p](con::FigureWriter& json) { write_project_figures(p, json, judged); };
  }
  const bool passes = p.checks_passed == 1 && wall_passes(p) == 1 && other == other_outcome::passes;
  report.outcome = passes ? con::FileReport::Outcome::passes : con::FileReport::Outcome::fails;
  return report;
}

}  // namespace envelope
