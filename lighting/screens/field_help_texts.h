#pragma once
// The texts of the field help: one message of 12 lines for each field that
// has help. Line 0 is the title; the others explain the field and give the
// values the program accepts.
#include <array>
#include <cstdint>

namespace lighting {

inline constexpr int help_message_count = 18;
inline constexpr int help_message_lines = 12;

struct message {
  std::array<const char*, help_message_lines> line;
};

// The messages as the ZAN code sets cite their standards.
extern const std::array<message, help_message_count> hlpmsg;

// Line `line` of message `msgno` as the edition shows it: the ORVECA
// edition cites its own Standard in four lines.
const char* help_line(int msgno, int line);

}  // namespace lighting
