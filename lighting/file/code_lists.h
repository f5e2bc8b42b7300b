#pragma once
// The space-type code lists written by the command-line options -8 and -9.
#include <string>

#include "console/text/file_error.h"

namespace lighting {

// Year argument of dump_codes that selects the ZAN 1993 list; any other
// value selects ZAN 1989.
inline constexpr int code_list_1993 = 9;

// File name of the code list of a year: "SPCODE93.FIL" or "SPCODE89.FIL".
const char* code_list_name(int year);

// The whole text of the code list: the catalogue by category with the unit
// power densities of ZAN 1993 (year 9) or ZAN 1989.
std::string code_list_text(int year);

// Writes the code list into the current folder; why it could not be written.
con::FileError dump_codes(int year);

}  // namespace lighting
