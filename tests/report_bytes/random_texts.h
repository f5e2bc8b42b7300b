#pragma once
// Seeded random values for the generated projects: numbers near the ties of
// the printed widths, texts of every length up to a field's size.
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace report_bytes {

class random_source {
 public:
  explicit random_source(uint64_t seed) : engine_(seed) {}

  int whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  bool chance(int percent) { return whole(0, 99) < percent; }

  // A value of up to `digits` integer digits with up to `places` decimals;
  // every fifth ends in 5 at the place after the last printed one.
  double amount(int digits, int places) {
    const double scale = std::pow(10.0, whole(0, digits));
    double value = std::uniform_real_distribution<double>(0.0, 1.0)(engine_) * scale;
    const double step = std::pow(10.0, -whole(0, places));
    value = std::round(value / step) * step;
    if (chance(20)) value += 5.0 * std::pow(10.0, -(places + 1));
    return value;
  }

  // A text of 0..`size` printable characters.
  std::string text(int size) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -/.,&()#";
    std::string out;
    const int length = whole(0, size);
    for (int k = 0; k < length; ++k) out += letters[whole(0, sizeof letters - 2)];
    return out;
  }

  // A number written in at most `width` characters, as a user types it.
  std::string typed_number(int width, double low, double high) {
    const double value = std::uniform_real_distribution<double>(low, high)(engine_);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", whole(0, 3), value);
    std::string out = text;
    if (out.size() > static_cast<size_t>(width)) out.resize(static_cast<size_t>(width));
    if (!out.empty() && out.back() == '.') out.pop_back();
    return out;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace report_bytes
