// Fixed limits of the exterior wall for sites with HDD65 of 15000 or more,
// by gross floor area class, from the envelope standard's table for extreme
// climates (Table 5.3-5). The limits on the window-to-wall ratio, the opaque
// wall U and the fenestration U are lifted when the combined wall
// transmittance of the whole wall stays within its own limit.
#pragma once

namespace envelope {

struct floor_class_limits {
  double combined_u;  // combined wall transmittance limit
  double wwr;         // window-to-wall ratio limit
  double wall_uo;     // opaque wall U limit
};

inline constexpr floor_class_limits small_floor_limits{0.091, 0.15, 0.04};  // below 12,000 ft2
inline constexpr floor_class_limits large_floor_limits{0.125, 0.2, 0.053};  // 12,000 ft2 or more

// Fenestration U limit: the "85 Fund." values, and the "89 Fund." values
// (also those of the ORVECA edition).
inline constexpr double fenestration_u_limit_85 = 0.45;
inline constexpr double fenestration_u_limit_89 = 0.52;

// The input checks test building-wide averages against these limits plus
// this margin; single cells are flagged against the limits themselves.
inline constexpr double building_limit_margin = 0.00004;

}  // namespace envelope
