#pragma once
// Shows the screen grid on a real terminal and reads its keys: ncursesw
// takes the terminal over and reads the keys, the cells are drawn by
// CellOutput from the terminal's own control strings (code page 437 as
// Unicode glyphs, the 16 text colours on black, only changed cells sent,
// the colours kept between updates). Where the terminal reports the mouse
// (xterm's SGR form), the reports are on while the program runs, off again
// at every way out and while the program is suspended. Blinking is done here rather than left
// to the terminal (many ignore it): while a key is awaited, blinking cells
// are hidden and shown again every half second.
#include <cstdio>
#include <optional>
#include <string>

#include "console/screen/backend.h"
#include "console/screen/keydecoder.h"
#include "console/screen/leave_program.h"
#include "console/screen/mouse.h"
#include "console/terminal/cell_output.h"

struct screen;   // ncurses' terminal handle
struct _win_st;  // ncurses' window

namespace con {

// Why a terminal of the type `type` (TERM when null) cannot show the
// screens, asked of the terminal database without taking the terminal over:
// the type is unknown to it, or it cannot move the cursor to a place (no
// "cup"), as "dumb" cannot. Empty when it can.
std::string unusable_terminal(const char* type);

// The back end raises LeaveProgram when the terminal cannot be used, when
// the user leaves from the size notice, and at the key wait when the terminal
// is gone or SIGINT, SIGTERM, SIGHUP or SIGQUIT asked the program to end (the
// signal handler only notes the signal; a second one before the key wait
// gives the terminal back and ends the process at once).
class TerminalBackend : public Backend {
 public:
  // Uses the process's terminal (standard input and output). With `mouse`
  // the terminal reports the mouse while the program runs, where it can.
  explicit TerminalBackend(bool mouse = true);
  // Uses the given streams and terminal type; for measuring what is sent.
  TerminalBackend(std::FILE* out, std::FILE* in, std::string term_type, bool mouse = true);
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
  void render(const Screen& grid);
  void toggle_blink(const Screen& grid);
  Pen pen_for(Attr attr) const;
  void compose(const Screen& grid);
  void draw(const Screen& grid);
  void send(const std::string& bytes);
  void give_back_pen();
  int read_byte(int timeout_ms, const Screen& grid);
  void handle_resize(const Screen& grid);
  [[noreturn]] void leave_from_size_notice();
  void learn_terminal_keys();

  std::FILE* out_;
  std::FILE* in_;
  std::string term_type_;
  ::screen* term_ = nullptr;
  _win_st* keys_ = nullptr;  // the pad keys are read through
  bool started_ = false;
  bool utf8_ = true;
  bool colours_ = false;
  bool bright_colours_ = true;
  bool blink_hidden_ = false;  // blinking cells are in their hidden half
  bool any_blink_ = false;     // the screen shown has blinking cells
  bool size_ok_ = true;
  std::optional<CellOutput> output_;  // while the terminal is taken over
  Frame frame_;
  KeyDecoder decoder_;
  std::string input_;
  bool mouse_wanted_ = true;
  bool mouse_on_ = false;  // mouse reports switched on
  ClickCounter clicks_;
};

}  // namespace con
