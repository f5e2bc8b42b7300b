// What the terminal back end sends: the bytes of a full-screen draw and of a
// one-character change (a typed digit should cost tens of bytes, not a
// redraw). Output goes to a temporary file posing as an xterm.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/screen/platform.h"
#include "console/terminal/terminal_backend.h"

namespace {

long bytes_written(std::FILE* out) {
  std::fflush(out);
  struct stat st {};
  fstat(fileno(out), &st);
  return static_cast<long>(st.st_size);
}

// A busy screen: every row written, in changing colours, with box drawing.
void draw_full_screen(char fill) {
  for (int16_t row = 1; row <= 25; ++row) {
    con::_settextcolor(static_cast<int16_t>(row % 16));
    con::_settextposition(row, 1);
    std::string line(row == 25 ? 79 : 80, fill);
    line[0] = '\xBA';
    line[39] = '\xCD';
    con::_outtext(line);
  }
}

struct Terminal {
  std::FILE* out = std::tmpfile();
  std::FILE* in = std::fopen("/dev/null", "r");
  con::TerminalBackend backend{out, in, "xterm-256color"};
  Terminal() {
    // Not a real terminal, so its size comes from the environment.
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    con::attach(&backend);
    con::_setvideomode();
    con::kbhit();
  }
  ~Terminal() {
    con::end_video();
    con::attach(nullptr);
    std::fclose(out);
    std::fclose(in);
  }
};

void BM_FullScreenDraw(benchmark::State& state) {
  Terminal t;
  long bytes = 0;
  char fill = 'a';
  for (auto _ : state) {
    const long before = bytes_written(t.out);
    draw_full_screen(fill);
    con::kbhit();  // the screen is sent before the keyboard is polled
    bytes = bytes_written(t.out) - before;
    fill = fill == 'z' ? 'a' : static_cast<char>(fill + 1);
  }
  if (bytes == 0) state.SkipWithError("nothing was sent to the terminal");
  state.counters["bytes_sent"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullScreenDraw);

void BM_OneCharacterChange(benchmark::State& state) {
  Terminal t;
  draw_full_screen('x');
  con::kbhit();
  long bytes = 0;
  char digit = '0';
  for (auto _ : state) {
    const long before = bytes_written(t.out);
    con::_settextcolor(11);
    con::_settextposition(10, 30);
    con::_outtext(std::string(1, digit));
    con::kbhit();
    bytes = bytes_written(t.out) - before;
    digit = digit == '9' ? '0' : static_cast<char>(digit + 1);
  }
  if (bytes == 0) state.SkipWithError("nothing was sent to the terminal");
  state.counters["bytes_sent"] = static_cast<double>(bytes);
}
BENCHMARK(BM_OneCharacterChange);

}  // namespace
