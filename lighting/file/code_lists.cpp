// Writing the space-type catalogue as a text file.
#include "lighting/file/code_lists.h"

#include "console/text/columns.h"
#include "console/text/textfile.h"
#include "lighting/tables/tables.h"

namespace lighting {

const char* code_list_name(int year) { return year == code_list_1993 ? "SPCODE93.FIL" : "SPCODE89.FIL"; }

std::string code_list_text(int year) {
  const double* upd = year == code_list_1993 ? temp_upd_93 : temp_upd_89;
  std::string out;
  {
    con::Columns list(out);
    list.text("Space Type Code            Description                            UPD CODE\n\n\n");
    list.text(std::string(74, '-')).end_line();
    // The catalogue starts at index 1 and ends at the first category with an empty name, so that
    // end entry must stay in the table.
    for (int c = 1; spaces[c].category[0] != '\0'; ++c) {
      const space_category& cat = spaces[c];
      // A category without codes is left out together with its heading.
      if (cat.number == 0) continue;
      list.left(cat.category, 45).end_line();
      // The codes of a category are consecutive from its first id: id 10 with number 3 lists 10,
      // 11 and 12. The same code indexes both the description and the density.
      for (int code = cat.id[0]; code < cat.id[0] + cat.number; ++code)
        list.blank(6).whole(code, 3).blank(11).left(sp_val[code], 45).blank().fixed(upd[code], 6, 2).end_line();
    }
  }  // the last lines go to `out` here
  return out;
}

con::FileError dump_codes(int year) { return con::save_file_atomically(code_list_name(year), code_list_text(year)); }

}  // namespace lighting
