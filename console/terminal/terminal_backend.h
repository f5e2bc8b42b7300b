#pragma once
// Shows the screen grid on a real terminal through ncursesw and reads its
// keys: code page 437 drawn as Unicode glyphs, the 16 text colours on black,
// only changed cells sent. Blinking is done here rather than left to the
// terminal (many ignore it): while a key is awaited, blinking cells are
// hidden and shown again every half second.
#include <cstdio>
#include <map>
#include <string>

#include "console/screen/backend.h"
#include "console/screen/keydecoder.h"
#include "console/screen/leave_program.h"

struct screen;  // ncurses' terminal handle

namespace con {

// The back end raises LeaveProgram when the terminal cannot be used, when
// the user leaves from the size notice, and at the key wait when the terminal
// is gone or SIGINT, SIGTERM, SIGHUP or SIGQUIT asked the program to end (the
// signal handler only notes the signal; a second one before the key wait
// gives the terminal back and ends the process at once).
class TerminalBackend : public Backend {
 public:
  // Uses the process's terminal (standard input and output).
  TerminalBackend();
  // Uses the given streams and terminal type; for measuring what is sent.
  TerminalBackend(std::FILE* out, std::FILE* in, std::string term_type);
  ~TerminalBackend() override;

  void start() override;
  void stop() override;
  void show(const Screen& grid) override;
  bool read_key(std::string& out, bool wait, const Screen& grid) override;
  // Sends the whole screen again, as Ctrl-L asks.
  void repaint_all(const Screen& grid);

 private:
  bool large_enough() const;
  void show_size_notice();
  void render(const Screen& grid, bool blink_changed);
  void toggle_blink(const Screen& grid);
  void put_cell(int row, int col, const Cell& cell);
  short colour_pair(int fg, int bg);
  int read_byte(int timeout_ms, const Screen& grid);
  void handle_resize(const Screen& grid);
  [[noreturn]] void leave_from_size_notice();
  void learn_terminal_keys();

  std::FILE* out_;
  std::FILE* in_;
  std::string term_type_;
  ::screen* term_ = nullptr;
  bool started_ = false;
  bool utf8_ = true;
  bool bright_colours_ = true;
  bool blink_hidden_ = false;  // blinking cells are in their hidden half
  bool any_blink_ = false;     // the screen shown has blinking cells
  bool size_ok_ = true;
  Screen sent_;
  bool sent_valid_ = false;
  std::map<int, short> pairs_;
  KeyDecoder decoder_;
  std::string input_;
};

}  // namespace con
