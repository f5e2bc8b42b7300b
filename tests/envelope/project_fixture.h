// A small way to put a calculated project into the model: numbers as the
// input checks leave them, without going through the cell texts.
#pragma once

#include <cstdint>

#include "envelope/engine/model.h"

namespace envelope_test {

struct wall_inputs {
  double wl, gl, sc, pf, vlt, uof, wall_uo, hc;
  int16_t ins_pos;
  double equip, lights, dlcf;
};

inline void start_project(int16_t city, char code = 'B') {
  envelope::init_project();
  envelope::city_index = city;
  envelope::code_char = code;
  envelope::checks_passed = 1;
}

inline void set_wall(int16_t o, const wall_inputs& in) {
  using namespace envelope;
  wl_area[o] = in.wl;
  gl_area[o] = in.gl;
  scx[o] = in.sc;
  pf[o] = in.pf;
  vlt[o] = in.vlt;
  uof[o] = in.uof;
  wall_uo[o] = in.wall_uo;
  hc[o] = in.hc;
  ins_pos[o] = in.ins_pos;
  equip[o] = in.equip;
  lights[o] = in.lights;
  dlcf[o] = in.dlcf;
  orient_used[o] = in.wl > 0 ? 1 : 0;
  total_glass_area = total_opaque_area = 0;
  for (int i = 0; i < orientation_count; ++i) {
    total_glass_area += gl_area[i];
    total_opaque_area += wl_area[i] - gl_area[i];
  }
}

// An ordinary wall with some glass, overhang, mass and daylighting.
constexpr wall_inputs typical_wall{1000, 300, 0.6, 0.2, 0.7, 0.6, 0.1, 5, 2, 0.5, 1.5, 0.5};

}  // namespace envelope_test
