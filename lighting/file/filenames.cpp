// Project file names and their case-insensitive resolution.
#include "lighting/file/filenames.h"

#include <filesystem>
#include <system_error>

namespace lighting {

namespace {

// Builds project file names and finds them on disk whatever the case of their ASCII letters. The
// lookup tries the name as given, then scans its folder, folding case with the same helper that
// builds names. Filesystem queries report through error codes, and a failed one counts as no
// match.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

bool is_regular(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string project_file_name(std::string_view typed) {
  std::string name(typed);
  for (size_t i = 0; i < name.size() && i < upper_cased_name_length; ++i) name[i] = upper(name[i]);
  return name + ".VRL";
}

std::string find_project_file(const std::string& filename) {
  namespace fs = std::filesystem;
  const fs::path wanted(filename);
  if (is_regular(wanted)) return filename;
  const fs::path folder = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
  const std::string leaf = wanted.filename().string();
  std::string found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!same_ignoring_case(name, leaf) || !is_regular(it->path())) continue;
    // A second match is ambiguous: with "a.vrl" and "A.VRL" both present, asking for "A.vrl" gives
    // an empty result.
    if (!found.empty()) return {};
    // The result keeps the request's form, so a bare name comes back without the "." folder that
    // was searched.
    found = wanted.has_parent_path() ? (folder / name).string() : name;
  }
  return found;
}

}  // namespace lighting
