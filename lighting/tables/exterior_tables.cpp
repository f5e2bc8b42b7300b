// Exterior area codes and their lighting power allowances, the same in all
// three code sets: W per linear ft for the exit and entrance lengths (codes
// 1, 2 and 6), W/ft2 for the illuminated areas.
#include "lighting/tables/tables.h"

namespace lighting {

const char extscr_val[exterior_code_count + 1][51] = {
    "                                                  ",
    "Exit (with or without canopy)                     ",  // 1
    "Entrance (without canopy)                         ",  // 2
    "Entrance (with canopy) high traffic               ",  // 3
    "Entrance (with canopy) light traffic              ",  // 4
    "Entrance (with canopy) loading area               ",  // 5
    "Entrance (with canopy) loading door               ",  // 6
    "Building exterior surfaces/facades                ",  // 7
    "Storage/non-manufacturing work areas              ",  // 8
    "Other activity areas for casual use               ",  // 9
    "Private driveways/walkways                        ",  // 10
    "Public driveways/walkways                         ",  // 11
    "Private parking lots                              ",  // 12
    "Public parking lots                               ",  // 13
};

const double temp_allow[exterior_code_count + 1] = {
    0.0,
    25.0,  // 1, W per linear ft
    30.0,  // 2, W per linear ft
    10.0,  // 3, W per ft2
    4.0,   // 4, W per ft2
    0.4,   // 5, W per ft2
    20.0,  // 6, W per linear ft
    0.25,  // 7, W per ft2
    0.2,   // 8, W per ft2
    0.1,   // 9, W per ft2
    0.1,   // 10, W per ft2
    0.15,  // 11, W per ft2
    0.12,  // 12, W per ft2
    0.18,  // 13, W per ft2
};

}  // namespace lighting
