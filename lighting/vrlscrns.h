#pragma once
// Screen templates and command bars of the lighting program.
namespace lighting {

// Blanks the command-bar and message rows 22 to 25 (columns 1 to 79).
void clear_bottom();

}  // namespace lighting
