// Writing the space-type catalogue as a text file.
#include "lighting/file/code_lists.h"

#include "console/text/format.h"
#include "console/text/textfile.h"
#include "lighting/tables/tables.h"

namespace lighting {

const char* code_list_name(int year) { return year == code_list_1993 ? "SPCODE93.FIL" : "SPCODE89.FIL"; }

std::string code_list_text(int year) {
  const double* upd = year == code_list_1993 ? temp_upd_93 : temp_upd_89;
  std::string out = "Space Type Code            Description                            UPD CODE\n\n\n";
  out.append(74, '-');
  out += '\n';
  for (int c = 1; spaces[c].category[0] != '\0'; ++c) {
    const space_category& cat = spaces[c];
    if (cat.number == 0) continue;
    con::append_format(out, "%-45s\n", cat.category);
    for (int code = cat.id[0]; code < cat.id[0] + cat.number; ++code)
      con::append_format(out, "      %3d           %-45s %6.2lf\n", code, sp_val[code], upd[code]);
  }
  return out;
}

con::FileError dump_codes(int year) { return con::save_file_atomically(code_list_name(year), code_list_text(year)); }

}  // namespace lighting
