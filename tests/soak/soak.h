#pragma once
// The random-key soak: runs a whole program on the in-memory screen with
// keys drawn one at a time from a seeded generator, checks the program's
// invariants at every key wait, and starts the program again whenever the
// user's quit ends it. The same seed always gives the same keys, so a
// failure is replayed by running the same seed up to its key number.
//
// A program's soak (see vorlan_soak.cpp, kestro_soak.cpp) gives:
//   - its main routine and arguments;
//   - a weights callback: reads the program's state (its globals) and the
//     screen at the wait and returns the mix of keys for that moment, so
//     each screen is pressed mostly with its own keys;
//   - invariants: each reads the state and the screen and returns "" when
//     it holds, or what is wrong.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/screen/screen.h"

namespace soak {

// Printable ASCII without the path separators: a file name typed at a
// prompt then stays inside the test's working folder.
std::string default_printable();

// How often each kind of key is drawn, as relative weights (0 = never).
struct KeyWeights {
  int printable = 40;  // one character of `printable_chars`
  int control = 2;     // a control byte 1..31 other than Enter, Backspace, Esc, or 127
  int enter = 8;       // Enter
  int backspace = 5;   // Backspace
  int esc = 2;         // Esc (the quit question on the MAIN screen)
  int extended = 30;   // one of the extended keys, each as likely
  int high = 0;        // a byte 128..255 (a code-page glyph typed directly)
  std::string printable_chars = default_printable();
  // Keys of the screen in front, as key scripts with their own weights; one
  // key of the script is drawn, e.g. {"<F2><F3><F10>", 10}, {"0123456789.", 20}.
  std::vector<std::pair<std::string, int>> favoured;
};

// The extended keys of the two-byte model: F1-F10, Ctrl-F10, the cursor
// keys, Home, End, PgUp, PgDn, Ins, Del.
const std::vector<std::string>& extended_keys();

// Draws keys by their weights; the same seed gives the same keys.
class KeyDraw {
 public:
  explicit KeyDraw(uint64_t seed) : random_(seed) {}
  std::string next(const KeyWeights& weights);

 private:
  uint64_t below(uint64_t n) { return random_() % n; }
  std::mt19937_64 random_;
};

struct Invariant {
  std::string name;
  std::function<std::string(const con::Screen&)> check;  // "" when it holds
};

struct Program {
  int (*main)(int, char**) = nullptr;
  std::vector<std::string> args;
  std::function<KeyWeights(const con::Screen&)> weights = [](const con::Screen&) { return KeyWeights{}; };
  std::vector<Invariant> invariants;
};

struct Result {
  bool failed = false;
  uint64_t seed = 0;
  uint64_t keys = 0;           // keys given; on a failure, the key after which it was found
  int starts = 0;              // times the program was started
  std::string failure;         // the invariant's name and what is wrong, or how the program ended
  std::string run_keys;        // key script of the failing start, from its start-up (a replay script)
  uint64_t run_first_key = 0;  // key number of that script's first key, less one
  std::string screen;          // the screen at the failure (Screen::dump)
};

// Runs `program` for `keys` keys from `seed`; stops at the first failure.
Result run(const Program& program, uint64_t seed, uint64_t keys);

// The failure in words: seed, key number, the last keys, the screen, and the
// command that replays it.
std::string describe(const Result& result, std::string_view binary);

// The key count and seed of a test run: SOAK_KEYS and SOAK_SEED in the
// environment when set, else the defaults.
uint64_t keys_from_environment(uint64_t fallback);
uint64_t seed_from_environment(uint64_t fallback);

}  // namespace soak
