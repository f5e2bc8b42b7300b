// Project file names.
#include "lighting/file/file_names.h"

#include "console/text/ascii.h"

namespace lighting {

// Works on a copy of the typed name; characters past the limit keep their case.
std::string project_file_name(std::string_view typed) {
  std::string name(typed);
  con::ascii::upper_case_front(name, upper_cased_name_length);
  return name + ".VRL";
}

}  // namespace lighting
