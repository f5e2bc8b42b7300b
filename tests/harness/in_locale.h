#pragma once
// Runs a test under a character-type locale (LC_CTYPE) of its choice, as a
// terminal's environment would set it, and puts the locale back after.
#include <clocale>
#include <string>

namespace testing_support {

class InLocale {
 public:
  explicit InLocale(const char* name) : before_(std::setlocale(LC_CTYPE, nullptr)) { std::setlocale(LC_CTYPE, name); }
  ~InLocale() { std::setlocale(LC_CTYPE, before_.c_str()); }
  InLocale(const InLocale&) = delete;
  InLocale& operator=(const InLocale&) = delete;

 private:
  std::string before_;
};

}  // namespace testing_support
