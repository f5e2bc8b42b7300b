// Look-up of control type codes.
#include "lighting/engine/control_codes.h"

#include "console/text/ascii.h"

namespace lighting {

const control_type* find_control_type(char code) {
  // Only the wanted letter is raised, so a letter code in control_types must be upper case to be
  // found.
  const char wanted = con::ascii::to_upper(code);
  for (const control_type& type : control_types)
    if (type.code == wanted) return &type;
  return nullptr;
}

uint16_t set_credit(char code) {
  const control_type* type = find_control_type(code);
  return type ? type->credit : 0;
}

}  // namespace lighting
