// The envelope project file: reading the inputs back out of a saved report,
// the file names of Load and Save, and the safe save. The dialogues around
// them (listing, prompts, overwrite question, messages) belong to the screens.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "console/text/file_defect.h"
#include "console/text/file_error.h"
#include "envelope/engine/project.h"

namespace envelope {

// Copies the value after the first `keyword` of `line`: the keyword and every
// following ":" and white-space character are skipped, then at most `length`
// characters are taken (fewer when the line ends). The destination is left
// unchanged when the keyword is absent; it must hold length + 1 characters.
// Control characters become blanks.
void get_labelled_field(std::string_view keyword, std::string_view line, char* destination, int length);

// Empties a text whose first character is neither a letter, nor a digit, nor ".".
void drop_non_value(char* text);

// Restores the leading blank of " Vertical " and " Heated " (`text` holds
// at least 11 characters).
void fix_choice_text(char* text);

enum read_result : int16_t {
  read_ok = 0,
  read_not_project = 1,  // no "CITY" line, or no "WL AREA" line after it
};

// Parses a report text (LF or CR LF line ends, ^Z ends it) into the project.
// The project is reset (init_project) and filled only when the text has a
// "CITY" line and a "WL AREA" line; otherwise the project is left untouched.
// A text that ends before the verdict line Save always writes last still
// loads as far as it goes, and `defect` (when given) names the first part
// it lacks ("incomplete: the R-VALUE block is missing"); after read_ok it is
// cleared for a whole file. defect->notice() is the one-line message of Load.
// What the text lacks, cut off or written as "?" by a save of a project
// that lacked it, is noted in p.missing: missing data until it is entered.
// `named_edition` (when given) receives the edition whose version line
// ("KESTRO Version 2.4 - February 1993" or "... - March 1996") the header
// holds, none when it holds neither.
int16_t read_project(project& p, std::string_view bytes, con::FileDefect* defect = nullptr,
                     std::optional<int16_t>* named_edition = nullptr);

enum load_result : int16_t {
  load_ok = 0,
  load_cannot_open = -1,  // missing, unreadable or not a regular file
  load_not_project = -2,  // readable, but not an envelope project file
};

// Loads the file at `path`: read_project on its bytes. Nothing is checked or
// calculated here; after load_ok the program runs its Load sequence (the
// prescriptive check for an extreme site, else the checks and the calculation).
// `why` (when given) receives the reason a file cannot be opened; `defect`
// (when given) what read_project found missing.
int16_t load_project_file(project& p, const std::string& path, con::FileError* why = nullptr,
                          con::FileDefect* defect = nullptr);

// Writes the report (CR LF line ends) to `path` through a temporary file, so
// that a failure leaves the old file whole; an existing file that may not be
// written is refused. 0 saved, 1 failed; `why` (when given) receives the reason.
int16_t save_project_file(project& p, const std::string& path, con::FileError* why = nullptr,
                          std::FILE* dump = nullptr);

// The characters of a typed file name that name the file.
inline constexpr size_t file_name_chars = 21;

// The names of a typed file name: cut before its first "." or blank (a name
// with neither is cut to file_name_chars characters); `current` keeps the letters as
// typed, `path` is current + ".KST" with its first 25 characters upper-cased.
struct project_name {
  std::string current;
  std::string path;
};
project_name project_file_name(std::string_view typed);

// The file to open for a path: the path itself when it is a regular file,
// else the one regular file of its folder whose name differs from it only in
// letter case; the path unchanged when there is none (or more than one).
std::string resolve_project_path(const std::string& path);

// "Cannot open " and the file name.
std::string cannot_open_message(const std::string& path);
// What is said of a file that opened but holds no project (load_not_project),
// after its name.
inline constexpr char not_project_reason[] = "is not an envelope project file";
// The file name, a blank and not_project_reason.
std::string not_project_message(const std::string& path);
// "  Save output to file --> " and the file name.
std::string saved_message(const std::string& path);

}  // namespace envelope
