#include "lighting/screens/ui_state.h"

namespace lighting {

uint8_t ch1 = 0;
uint8_t ch2 = 0;
uint16_t finished = 0;
con::rccoord cursor{};
uint16_t x = 1;
uint16_t y = 1;

}  // namespace lighting
