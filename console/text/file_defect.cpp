/*
 * Builds the message for a defective project file from its kind, part and line; notice only puts
 * "File " before what.
 */
#include "console/text/file_defect.h"

#include <utility>

namespace con {

std::string FileDefect::what() const {
  switch (kind) {
    case Kind::incomplete:
      return "incomplete: " + part + " is missing";
    case Kind::damaged:
      return "damaged: line " + std::to_string(line) + ", field " + part + " is not a number";
    case Kind::none:
      break;
  }
  return {};
}

std::string FileDefect::notice() const { return ok() ? std::string{} : "File " + what(); }

// The line stays 0, as what prints it for damaged fields alone.
FileDefect incomplete_file(std::string part) { return {FileDefect::Kind::incomplete, std::move(part), 0}; }

FileDefect damaged_field(std::size_t line, std::string field) {
  return {FileDefect::Kind::damaged, std::move(field), line};
}

}  // namespace con
