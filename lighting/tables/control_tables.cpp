// Control type codes with their control-point credits, and the control
// strategies with their power adjustment factors (the strategies of rows
// 6 to 20 earn credit only in the ORVECA code set).
#include "lighting/tables/tables.h"

namespace lighting {

const char control_code[control_code_rows][16] = {
    "0 - NONE      0", "MANUAL        1", "OCCUPANCY     2", "TIMER         2",
    "3 LEVEL       2", "4 LEVEL       3", "AUTOMATIC     3",
};

// The control types a space line may name, with their control-point credit
// and their 9-character screen and 10-character file texts. Letters are
// accepted in either case.
const control_type control_types[control_code_rows] = {
    {'0', 0, "         ", "          "}, {'M', 1, "   MANUAL", " MANUAL   "}, {'O', 2, "OCCUPANCY", " OCCUPANCY"},
    {'T', 2, "    TIMER", " TIMER    "}, {'3', 2, "  3 LEVEL", " 3 LEVEL  "}, {'4', 3, "  4 LEVEL", " 4 LEVEL  "},
    {'A', 3, "AUTOMATIC", " AUTOMATIC"},
};

const char controls_text[strategy_rows][27] = {
    "OCCUPANCY SENSOR (OS)    ",  // 0
    "DS/CONTINUOUS DIM (DS/CD)",  // 1
    "DS/MULTI STEP (DS/MS)    ",  // 2
    "DS/ON-OFF (DS/OO)        ",  // 3
    "LUMEN MAINTENANCE (LM)   ",  // 4
    "PROGRAMMABLE TIMER (PT)  ",  // 5
    "DS/CD & PT               ",  // 6
    "DS/MS & PT               ",  // 7
    "DS/OO & PT               ",  // 8
    "DS/CD & PT & LM          ",  // 9
    "DS/MS & PT & LM          ",  // 10
    "DS/OO & PT & LM          ",  // 11
    "LM & PT                  ",  // 12
    "OS & DS/CD               ",  // 13
    "OS & DS/MS               ",  // 14
    "OS & DS/OO               ",  // 15
    "OS & DS/CD & LM          ",  // 16
    "OS & DS/MS & LM          ",  // 17
    "OS & DS/OO & LM          ",  // 18
    "OS & LM                  ",  // 19
    "OS & PT                  ",  // 20
    "                         ",
};

const float control_factor[strategy_rows] = {
    0.30f,  // 0 OCCUPANCY SENSOR (OS)
    0.30f,  // 1 DS/CONTINUOUS DIM (DS/CD)
    0.20f,  // 2 DS/MULTI STEP (DS/MS)
    0.10f,  // 3 DS/ON-OFF (DS/OO)
    0.10f,  // 4 LUMEN MAINTENANCE (LM)
    0.15f,  // 5 PROGRAMMABLE TIMER (PT)
    0.35f,  // 6 DS/CD & PT
    0.25f,  // 7 DS/MS & PT
    0.15f,  // 8 DS/OO & PT
    0.40f,  // 9 DS/CD & PT & LM
    0.30f,  // 10 DS/MS & PT & LM
    0.20f,  // 11 DS/OO & PT & LM
    0.15f,  // 12 LM & PT
    0.40f,  // 13 OS & DS/CD
    0.35f,  // 14 OS & DS/MS
    0.35f,  // 15 OS & DS/OO
    0.45f,  // 16 OS & DS/CD & LM
    0.40f,  // 17 OS & DS/MS & LM
    0.35f,  // 18 OS & DS/OO & LM
    0.35f,  // 19 OS & LM
    0.35f,  // 20 OS & PT
    0.0f,
};

const char code_set_caption[3][10] = {" ZAN 1989", " ZAN 1993", " ORVECA  "};

}  // namespace lighting
