#pragma once
// Names of lighting project files.
#include <string>
#include <string_view>

namespace lighting {

// Characters of a typed name that are upper-cased.
inline constexpr size_t upper_cased_name_length = 25;

// The file of a typed name: its first 25 letters upper-cased and ".VRL"
// appended (a typed name never carries an extension).
std::string project_file_name(std::string_view typed);

// The existing regular file that `filename` names: the name itself when it
// exists, otherwise the one file of its folder whose name differs only in
// case. Empty when there is none (or more than one such file).
std::string find_project_file(const std::string& filename);

}  // namespace lighting
