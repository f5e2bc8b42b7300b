// Regression coefficients of the annual heating and cooling loads of an
// exterior wall, by cardinal direction, and the coefficients of the wall
// mass corrections by insulation position: the regression coefficients on
// which the code's exterior wall criteria are built.
#include "envelope/tables/load_coefficients.h"

namespace envelope {

const char component_names[component_count][component_name_size] = {
    "CLU", "CLUO", "CLXUO", "CLM", "CLG", "CLS", "CLC", "HLU", "HLUO", "HLXUO", "HLM", "HLG", "HLS", "HLC",
};

const char term_labels[term_count][term_label_size] = {
    "CDH80",
    "CDH80^2",
    "(VS*CDH80)^2",
    "DR",
    "EAc*VS*CDD50",
    "Gc",
    "Gc^2*EAc^2*VS*CDD50",
    "Gc^2*EAc^2*VS*CDD65",
    "EAc*(VS*CDD50)^2",
    "Gc*CDD50",
    "Gc^2*CDD65",
    "1",
    "EAc*VS*CDD65",
    "EAc^2*VS*CDD50",
    "Gc*CDD65",
    "Gc*EAc*VS*CDD50",
    "Gc*EAc*(VS*CDD50)^2",
    "Gc*EAc^2*VS*CDD50",
    "Gc*CDD50^3",
    "Gc*CDD65^3",
    "Gc^2*EAc*VS*CDD50",
    "EAc",
    "EAc*(VS*CDD65)^2",
    "EAc^2",
    "EAc^2*(VS*CDD65)^2",
    "CDD50",
    "CDD50^2",
    "CDD65",
    "(VS*CDD65)^2",
    "VS*CDD50",
    "(VS*CDD50)^2",
    "VS",
    "DR^2",
    "HDD50",
    "(VS*HDD65)^2",
    "HDD65",
    "EAh*VS*HDD65",
    "EAh*(VS*HDD50)^2/UO",
    "EAh*(VS*HDD65)^2/UO",
    "EAh^2*VS*HDD65/UO^2",
    "UO*Gh*HDD65",
    "Gh^2*EAh^2*VS*HDD50",
    "UO*EAh*VS*HDD65",
    "UO*HDD50",
    "EAh*(VS*HDD65)^2",
    "EAh^2*VS*HDD65/UO",
    "Gh*HDD65",
    "Gh*UO*HDD65",
    "Gh*EAh*VS*HDD65",
    "Gh*EAh^2*VS*HDD50",
    "Gh^2*HDD65",
    "Gh^2*EAh^2*VS*HDD65",
    "EAh*(VS*HDD50)^2",
    "EAh^2*VS*HDD50",
    "EAh^2*VS*HDD65",
    "HDD65^2",
    "VS^2",
    "VS*HDD50",
    "VS*HDD65",
    "(VS*HDD50)^2",
};

const double mass_table[mass_row_count][3] = {
    {220.724503, 139.105667, 181.616776},      // M0
    {-0.056589, -0.033991, -0.055196},         // M1
    {-118.835388, -10.326704, -34.158966},     // M2
    {-13.67442, -20.867386, -25.591934},       // M3
    {0.236381, 0.283882, 0.081029},            // M4
    {0.959588, 0.305851, 1.418998},            // M5
    {-0.255004, 0.022622, 0.432421},           // M6
    {-905.677979, -307.943848, -1882.926758},  // M7
    {425.191895, 80.20961, 443.195801},        // M8
    {-2.5106, 0.049955, 0.4302},               // M9
    {-43.387955, -5.989545, -28.285065},       // M10
    {-259.723389, -11.396114, -63.562256},     // M11
    {-33.975525, 0.366851, 20.84465},          // M12
    {20.488235, 30.253494, 9.817521},          // M13
    {-26.209152, 8.833706, 24.459824},         // M14
    {-241.173386, -22.254623, -70.337494},     // M15
    {18.897781, 29.329697, 9.88428},           // M16
    {-0.35379, -0.023878, -0.114646},          // M17
    {156.305634, 63.322754, 326.344727},       // M18
    {-74.098999, -16.334656, -77.635498},      // M19
    {0.445363, -0.011114, -0.074788},          // M20
    {7.496696, 1.295576, 5.204088},            // M21
    {6e-06, 7e-06, 6e-06},                     // M22
    {-0.001537, -0.001799, -0.001492},         // M23
    {13.388575, 15.116148, 19.83136},          // M24
    {1.933217, 2.105596, 1.457923},            // M25
    {-11.89666, -13.305299, -15.562034},       // M26
    {0.464317, 0.183966, 0.071887},            // M27
    {0.009447, 0.025504, 0.026392},            // M28
    {-0.099954, 0.045871, 0.775432},           // M29
    {-1223.39624, -622.080078, 0.200792},      // M30
    {-0.945353, -0.519158, -0.637875},         // M31
    {-6.7e-05, -6.9e-05, -7e-06},              // M32
    {3.858493, 4.137914, 2.424339},            // M33
    {7.582887, 6.238024, 7.980392},            // M34
    {-0.777369, -0.771123, -0.169907},         // M35
    {9.014718, 7.722863, 8.585447},            // M36
    {0.20068, 0.208271, -0.038589},            // M37
    {206.638214, 105.984894, 3.139744},        // M38
    {0.257293, 0.198297, 0.186262},            // M39
};

}  // namespace envelope
