// Messages of a failed check run.
#include <cstdio>

#include "envelope/engine/checks.h"
#include "envelope/engine/city.h"
#include "envelope/engine/climate_rules.h"
#include "envelope/engine/floor_area_class.h"
#include "envelope/engine/project.h"
#include "envelope/engine/wall_u_limits.h"
#include "envelope/tables/climate.h"

namespace envelope {

namespace {

// The single-line messages of codes 1 to 10, by code.
constexpr const char* grid_messages[] = {
    "",
    incorrect_city_message,
    "No CODE:  Please enter H, C, or B.",
    "Incorrect WALL AREA:  Total wall area must exceed zero.",
    "Nonzero parameters are not allowed when WL AREA equals zero.",
    "GL AREA cannot be greater than WL AREA.",
    "Nonzero glazing parameters are not allowed when GL AREA equals 0.",
    "Data entry required.",
    "Blinking data out of range.",
    "INS POS must be an integer value.",
    "Uof and WALL Uo cannot both be zero.",
};

// Both texts finish a sentence whose first line ends in "unless", and the wall Uo and WWR rules of
// one floor-area class share one. The two halves must be reworded together.
constexpr char table_ref_125[] = "the combined wall transmittance does not exceed 0.125 (refer to Table 5.3-5).";
constexpr char table_ref_091[] = "the combined wall transmittance does not exceed 0.091 (refer to Table 5.3-5).";

// The pointers refer to string literals, so the pair can be returned by value with nothing to
// free. A null first tells check_message to compose that line itself.
struct two_lines {
  const char* first;
  const char* second;
};

two_lines climate_lines(const project& p, int16_t sub_code) {
  // Only the two extreme Uof rules use this: each has one sub-code for both floor-area classes and
  // must pick between 0.125 and 0.091 here. The wall Uo and WWR rules already carry the class in
  // their sub-code.
  const bool large = large_floor_area(p);
  switch (sub_code) {
    case rule_extreme_uof_85:
      return {"For HDD65 > 15000, Uof may not exceed 0.45 unless the combined",
              large ? "wall transmittance does not exceed 0.125 (refer to Table 5.3-5)."
                    : "wall transmittance does not exceed 0.091 (refer to Table 5.3-5)."};
    case rule_extreme_uof_89:
      return {"For HDD65 > 15000, Uof may not exceed 0.52 unless the combined wall",
              large ? "transmittance does not exceed 0.125 (Table 5.3-5 and ORVECA 47.3 Addenda F)."
                    : "transmittance does not exceed 0.091 (Table 5.3-5 and ORVECA 47.3 Addenda "
                      "F)."};
    case rule_extreme_wall_u_large:
      return {"For HDD65 > 15000 and Floor Area \xF2 12000, Wall Uo may not exceed 0.053 unless", table_ref_125};
    case rule_extreme_wall_u_small:
      return {"For HDD65 > 15000 and Floor Area < 12000, Wall Uo may not exceed 0.04 unless", table_ref_091};
    case rule_extreme_wwr_large:
      // The limit of the large floor-area class is 0.125, as for its wall U.
      return {"For HDD65 > 15000 and Floor Area \xF2 12000, WWR may not exceed 0.2 unless", table_ref_125};
    case rule_extreme_wwr_small:
      return {"For HDD65 > 15000 and Floor Area < 12000, WWR may not exceed 0.15 unless", table_ref_091};
    // The 3000, 0.1 and 0.81 here, like the 0.72 below, repeat constants of check_tables.h as
    // plain text, so a limit changed there must be changed here too.
    case rule_uof_85:
      return {"For HDD65 > 3000 and WWR > 0.1, Uof must not exceed 0.81.",
              "Refer to Section 5.5.6.4.1 of the Standards."};
    case rule_uof_89:
      return {"For HDD65 > 3000 and WWR > 0.1, Uof must not exceed 0.72.",
              p.orveca_edition ? "Refer to Section 8.6.10.2(b) of the Standards and Addendum f."
                               : "Refer to Section 5.5.6.4.1(b) of the Standards and ORVECA Addendum f."};
    // Of the sub-codes apply_climate_rules can set, only rule_light_wall_u gets here. Its first
    // line needs the site and a computed limit, so it is returned as null.
    default:
      break;
  }
  return {nullptr,
          p.orveca_edition ? "Refer to Figure 8-8 of the Standards." : "Refer to Figure 5.5-3 of the Standards."};
}

}  // namespace

void check_message(const project& p, const check_result& result, char (&first)[check_line_size],
                   char (&second)[check_line_size]) {
  first[0] = '\0';
  second[0] = '\0';
  if (result.code != check_climate) {
    // The bounds keep the index inside grid_messages. Code 0 leaves both lines empty; codes 1 to
    // 10 fill only the second.
    if (result.code > 0 && result.code < check_climate)
      std::snprintf(second, sizeof second, "%s", grid_messages[result.code]);
    return;
  }
  const two_lines lines = climate_lines(p, result.sub_code);
  if (lines.first != nullptr) {
    std::snprintf(first, sizeof first, "%s", lines.first);
  } else {
    // The city number is valid here, since run_checks refuses a bad city before it reaches the
    // climate rules. hc_wall_u_limit gets the same arguments as in the rule, so the line shows the
    // limit that was compared, to two decimals, provided the project has not changed since the
    // run.
    const climate_row& site = climate(p.city_index);
    std::snprintf(first, sizeof first, "For %s %s and HC < 7, Wall Uo must not exceed %.2lf.", site.name, site.state,
                  hc_wall_u_limit(p, site.hdd65));
  }
  std::snprintf(second, sizeof second, "%s", lines.second);
}

}  // namespace envelope
