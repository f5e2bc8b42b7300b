#pragma once
// Display of the lighting screens' values.
namespace lighting {

// Draws the screen in front again, with the cursor on its first field.
void redraw();

}  // namespace lighting
