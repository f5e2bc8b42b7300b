// The C library's formatting, as the reports were formatted before the
// formatter of console/text. Linked ahead of console_text, these definitions
// take the place of that formatter, so that the same generated projects can
// be reported both ways and the texts compared.
#include <cstdarg>
#include <cstdio>

#include "console/text/format.h"
#include "console/text/format_printf.h"

namespace con {

std::string format(const char* fmt, ...) {
  std::string out;
  va_list args;
  va_start(args, fmt);
  append_printf(out, fmt, args);
  va_end(args);
  return out;
}

void append_format(std::string& out, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  append_printf(out, fmt, args);
  va_end(args);
}

}  // namespace con
