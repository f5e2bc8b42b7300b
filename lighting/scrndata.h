#pragma once
// Display of the lighting screens' values.
namespace lighting {

// Draws the screen in front again and puts the cursor back where it was.
void redraw();

}  // namespace lighting
