/*
 * Decodes UTF-8 strictly, one character per call, and encodes single code points. The lead byte
 * alone settles how many bytes must follow and how far the second may range, so overlong and
 * out-of-range forms fail at the second byte. The checker and the replacer advance through a text
 * by the length the decoder returns; as that is at least 1, their loops end.
 */
#include "console/text/utf8.h"

namespace con {

namespace {

// What a lead byte asks of the bytes after it: how many there are, and the
// range of the first one (the later ones are 80..BF); the narrower ranges
// keep out overlong forms, surrogates and code points beyond U+10FFFF.
struct lead_rule {
  size_t continuations;
  unsigned char lowest, highest;
};

lead_rule rule_of(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return {1, 0x80, 0xBF};
  if (lead == 0xE0) return {2, 0xA0, 0xBF};
  // Must come before the E1..EF test, which covers ED too and would let surrogates through.
  if (lead == 0xED) return {2, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {2, 0x80, 0xBF};
  if (lead == 0xF0) return {3, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {3, 0x80, 0xBF};
  if (lead == 0xF4) return {3, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

Utf8Char first_utf8_char(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {1, true, lead};
  const lead_rule rule = rule_of(lead);
  if (rule.continuations == 0) return {1, false, 0};
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 continuations. E2 82
  // AC gives 2, then 0x82, then 0x20AC.
  char32_t code_point = lead & (0x3F >> rule.continuations);
  for (size_t i = 1; i <= rule.continuations; ++i) {
    if (i >= text.size()) return {i, false, 0, true};
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool in_range = i == 1 ? byte >= rule.lowest && byte <= rule.highest : (byte & 0xC0) == 0x80;
    // The offending byte stays out of the run, as it may start a character itself: E2 41 is an
    // invalid run of 1, then the letter A.
    if (!in_range) return {i, false, 0};
    code_point = (code_point << 6) | (byte & 0x3F);
  }
  return {rule.continuations + 1, true, code_point};
}

bool is_utf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      continue;
    }
    const Utf8Char c = first_utf8_char(text.substr(at));
    if (!c.valid) return false;
    at += c.length;
  }
  return true;
}

std::string with_replacements(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t at = 0; at < text.size();) {
    const Utf8Char c = first_utf8_char(text.substr(at));
    out.append(c.valid ? text.substr(at, c.length) : "\xEF\xBF\xBD");
    at += c.length;
  }
  return out;
}

// The first byte takes the bits above the six-bit groups: U+00E9 becomes C3 A9.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace con
