// Selection of the tables of the code set in force.
#include "lighting/engine/code_set.h"

#include "lighting/engine/project.h"

namespace lighting {

const double* upd_table(uint16_t code_set) {
  switch (code_set) {
    case code_set_zan_1989:
      return temp_upd_89;
    case code_set_zan_1993:
      return temp_upd_93;
    case code_set_orveca:
      return temp_upd_ORVECA;
    default:
      return nullptr;
  }
}

ulpa_rows ulpa_table(uint16_t code_set) {
  switch (code_set) {
    case code_set_zan_1989:
      return bld_type_89;
    case code_set_zan_1993:
      return bld_type_93;
    case code_set_orveca:
      return bld_type_ORVECA;
    default:
      return nullptr;
  }
}

int strategies_in_force(const project& prj) {
  // Any value but the ORVECA set gets the ZAN count, so an unknown code set has an answer here
  // although the table look-ups give nullptr for it.
  return prj.temp_yr_flag == code_set_orveca ? orveca_strategy_count : zan_strategy_count;
}

void set_temp_yr_flag(project& prj) {
  // The remainder wraps the last set to the first: (2 + 1) % 3 = 0. With incl_orveca clear, a flag
  // still at 2 goes to the 1989 set.
  if (prj.incl_orveca)
    prj.temp_yr_flag = static_cast<uint16_t>((prj.temp_yr_flag + 1) % 3);
  else
    prj.temp_yr_flag = prj.temp_yr_flag == code_set_zan_1989 ? code_set_zan_1993 : code_set_zan_1989;
}

}  // namespace lighting
