#pragma once
// Bytes and CPU time per key of a whole program on the terminal back end.
// The program runs on con::TerminalBackend writing to a temporary file that
// poses as an xterm, so what is counted is what a real terminal would be
// sent; its keys come from a key script, handed over one at a time at key
// waits, as a user types.
//
// A case is a setup script and the key measured: each iteration starts the
// program on a fresh terminal, types the setup, then measures from handing
// over the measured key to the program's next key wait (its screen sent).
// An empty `key` measures the start-up instead: from the start of the
// program (the terminal already taken over) to its first key wait, a full
// paint of the first screen. Ctrl-L (<x0C>) is the terminal's repaint, as on
// a real terminal: the program does not see it.
//
// Counters: `bytes` written to the terminal for the key; the time columns
// are the time for the key. Figures are reported, never asserted, but a key
// that sends nothing fails its case: it timed no work.
#include <string>
#include <vector>

namespace key_bench {

struct KeyCase {
  std::string name;               // the benchmark's name, after the program's
  std::vector<std::string> args;  // arguments after the program name
  std::string setup;              // key script typed before the measured key
  std::string key;                // key script of the one key measured; "" = the start-up
};

// The cases every program has, run with `args`: the start-up screen, the
// quit question (Esc), its repaint (Ctrl-L), the question answered No, and
// a key that changes nothing ("7" on the first screen).
std::vector<KeyCase> common_cases(const std::vector<std::string>& args);

// Registers one benchmark a case, named "<program>/<case name>".
void register_cases(const std::string& program, int (*main)(int, char**), const std::vector<KeyCase>& cases);

}  // namespace key_bench
