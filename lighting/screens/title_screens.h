#pragma once
// The title screens shown at start-up: a title page, a notice page and an
// acknowledgements page, each in the edition's own wording.
namespace lighting {

// Shows the three pages of the edition in force, each until a key is
// pressed, and leaves the screen cleared.
void program_start_up();

}  // namespace lighting
