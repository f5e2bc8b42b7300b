#include "lighting/app/batch.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <utility>

#include "console/print/certificate_pdf.h"
#include "lighting/app/batch_figures.h"
#include "lighting/engine/evaluation.h"
#include "lighting/engine/message_numbers.h"
#include "lighting/engine/project.h"
#include "lighting/file/project_reader.h"
#include "lighting/file/project_writer.h"
#include "lighting/screens/certificate_file.h"

namespace lighting {

namespace {

// What a load left out of the project, for standard error.
const char* load_note(uint16_t message) {
  switch (message) {
    case msg_file_too_big:
      return "more lines than the lists hold; the lines beyond were not read";
    case msg_space_type_out_of_range:
      return "space lines with a type outside 1-135 were dropped";
    case msg_area_code_out_of_range:
      return "exterior lines with an area code outside 1-13 were dropped";
    default:
      return nullptr;
  }
}

// A note for a file read with another code set, or by another edition,
// than its version text names (Load reads every file of the current layout
// with the ORVECA code set in the ORVECA edition, and keeps the code set of
// the project in the other edition when the text is the ORVECA edition's).
std::optional<std::string> version_note(const std::optional<named_version>& named, uint16_t code_set) {
  if (!named || (named->code_set == code_set && named->orveca_edition == orveca)) return std::nullopt;
  return fmt::format(
      "its version text names the {} code set of the {} edition; read with the {} code set of the {} "
      "edition",
      code_set_name(named->code_set), edition_name(named->orveca_edition), code_set_name(code_set),
      edition_name(orveca));
}

}  // namespace

con::FileReport report_file_on_paper(con::Paper paper, const con::BatchFile& file, con::BatchMode mode) {
  con::FileReport report;
  const con::FileResult<std::string> bytes = file.bytes();
  if (!bytes.ok()) {
    report.reason = con::cannot_read_reason(bytes.error);
    return report;
  }
  // As a fresh start of the program followed by Load, on a project of this
  // file alone: the JSON figures are written from it after this returns.
  auto prj = std::make_shared<project>();
  const load_report loaded = load_project_text(*prj, *bytes.value);
  // A file that is not whole is never reported: a verdict from part of a
  // project cannot be trusted.
  if (!loaded.defect.ok()) {
    report.reason = loaded.defect.what();
    return report;
  }
  if (loaded.taken_in == 0) {
    report.reason = "is not a lighting project file";
    return report;
  }
  for (uint16_t message : loaded.messages) {
    if (const char* note = load_note(message)) {
      report.notes.emplace_back(note);
      report.left_out = true;
    }
  }
  if (auto note = version_note(loaded.named, prj->temp_yr_flag)) report.notes.push_back(std::move(*note));
  switch (mode) {
    case con::BatchMode::report:
      report.text = save_text(*prj);
      break;
    case con::BatchMode::summary:
      evaluate_for_report(*prj);
      report.summary = summary_columns(*prj);
      break;
    case con::BatchMode::json:
    case con::BatchMode::csv: {
      const uint16_t evaluation = evaluate_for_report(*prj);
      report.figures = [evaluated = std::shared_ptr<const project>(prj), evaluation](con::FigureWriter& json) {
        write_project_figures(*evaluated, json, evaluation);
      };
      break;
    }
    case con::BatchMode::pdf: {
      const std::string pdf = con::certificate_name(file.path);
      const std::string unwritten = write_certificate(*prj, file.path, pdf, paper);
      if (!unwritten.empty()) {
        report.reason = con::printable_name(pdf) + " " + unwritten;
        return report;
      }
      break;
    }
  }
  const verdict_flags& verdicts = prj->verdicts;
  const bool passes = verdicts.int_flag_pass != 0 && verdicts.cntrl_flag_pass == 1 && verdicts.ext_flag_pass == 1;
  report.outcome = passes ? con::FileReport::Outcome::passes : con::FileReport::Outcome::fails;
  return report;
}

}  // namespace lighting
