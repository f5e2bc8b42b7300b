#include "lighting/app/batch.h"

#include <memory>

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

}  // namespace

con::FileReport report_file_on_paper(con::Paper paper, const std::string& path, con::BatchMode mode) {
  con::FileReport report;
  // As a fresh start of the program followed by Load, on a project of this
  // file alone: the JSON figures are written from it after this returns.
  auto prj = std::make_shared<project>();
  const load_report loaded = load_project_path(*prj, path);
  // A file that is not whole is never reported: a verdict from part of a
  // project cannot be trusted.
  if (!loaded.defect.ok()) {
    report.reason = loaded.defect.what();
    return report;
  }
  if (loaded.taken_in == 0) {
    report.reason = loaded.messages[0] == msg_file_not_found ? "cannot be read: " + loaded.error.what()
                                                             : "is not a lighting project file";
    return report;
  }
  for (uint16_t message : loaded.messages) {
    if (const char* note = load_note(message)) report.notes.emplace_back(note);
  }
  switch (mode) {
    case con::BatchMode::report:
      report.text = save_text(*prj);
      break;
    case con::BatchMode::summary:
      evaluate_for_report(*prj);
      report.summary = summary_columns(*prj);
      break;
    case con::BatchMode::json: {
      const uint16_t evaluation = evaluate_for_report(*prj);
      report.figures = [evaluated = std::shared_ptr<const project>(prj), evaluation](con::JsonWriter& json) {
        write_project_figures(*evaluated, json, evaluation);
      };
      break;
    }
    case con::BatchMode::pdf: {
      const std::string pdf = con::certificate_name(path);
      const std::string unwritten = write_certificate(*prj, path, pdf, paper);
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
