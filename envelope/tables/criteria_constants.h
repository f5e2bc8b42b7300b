// Limits and criteria values of the exterior wall criteria of the code: the
// limits applied to the design inputs before a calculation, and the criteria
// fenestration U of the two fenestration value sets ("85 Fund.", "89 Fund.").
#pragma once

namespace envelope {

constexpr double hc_limit = 20;                    // HC above 20 is used as 20
constexpr double equip_limit = 1.0;                // EQUIP above 1.0 W/ft2 is used as 1.0
constexpr double lights_equip_limit_zan = 3.0;     // LIGHTS + EQUIP, ZAN edition
constexpr double lights_equip_limit_orveca = 6.0;  // LIGHTS + EQUIP, ORVECA edition
constexpr double pf_limit = 0.5;                   // projection factor used at most
constexpr double pf_floor = 0.001;                 // projection factor below this is 0
constexpr double criteria_hc = 1.0;                // the criteria wall has no mass effect

// Criteria fenestration U by HDD65: below 3000, 3000 up to 7500 (a line
// through `base` at 3000 falling by `slope` per degree-day), 7500 and above.
struct fenestration_set {
  double mild;
  double base;
  double slope;
  double cold;
};
constexpr fenestration_set fenestration_85{1.15, 0.81, 8e-05, 0.45};
constexpr fenestration_set fenestration_89_set{1.23, 0.72, 4.44e-05, 0.52};

}  // namespace envelope
