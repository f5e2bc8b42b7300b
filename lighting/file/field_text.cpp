// Words and plain numbers of the lighting file formats.
#include "lighting/file/field_text.h"

#include "console/text/lines.h"
#include "console/text/numbers.h"

namespace lighting {

void find_data(std::string& dest, std::string_view src, int num) {
  dest.assign(con::first_word(con::window(src, 0, num > 0 ? static_cast<size_t>(num) : 0)));
  const size_t newline = dest.find('\n');
  if (newline != std::string::npos) dest.resize(newline);
}

}  // namespace lighting
