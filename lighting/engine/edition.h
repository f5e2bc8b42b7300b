#pragma once
// The edition of the lighting program is fixed when it is built: the ORVECA
// edition (the delivered `vorlan`) or the ZAN edition. This is the one place
// that reads the build setting.
#include <cstdint>

#ifndef LIGHTING_ORVECA_EDITION
#error "LIGHTING_ORVECA_EDITION must be defined to 1 (ORVECA edition) or 0 (ZAN edition)"
#endif

namespace lighting {

// Edition flag: 1 in the ORVECA edition, 0 in the ZAN edition.
inline constexpr int16_t orveca = (LIGHTING_ORVECA_EDITION) ? 1 : 0;

}  // namespace lighting
