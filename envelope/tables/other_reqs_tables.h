// Tables of the other envelope requirements: the skylight maxima and the
// slab insulation minima of the envelope standard.
#pragma once

namespace envelope {

// Skylight maximum, percent of roof area, by climate group (0..2),
// footcandle column (30, 50, 70) and lighting column (average lighting
// power up to 1.0, 1.5, 2.0, 2.5 and above 2.5 W/ft2). Single precision, as
// the published table is carried.
constexpr int skylight_climate_groups = 3;
constexpr int skylight_footcandle_columns = 3;
constexpr int skylight_lighting_columns = 5;
using skylight_table = float[skylight_climate_groups][skylight_footcandle_columns][skylight_lighting_columns];
extern const skylight_table skylight_max_low_vlt;   // transmittance 0.5 or less
extern const skylight_table skylight_max_high_vlt;  // transmittance 0.75 or more

// Slab insulation minimum R as a straight line in HDD65 over one band of
// HDD65; a band where the value is not defined has `defined` false.
struct slab_piece {
  bool defined;
  double slope;
  double intercept;
};
// HDD65 bands: up to 3000, up to 5000, up to 8000, up to 15000, above 15000.
constexpr int slab_bands = 5;
inline constexpr double slab_band_top[slab_bands - 1] = {3000, 5000, 8000, 15000};
// Rows: horizontal 24, 36, 48 in., then vertical 24, 36, 48 in.
constexpr int slab_depths = 3;
extern const slab_piece slab_r_table[2 * slab_depths][slab_bands];
// Added to the minimum of a heated slab.
inline constexpr double heated_slab_extra_r = 2.0;

}  // namespace envelope
