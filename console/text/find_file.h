#pragma once
// Finding a project file whatever the letter case of its name: names are
// typed in upper case, while files copied from elsewhere often are not.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace con {

// The regular file that `path` names: `path` itself when it is a regular
// file; else the one regular file of its folder whose name differs from
// `path`'s last name only in the case of ASCII letters, given with the
// folder as `path` gives it. nullopt when there is none, or more than one
// (no guess is made between them).
std::optional<std::string> find_ignoring_case(const std::string& path);

// The same lookup for many names: each folder is listed once, at its first
// lookup, so that a name costs the same however large its folder is. For a
// run over files given at once (the folders do not change meanwhile).
// Several threads may look names up at once; only the folder listings are
// shared, so a name that is found as it is given waits for no other.
class FileFinder {
 public:
  std::optional<std::string> find(const std::string& path);

 private:
  std::mutex mutex_;  // guards folders_
  // Per folder: the regular files by their upper-cased names.
  std::map<std::string, std::multimap<std::string, std::string>> folders_;
};

}  // namespace con
