#pragma once
// Opening a blank line at the cursor and removing the line under it, on the
// SPACE SCREEN and the EXTERIOR LIGHTING SCREEN.
namespace lighting {

void insert_a_record();
void delete_a_record();

}  // namespace lighting
