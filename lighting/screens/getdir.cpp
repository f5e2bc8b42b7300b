/*
 * Turns down every file request: both functions return 1, which means abandoned to a caller, and
 * the three shared names stay as they are.
 */
#include "lighting/screens/getdir.h"

#include "console/screen/colours.h"
#include "console/screen/rows.h"
#include "console/widgets/messages.h"

namespace lighting {

std::string filename;
std::string CurName;
std::string CurFile;

int16_t get_filnam(int16_t) { return 1; }

int16_t get_dir(int16_t) {
  con::lighting_io::ScrPutS("The file dialogues are not available yet.", con::row::message, 1, con::colour::message, 0);
  return 1;
}

}  // namespace lighting
