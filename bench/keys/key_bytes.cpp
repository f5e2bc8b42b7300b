#include "bench/keys/key_bytes.h"

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "console/screen/keys.h"
#include "console/screen/memory_backend.h"
#include "console/screen/platform.h"
#include "console/terminal/terminal_backend.h"

namespace key_bench {

namespace {

// Each iteration starts the program on a fresh terminal, which takes far
// longer than the key measured; a fixed count keeps a run short.
constexpr benchmark::IterationCount iterations = 1000;

long bytes_written(std::FILE* out) {
  std::fflush(out);
  struct stat st {};
  fstat(fileno(out), &st);
  return static_cast<long>(st.st_size);
}

// The terminal back end for the screen; keys from a script, one at each key
// wait, with `at_wait` told how many were handed over before it.
class ScriptedTerminal : public con::Backend {
 public:
  ScriptedTerminal(con::TerminalBackend& terminal, std::string keys, std::function<void(size_t)> at_wait)
      : terminal_(terminal), keys_(std::move(keys)), at_wait_(std::move(at_wait)) {}

  void start() override { terminal_.start(); }
  void stop() override { terminal_.stop(); }
  void show(const con::Screen& screen) override { terminal_.show(screen); }
  bool read_key(std::string& out, bool wait, const con::Screen& screen) override {
    if (!wait) return false;
    for (;;) {
      at_wait_(handed_);
      if (next_ >= keys_.size()) throw con::KeyScriptEnded();
      const size_t length = keys_[next_] == '\0' && next_ + 1 < keys_.size() ? 2 : 1;
      const std::string key = keys_.substr(next_, length);
      next_ += length;
      ++handed_;
      // The terminal's own key, as on a real terminal: the program never sees it.
      if (key == "\x0c") {
        terminal_.repaint_all(screen);
        continue;
      }
      out += key;
      return true;
    }
  }

 private:
  con::TerminalBackend& terminal_;
  std::string keys_;
  size_t next_ = 0;
  size_t handed_ = 0;
  std::function<void(size_t)> at_wait_;
};

// Keys of a script, counted as the program receives them.
size_t key_count(const std::string& bytes) {
  size_t count = 0;
  for (size_t i = 0; i < bytes.size(); ++count) i += bytes[i] == '\0' && i + 1 < bytes.size() ? 2 : 1;
  return count;
}

struct Streams {
  std::FILE* out = std::tmpfile();
  std::FILE* in = std::fopen("/dev/null", "r");
  Streams() {
    if (out == nullptr || in == nullptr) throw std::runtime_error("no temporary file for the terminal");
    // Not a real terminal, so its size comes from the environment.
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
  }
  ~Streams() {
    std::fclose(out);
    std::fclose(in);
  }
};

// The benchmark's timer, running only while the measured part runs.
class Stopwatch {
 public:
  explicit Stopwatch(benchmark::State& state) : state_(state) {}
  void start() {
    state_.ResumeTiming();
    running_ = true;
  }
  void stop() {
    if (running_) state_.PauseTiming();
    running_ = false;
  }

 private:
  benchmark::State& state_;
  bool running_ = false;
};

// One run of the program: the bytes of the measured part, or -1 when the
// program ended before it.
long measure_once(Stopwatch& watch, int (*main)(int, char**), std::vector<char*>& argv, Streams& streams,
                  const std::string& setup, const std::string& key) {
  const size_t setup_keys = key_count(setup);
  long before = 0;
  long bytes = -1;
  con::TerminalBackend terminal(streams.out, streams.in, "xterm-256color");
  // Taken over before the program starts, so that its own start-up finds the
  // terminal ready and only the drawing is measured.
  terminal.start();
  const auto start = [&] {
    before = bytes_written(streams.out);
    watch.start();
  };
  ScriptedTerminal scripted(terminal, setup + key, [&](size_t handed) {
    if (key.empty() || handed == setup_keys + 1) {
      watch.stop();
      bytes = bytes_written(streams.out) - before;
      throw con::KeyScriptEnded();
    }
    if (handed == setup_keys) start();
  });
  con::attach(&scripted);
  if (key.empty()) start();
  try {
    main(static_cast<int>(argv.size()) - 1, argv.data());
  } catch (const con::KeyScriptEnded&) {
  }
  watch.stop();
  con::end_video();
  con::attach(nullptr);
  return bytes;
}

void run_case(benchmark::State& state, int (*main)(int, char**), const KeyCase& c) {
  std::vector<std::string> args = c.args;
  args.insert(args.begin(), "program");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string setup = con::key_script(c.setup);
  const std::string key = con::key_script(c.key);
  Streams streams;
  Stopwatch watch(state);
  long bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bytes = measure_once(watch, main, argv, streams, setup, key);
    state.ResumeTiming();
    if (bytes < 0) {
      state.SkipWithError("the program ended before the measured key was handled");
      break;
    }
  }
  if (bytes == 0) state.SkipWithError("the key sent nothing: the case timed no work");
  state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

std::vector<KeyCase> common_cases(const std::vector<std::string>& args) {
  return {
      {"StartUpScreen", args, "", ""},
      {"QuitQuestion", args, "", "<Esc>"},
      {"RepaintOfTheQuitQuestion", args, "<Esc>", "<x0C>"},
      {"QuitQuestionAnsweredNo", args, "<Esc>", "n"},
      {"KeyWithoutEffect", args, "", "7"},
  };
}

void register_cases(const std::string& program, int (*main)(int, char**), const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases)
    benchmark::RegisterBenchmark((program + "/" + c.name).c_str(),
                                 [main, c](benchmark::State& state) { run_case(state, main, c); })
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(iterations);
}

}  // namespace key_bench
