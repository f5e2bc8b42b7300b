/*
 * Turns a numeric margin into signed display text.
 */
#include "console/text/certificate.h"

#include <fmt/format.h>

namespace con {

std::string margin_text(double spare, double limit, int places, const std::string& unit) {
  std::string text = fmt::format("{:+.{}f}", spare, places);
  if (!unit.empty()) text += ' ' + unit;
  // Dividing by a zero limit would print inf or nan; 5 spare of 200 gives +2.5.
  if (limit != 0.0) text += fmt::format(" ({:+.1f} %)", 100.0 * spare / limit);
  return text;
}

}  // namespace con
