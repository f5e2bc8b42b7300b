#include "envelope/tables/other_reqs_tables.h"

namespace envelope {

// Maximum skylight percentage for a visible transmittance of 0.5 or less;
// per climate group the rows of 30, 50 and 70 footcandles.
const skylight_table skylight_max_low_vlt = {
    {{3.6f, 4.8f, 6.0f, 7.2f, 7.2f}, {4.8f, 6.6f, 8.4f, 10.2f, 10.2f}, {6.6f, 8.4f, 10.2f, 12.0f, 12.0f}},
    {{3.3f, 4.2f, 5.1f, 6.0f, 6.0f}, {3.6f, 4.8f, 6.0f, 7.2f, 7.2f}, {4.2f, 6.0f, 7.8f, 9.6f, 9.6f}},
    {{3.6f, 5.1f, 6.6f, 8.1f, 8.1f}, {3.9f, 6.0f, 8.1f, 10.2f, 10.2f}, {4.2f, 6.9f, 9.6f, 12.3f, 12.3f}},
};

// Maximum skylight percentage for a visible transmittance of 0.75 or more;
// per climate group the rows of 30, 50 and 70 footcandles.
const skylight_table skylight_max_high_vlt = {
    {{2.3f, 3.1f, 3.9f, 4.7f, 4.7f}, {3.1f, 4.3f, 5.5f, 6.7f, 6.7f}, {4.3f, 5.5f, 6.7f, 7.9f, 7.9f}},
    {{2.2f, 2.8f, 3.4f, 4.0f, 4.0f}, {2.3f, 3.1f, 3.9f, 4.7f, 4.7f}, {2.9f, 4.1f, 5.3f, 6.5f, 6.5f}},
    {{2.3f, 3.4f, 4.5f, 5.6f, 5.6f}, {2.5f, 4.0f, 5.5f, 7.0f, 7.0f}, {2.8f, 4.6f, 6.4f, 8.2f, 8.2f}},
};

namespace {
constexpr slab_piece zero{true, 0, 0};
constexpr slab_piece none{false, 0, 0};
constexpr slab_piece fixed(double value) { return {true, 0, value}; }
constexpr slab_piece line(double slope, double intercept) { return {true, slope, intercept}; }
}  // namespace

// Minimum R of slab-on-grade insulation of an unheated slab, by insulation
// position and depth or width.
const slab_piece slab_r_table[2 * slab_depths][slab_bands] = {
    {zero, line(0.00245, 2.55), line(0.0010667, 9.4667), fixed(18.0), none},   // horizontal 24 in.
    {zero, line(0.0015, 4.6), line(0.0010333, 7.0333), fixed(15.3), none},     // horizontal 36 in.
    {zero, line(0.00135, 3.25), line(0.0004, 8.0), fixed(11.2), fixed(15.0)},  // horizontal 48 in.
    {zero, line(0.0006, 4.0), line(0.0003333, 5.3333), fixed(8.0), none},      // vertical 24 in.
    {zero, line(0.0005, 3.2), line(0.0001, 5.2), fixed(6.0), none},            // vertical 36 in.
    {zero, fixed(4.0), fixed(4.0), fixed(4.0), fixed(6.0)},                    // vertical 48 in.
};

}  // namespace envelope
