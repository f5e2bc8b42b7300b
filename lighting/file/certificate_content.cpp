/*
 * Turns an evaluated project into the content of its certificate: captions, a list of verdicts
 * with their figures, a summary line and the overall result. The pass flags and the wattages are
 * read as the project stores them, so the evaluation has to run first; with untouched flags the
 * criteria read FAILS. Figures set against an allowance share one helper that rounds and formats
 * them, while the controls verdict counts its spaces at the time of the call.
 */
#include "lighting/file/certificate_content.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "console/text/lines.h"
#include "lighting/engine/evaluation.h"
#include "lighting/file/project_writer.h"
#include "lighting/tables/tables.h"

namespace lighting {

namespace {

std::string watts(double value) { return fmt::format("{:.0f} W", value); }

// An allowance as the report prints it: "NA" for none.
std::string allowance_text(double value) { return value == 0.0 ? "NA" : watts(value); }

std::string code_set_text(const project& prj) {
  // Taking every value from code_set_orveca upward here leaves only 0 and 1 as indexes into the
  // caption table.
  if (prj.temp_yr_flag >= code_set_orveca) return "ORVECA/TORVI STANDARD 47.3-1989";
  return std::string(con::trim_blanks(code_set_caption[prj.temp_yr_flag]));
}

const char* verdict_word(bool passes) { return passes ? "PASSES" : "FAILS"; }

// A design figure against its allowance, which the evaluation compares
// rounded to whole watts.
con::CertificateVerdict compared(std::string requirement, bool passes, const char* design_label, double design,
                                 double allowance) {
  // The margin is taken from the rounded limit, to agree with the verdict: an allowance of 1250.4
  // W and a design of 1200 W give a limit of 1250 and a margin of 50.
  const double limit = std::floor(allowance + 0.5);
  return {std::move(requirement),
          verdict_word(passes),
          {{design_label, watts(design)},
           {"allowance", allowance_text(allowance)},
           {"margin", con::margin_text(limit - design, limit, 0, "W")}}};
}

con::CertificateVerdict controls_verdict(const project& prj) {
  const controlled_spaces controlled = count_controlled_spaces(prj);
  const bool passes = prj.verdicts.cntrl_flag_pass == 1;
  return {"Lighting controls",
          verdict_word(passes),
          {{"spaces short of the control points required:",
            fmt::format("{} of {}", controlled.short_of_controls, controlled.spaces)}}};
}

}  // namespace

con::Certificate certificate_of(const project& prj) {
  const verdict_flags& v = prj.verdicts;
  // Flag value 1 means both criteria are met, so it counts for PC as well as SPC; 2 is SPC alone
  // and 3 is PC alone.
  const bool pc = v.int_flag_pass == 1 || v.int_flag_pass == 3;
  const bool spc = v.int_flag_pass == 1 || v.int_flag_pass == 2;
  const bool exterior = v.ext_flag_pass == 1;
  con::Certificate c;
  c.code_set = code_set_text(prj);
  c.building = std::string(con::trim_blanks(prj.building_descrip));
  c.date = std::string(con::trim_blanks(prj.date));
  c.verdicts.push_back(compared("Interior, prescriptive criteria (PC)", pc, "CLP", prj.design_sum1, prj.ilpl));
  c.verdicts.push_back(compared("Interior, system performance criteria (SPC)", spc, "ALP", prj.alp_total, prj.allow));
  const std::string interior(con::trim_blanks(interior_verdict_text(prj)));
  // Keeps what starts two characters after the first blank, dropping the leading word and its gap:
  // "AB  CD" would give "CD".
  c.verdicts.push_back({"Interior lighting", interior.substr(interior.find(' ') + 2), {}});
  c.verdicts.push_back(controls_verdict(prj));
  c.verdicts.push_back(compared("Exterior lighting", exterior, "design", prj.design_sum2, prj.sum_ext));
  c.verdict_lines.push_back(verdict_line(prj));
  // Either interior criterion is enough, but controls and exterior must both pass.
  c.passes = v.int_flag_pass != 0 && v.cntrl_flag_pass == 1 && exterior;
  return c;
}

}  // namespace lighting
