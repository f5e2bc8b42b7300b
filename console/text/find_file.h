#pragma once
// Finding a project file whatever the letter case of its name: names are
// typed in upper case, while files copied from elsewhere often are not.
#include <optional>
#include <string>

namespace con {

// The regular file that `path` names: `path` itself when it is a regular
// file; else the one regular file of its folder whose name differs from
// `path`'s last name only in the case of ASCII letters, given with the
// folder as `path` gives it. nullopt when there is none, or more than one
// (no guess is made between them).
std::optional<std::string> find_ignoring_case(const std::string& path);

}  // namespace con
