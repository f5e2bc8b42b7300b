/*
 * Plays random keys into a program through an in-memory screen until a key limit or a failure.
 * run() installs a key source that is asked at each key wait: it checks the invariants, then the
 * limit, then draws a key with KeyDraw. It leaves the program by throwing, and keep_running()
 * turns the exception, or a nonzero exit status, into the Result. Progress is shared by the key
 * source, the restart loop and the sanitizer callback. describe() turns a finished Result into a
 * report with a replay command.
 */
#include "tests/soak/soak.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "console/screen/keys.h"
#include "console/screen/memory_backend.h"
#include "console/screen/platform.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define SOAK_SANITIZER_DEATH_CALLBACK 1
#endif

namespace soak {

namespace {

// The longest replay script describe() prints in full.
constexpr size_t longest_script_shown = 4000;

// Has no base class, so a handler for std::exception inside the program under test does not
// swallow it on its way to keep_running().
struct InvariantFailed {
  std::string what;
};

// The run in progress, for the report when a sanitizer ends the process.
struct Progress {
  uint64_t seed = 0;
  uint64_t keys = 0;
  // Keys given before this start: if the quit was key 120, this is 120 and the new start's first
  // key is 121.
  uint64_t run_first_key = 0;
  std::string run_keys;  // key bytes since the program last started
};

// Points at a local of run() and is null outside the soak, which is why the callback tests it
// first.
Progress* progress = nullptr;

#ifdef SOAK_SANITIZER_DEATH_CALLBACK
void report_on_death() {
  if (progress == nullptr) return;
  std::fprintf(stderr, "\nsoak: the sanitizer stopped the run at key %llu of seed %llu; keys since the start-up:\n%s\n",
               static_cast<unsigned long long>(progress->keys), static_cast<unsigned long long>(progress->seed),
               con::key_script_of(progress->run_keys).c_str());
}
#endif

// Stops at the first invariant that fails, so their order in the program decides which one is
// reported.
std::string first_failure(const Program& program, const con::Screen& screen) {
  for (const Invariant& invariant : program.invariants) {
    const std::string fault = invariant.check(screen);
    if (!fault.empty()) return invariant.name + ": " + fault;
  }
  return {};
}

// The pointers refer to the strings in `args`, which must outlive the result and not be changed in
// size meanwhile. The closing null is not counted in argc.
std::vector<char*> arguments(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

// Starts the program again each time it ends, until the key source ends the
// run; what ended it goes into `result`.
void keep_running(const Program& program, Progress& now, Result& result) {
  // A copy, since main takes writable char pointers. It is built once, so each start gets the same
  // strings.
  std::vector<std::string> args = program.args;
  args.insert(args.begin(), "program");
  std::vector<char*> argv = arguments(args);
  try {
    for (;;) {
      // Both are reset before main runs, so the script holds the keys of this start alone. Program
      // globals are not reset here: all starts share one process.
      now.run_keys.clear();
      now.run_first_key = now.keys;
      ++result.starts;
      const int status = program.main(static_cast<int>(args.size()), argv.data());
      if (status != 0) throw InvariantFailed{"the program ended with status " + std::to_string(status)};
    }
  } catch (const con::KeyScriptEnded&) {
  } catch (const InvariantFailed& failed) {
    result.failed = true;
    result.failure = failed.what;
  } catch (const std::exception& e) {
    result.failed = true;
    result.failure = std::string("the program threw: ") + e.what();
  }
}

}  // namespace

std::string default_printable() {
  std::string chars;
  for (char c = ' '; c <= '~'; ++c)
    if (c != '/' && c != '\\') chars += c;
  return chars;
}

const std::vector<std::string>& extended_keys() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> all;
    for (int n = 1; n <= 10; ++n) all.push_back(con::extended(con::scan::fn(n)));
    for (uint8_t scan :
         {con::scan::ctrl_f10, con::scan::up, con::scan::down, con::scan::left, con::scan::right, con::scan::home,
          con::scan::end, con::scan::pgup, con::scan::pgdn, con::scan::ins, con::scan::del})
      all.push_back(con::extended(scan));
    return all;
  }();
  return keys;
}

