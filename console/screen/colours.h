#pragma once
// The sixteen text colours of the 80x25 screen, by their VGA names, the
// blink that is added to a colour, and the colours the programs give to
// each kind of text.
#include <cstdint>

namespace con {

namespace colour {

constexpr int16_t black = 0;
constexpr int16_t blue = 1;
constexpr int16_t green = 2;
constexpr int16_t cyan = 3;
constexpr int16_t red = 4;
constexpr int16_t magenta = 5;
constexpr int16_t brown = 6;
constexpr int16_t light_grey = 7;
constexpr int16_t dark_grey = 8;
constexpr int16_t light_blue = 9;
constexpr int16_t light_green = 10;
constexpr int16_t light_cyan = 11;
constexpr int16_t light_red = 12;
constexpr int16_t light_magenta = 13;
constexpr int16_t yellow = 14;
constexpr int16_t white = 15;

// Added to a text colour, makes the text blink.
constexpr int16_t blink = 16;

// The colour of each kind of text in both programs.
constexpr int16_t label = light_grey;               // templates, labels and frames
constexpr int16_t value = light_cyan;               // entered and computed values, key names
constexpr int16_t message = yellow;                 // questions, warnings, messages and help
constexpr int16_t list_title = white;               // titles of lists
constexpr int16_t passes = light_green;             // PASSES, and the light-green prompts
constexpr int16_t fails = light_red;                // FAILS and file errors
constexpr int16_t message_label = yellow + blink;   // the blinking ERROR or WARNING of a numbered message
constexpr int16_t popup_error = light_red + blink;  // the blinking ERROR on the credit popup's message line

}  // namespace colour

}  // namespace con
