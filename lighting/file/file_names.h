#pragma once
// Names of lighting project files.
#include <cstdint>
#include <string>
#include <string_view>

namespace lighting {

// Characters a typed name may have.
inline constexpr int16_t typed_name_chars = 28;

// Characters of a typed name that are upper-cased.
inline constexpr size_t upper_cased_name_length = 25;

// The file of a typed name: its first 25 letters upper-cased and ".VRL"
// appended (a typed name never carries an extension).
std::string project_file_name(std::string_view typed);

}  // namespace lighting
