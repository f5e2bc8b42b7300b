#pragma once
// The rows of the 80x25 screen that both programs give a fixed use.
#include <cstdint>

namespace con::row {

constexpr int16_t command_bar_first = 22;  // rows 22..25 hold the command bars
constexpr int16_t message = 25;            // questions, messages and the key wait
constexpr int16_t last = 25;

}  // namespace con::row