// Two steps: a random number picks the kind by weight, then the kind draws its key with below().
// That function takes a remainder, so its argument must not be zero; the checks on empty lists and
// a zero total ensure this.
std::string KeyDraw::next(const KeyWeights& w) {
  // One key of a script: an extended key is two bytes, anything else one.
  const auto one_of = [this](const std::string& script) {
    const std::string bytes = con::key_script(script);
    std::vector<std::string> keys;
    // The step is the size of the key just added: for "a<F10>" the first key takes one byte and
    // the second two. A zero as the last byte stands alone.
    for (size_t i = 0; i < bytes.size(); i += keys.back().size())
      keys.push_back(bytes.substr(i, bytes[i] == '\0' && i + 1 < bytes.size() ? 2 : 1));
    return keys.empty() ? std::string(1, '\r') : keys[below(keys.size())];
  };
  const auto control = [this] {
    static const std::string bytes = [] {
      std::string b;
      // Starts at 1 because a zero byte would read as the first half of an extended key.
      for (char c = 1; c < 32; ++c)
        if (c != con::key::enter && c != con::key::backspace && c != con::key::esc) b += c;
      return b + '\x7f';
    }();
    return std::string(1, bytes[below(bytes.size())]);
  };
  struct Kind {
    int weight;
    std::function<std::string()> draw;
  };
  // The order matters for replays: moving an entry changes which key a seed gives. Entry 0 must
  // stay the printable kind, as its weight is cleared by index below.
  std::vector<Kind> kinds = {
      {w.printable, [&] { return std::string(1, w.printable_chars[below(w.printable_chars.size())]); }},
      {w.control, control},
      {w.enter, [] { return std::string(1, con::key::enter); }},
      {w.backspace, [] { return std::string(1, con::key::backspace); }},
      {w.esc, [] { return std::string(1, con::key::esc); }},
      {w.extended, [&] { return extended_keys()[below(extended_keys().size())]; }},
      {w.high, [&] { return std::string(1, static_cast<char>(128 + below(128))); }},
  };
  if (w.printable_chars.empty()) kinds[0].weight = 0;
  // The script is copied into the lambda because a structured binding cannot portably be captured
  // by reference.
  for (const auto& [script, weight] : w.favoured) kinds.push_back({weight, [&, s = script] { return one_of(s); }});
  uint64_t total = 0;
  for (const Kind& k : kinds) total += static_cast<uint64_t>(std::max(k.weight, 0));
  if (total == 0) return std::string(1, con::key::enter);
  uint64_t pick = below(total);
  // With the default weights the total is 87. A pick of 45 passes printable (40, leaving 5) and
  // control (2, leaving 3), then falls within Enter's 8. A kind of weight 0 is never chosen.
  for (const Kind& k : kinds) {
    const auto weight = static_cast<uint64_t>(std::max(k.weight, 0));
    if (pick < weight) return k.draw();
    pick -= weight;
  }
  return std::string(1, con::key::enter);
}

Result run(const Program& program, uint64_t seed, uint64_t keys) {
  Result result;
  result.seed = seed;
  Progress now;
  now.seed = seed;
  KeyDraw draw(seed);
  con::MemoryBackend backend;
  backend.set_key_source([&](const con::Screen& screen) {
    // Checked before the limit, so the effect of the last key is examined too, and a replay with
    // exactly the failing key count finds the same failure.
    const std::string fault = first_failure(program, screen);
    if (!fault.empty()) throw InvariantFailed{fault};
    if (now.keys >= keys) throw con::KeyScriptEnded();
    // The weights come from the screen at this wait, so a seed repeats its keys only if the
    // program behaves the same way each time.
    const std::string key = draw.next(program.weights(screen));
    ++now.keys;
    now.run_keys += key;
    return key;
  });
  con::attach(&backend);
  progress = &now;
#ifdef SOAK_SANITIZER_DEATH_CALLBACK
  __sanitizer_set_death_callback(report_on_death);
#endif
  keep_running(program, now, result);
  progress = nullptr;
  result.keys = now.keys;
  result.run_keys = con::key_script_of(now.run_keys);
  result.run_first_key = now.run_first_key;
  // Taken while the backend still exists; the detach that follows keeps the console from holding a
  // pointer to a destroyed local.
  result.screen = backend.shown().dump();
  con::attach(nullptr);
  return result;
}

std::string describe(const Result& r, std::string_view binary) {
  std::string text = "seed " + std::to_string(r.seed) + ", after key " + std::to_string(r.keys) + " (start " +
                     std::to_string(r.starts) + " of the program): " + r.failure + "\n";
  const bool whole = r.run_keys.size() <= longest_script_shown;
  text += whole ? "keys since that start-up (keys " + std::to_string(r.run_first_key + 1) + " to " +
                      std::to_string(r.keys) + "), a replay script:\n"
                : "the last keys (the start-up was at key " + std::to_string(r.run_first_key + 1) + "):\n...";
  // The limit counts characters of script text, not keys. The replay command is unaffected, as it
  // needs just the seed and the key count.
  text += whole ? r.run_keys : r.run_keys.substr(r.run_keys.size() - longest_script_shown);
  text += "\nthe screen:\n" + r.screen;
  text += "replay: SOAK_SEED=" + std::to_string(r.seed) + " SOAK_KEYS=" + std::to_string(r.keys) + " " +
          std::string(binary) + "\n";
  return text;
}

namespace {

uint64_t from_environment(const char* name, uint64_t fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return fallback;
  char* end = nullptr;
  const unsigned long long n = std::strtoull(value, &end, 10);
  // Text after the digits rejects the whole value: "20k" gives the fallback, not 20.
  return *end == '\0' ? n : fallback;
}

}  // namespace

uint64_t keys_from_environment(uint64_t fallback) { return from_environment("SOAK_KEYS", fallback); }
uint64_t seed_from_environment(uint64_t fallback) { return from_environment("SOAK_SEED", fallback); }

}  // namespace soak
