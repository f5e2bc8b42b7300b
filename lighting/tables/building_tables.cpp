// Building types and their unit lighting power allowances (W/ft2 of gross
// lighted area) by building size, as published with the 1989 and 1993 code
// sets; the ORVECA code set uses the 1989 allowances unchanged.
#include "lighting/tables/tables.h"

namespace lighting {

const char building_string[12][31] = {
    "Fast Food/Cafeteria           ",  // A
    "Leisure Dining/Bar            ",  // B
    "Offices                       ",  // C
    "Retail                        ",  // D
    "Mall Concourse                ",  // E
    "Service Establishment         ",  // F
    "Garage                        ",  // G
    "Pre/Elementary School         ",  // H
    "Jr. High/High School          ",  // I
    "Technical/Voc. School         ",  // J
    "Warehouse/Storage             ",  // K
    "",
};

const double bld_type_89[12][size_brackets] = {
    {1.50, 1.38, 1.34, 1.32, 1.31, 1.30},  // A Fast Food/Cafeteria
    {2.20, 1.91, 1.71, 1.56, 1.46, 1.40},  // B Leisure Dining/Bar
    {1.90, 1.81, 1.72, 1.65, 1.57, 1.50},  // C Offices
    {3.30, 3.08, 2.83, 2.50, 2.28, 2.10},  // D Retail
    {1.60, 1.58, 1.52, 1.46, 1.43, 1.40},  // E Mall Concourse
    {2.70, 2.37, 2.08, 1.92, 1.80, 1.70},  // F Service Establishment
    {0.30, 0.28, 0.24, 0.22, 0.21, 0.20},  // G Garage
    {1.80, 1.80, 1.72, 1.65, 1.57, 1.50},  // H Pre/Elementary School
    {1.90, 1.90, 1.88, 1.83, 1.76, 1.70},  // I Jr. High/High School
    {2.40, 2.33, 2.17, 2.01, 1.84, 1.70},  // J Technical/Voc. School
    {0.80, 0.66, 0.56, 0.48, 0.43, 0.40},  // K Warehouse/Storage
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
};

const double bld_type_93[12][size_brackets] = {
    {0.92, 0.85, 0.82, 0.81, 0.81, 0.80},  // A Fast Food/Cafeteria
    {1.60, 1.56, 1.52, 1.48, 1.44, 1.40},  // B Leisure Dining/Bar
    {1.40, 1.34, 1.27, 1.22, 1.16, 1.11},  // C Offices
    {2.70, 2.52, 2.32, 2.05, 1.87, 1.72},  // D Retail
    {0.69, 0.68, 0.65, 0.63, 0.61, 0.60},  // E Mall Concourse
    {2.81, 2.03, 1.78, 1.65, 1.54, 1.46},  // F Service Establishment
    {0.25, 0.24, 0.23, 0.22, 0.21, 0.20},  // G Garage
    {1.33, 1.33, 1.27, 1.22, 1.16, 1.11},  // H Pre/Elementary School
    {1.40, 1.40, 1.39, 1.35, 1.30, 1.26},  // I Jr. High/High School
    {1.77, 1.72, 1.60, 1.49, 1.36, 1.26},  // J Technical/Voc. School
    {0.60, 0.50, 0.42, 0.36, 0.32, 0.30},  // K Warehouse/Storage
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
};

}  // namespace lighting
