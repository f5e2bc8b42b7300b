// Words and plain numbers of the lighting file formats.
#include "lighting/file/fieldtext.h"

#include "console/text/lines.h"
#include "console/text/numbers.h"

namespace lighting {

// Each helper cuts its input down to a first word before using it, and the number readers give a
// fallback value when that word cannot be read.
void find_data(std::string& dest, std::string_view src, int num) {
  dest.assign(con::first_word(con::window(src, 0, num > 0 ? static_cast<size_t>(num) : 0)));
  // A newline inside the word ends it, so "AB\nCD" leaves "AB" in dest.
  const size_t newline = dest.find('\n');
  if (newline != std::string::npos) dest.resize(newline);
}

double number_in(std::string_view text, bool allow_sign) {
  return con::read_number(con::first_word(text), {.sign = allow_sign, .fraction = true}).value_or(0.0);
}

int64_t whole_in(std::string_view text, int64_t largest, int64_t empty) {
  const std::optional<double> value =
      con::read_number(con::first_word(text), {.largest = static_cast<double>(largest)});
  return value ? static_cast<int64_t>(*value) : empty;
}

}  // namespace lighting
