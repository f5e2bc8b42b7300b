#include "console/terminal/terminal_backend.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "console/screen/cp437.h"
#include "console/screen/keys.h"
#include "console/screen/mouse.h"
#include "console/screen/size_notice.h"

#undef lines
#undef columns
#undef cursor_visible

namespace con {

namespace {

// The text screen's colour numbers in the order of the terminal's palette.
constexpr short dos_to_ansi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

constexpr int read_resized = -2;
constexpr int blink_half_period_ms = 500;
// The longest a key wait sleeps without looking for a signal noted: a signal
// that comes just before the wait starts does not wake it.
constexpr int signal_check_ms = 1000;
constexpr int ctrl_l = 12;
constexpr int ctrl_c = 3;

// What the signal handler needs to give the terminal back: prepared while
// the terminal is taken over, used with async-signal-safe calls only.
struct Restore {
  int tty_fd = -1;
  bool have_termios = false;
  struct termios termios_before {};
  int out_fd = -1;
  char sequence[256] = {};
  size_t sequence_len = 0;
};

Restore restore;

// Mouse reports of the left button's presses and releases and of the
// wheel, in the SGR form, switched on and off.
constexpr char mouse_reports_on[] = "\x1b[?1000h\x1b[?1006h";
constexpr char mouse_reports_off[] = "\x1b[?1006l\x1b[?1000l";

// The mouse reports are on: a suspend switches them off until the program
// goes on. The suspend's handler before ours (ncurses' own, which gives the
// terminal modes back while the program is stopped) still runs.
volatile std::sig_atomic_t mouse_reports_active = 0;
struct sigaction suspend_before {};

// The signal that asked the program to end, noted by its handler until the
// key wait acts on it; 0 for none.
volatile std::sig_atomic_t ending_signal = 0;

// Signals that ask the program to end: noted, and acted on at the key wait,
// where the program can keep its unsaved work first.
const int ending_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// The fatal errors: the terminal is given back at once.
const int fatal_signals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

void write_out(const char* bytes, size_t len) {
  const ssize_t ignored = ::write(restore.out_fd, bytes, len);
  (void)ignored;
}

extern "C" void give_terminal_back_and_die(int sig) {
  if (restore.sequence_len > 0) write_out(restore.sequence, restore.sequence_len);
  if (restore.have_termios) ::tcsetattr(restore.tty_fd, TCSAFLUSH, &restore.termios_before);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void install_suspend_handler();

// A suspend (SIGTSTP from outside: the keyboard's Ctrl-Z is a key here)
// switches the mouse reports off for the shell, and on again when the
// program goes on.
extern "C" void suspend_without_mouse(int sig) {
  if (mouse_reports_active != 0) write_out(mouse_reports_off, sizeof mouse_reports_off - 1);
  const bool plain_handler = (suspend_before.sa_flags & SA_SIGINFO) == 0 && suspend_before.sa_handler != SIG_DFL &&
                             suspend_before.sa_handler != SIG_IGN;
  if (plain_handler) {
    suspend_before.sa_handler(sig);
  } else {
    std::signal(sig, SIG_DFL);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, sig);
    ::sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    std::raise(sig);
  }
  install_suspend_handler();
  if (mouse_reports_active != 0) write_out(mouse_reports_on, sizeof mouse_reports_on - 1);
}

void install_suspend_handler() {
  struct sigaction action {};
  action.sa_handler = suspend_without_mouse;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTSTP, &action, nullptr);
}

// A second ending signal before the key wait took the first (a program busy
// for long) ends the program at once, as a fatal error does.
extern "C" void note_ending_signal(int sig) {
  if (ending_signal != 0) give_terminal_back_and_die(sig);
  ending_signal = sig;
}

// Without SA_RESTART, so that a key wait blocked in read() returns to look.
void handle(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  ::sigaction(sig, &action, nullptr);
}

void leave_on_ending_signal() {
  if (ending_signal != 0) throw LeaveProgram("", ending_signal);
}

// The terminal hung up or failed: its reads give nothing any more.
bool terminal_gone(std::FILE* in) {
  pollfd watch{::fileno(in), POLLIN, 0};
  return ::poll(&watch, 1, 0) == 1 && (watch.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

const char* capability(const char* name) {
  const char* s = tigetstr(name);
  return (s == nullptr || s == reinterpret_cast<const char*>(-1)) ? nullptr : s;
}

void append_restore(const char* s) {
  const size_t len = std::strlen(s);
  if (restore.sequence_len + len >= sizeof restore.sequence) return;
  std::memcpy(restore.sequence + restore.sequence_len, s, len);
  restore.sequence_len += len;
}

void append_capability(const char* name) {
  if (const char* s = capability(name)) append_restore(s);
}

// The terminal modes as the shell left them: read before the terminal is
// taken over, which changes them.
void save_terminal_modes(std::FILE* in) {
  restore = Restore{};
  restore.tty_fd = ::fileno(in);
  restore.have_termios = ::tcgetattr(restore.tty_fd, &restore.termios_before) == 0;
}

void prepare_restore(std::FILE* out, bool mouse_on) {
  restore.out_fd = ::fileno(out);
  if (mouse_on) append_restore(mouse_reports_off);
  for (const char* cap : {"sgr0", "cnorm", "rmcup"}) append_capability(cap);
  ending_signal = 0;
  for (int sig : ending_signals) handle(sig, note_ending_signal);
  for (int sig : fatal_signals) handle(sig, give_terminal_back_and_die);
  ::sigaction(SIGTSTP, nullptr, &suspend_before);
  mouse_reports_active = mouse_on ? 1 : 0;
  install_suspend_handler();
}

void forget_restore() {
  ::sigaction(SIGTSTP, &suspend_before, nullptr);
  mouse_reports_active = 0;
  for (int sig : ending_signals) std::signal(sig, SIG_DFL);
  for (int sig : fatal_signals) std::signal(sig, SIG_DFL);
  ending_signal = 0;
  restore = Restore{};
}

// Chinese, Japanese and Korean locales draw box drawing and other glyphs of
// ambiguous width twice as wide, which would break every column: those get
// the plain-ASCII stand-ins.
bool wide_ambiguous_glyphs() {
  // A null argument only asks for the current name, such as ja_JP.UTF-8, whose first two letters
  // decide.
  const char* name = std::setlocale(LC_CTYPE, nullptr);
  if (name == nullptr) return false;
  for (const char* language : {"ja", "zh", "ko"})
    if (std::strncmp(name, language, 2) == 0) return true;
  return false;
}

// Terminals of the families that report the mouse in the SGR form, or whose
// description names a mouse report.
bool reports_mouse(const std::string& term_type) {
  if (capability("kmous") != nullptr) return true;
  const char* env = std::getenv("TERM");
  const std::string term = !term_type.empty() ? term_type : env != nullptr ? env : "";
  for (const char* family : {"xterm", "screen", "tmux", "rxvt"})
    if (term.starts_with(family)) return true;
  return false;
}

long steady_ms() {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// The control strings and flags the cells are drawn with.
TerminalControls terminal_controls() {
  const auto text = [](const char* name) {
    const char* s = capability(name);
    return std::string(s != nullptr ? s : "");
  };
  TerminalControls c;
  c.address = text("cup");
  c.column = text("hpa");
  c.down = text("cud1");
  c.right = text("cuf");
  c.left = text("cub");
  c.clear_all = text("clear");
  c.clear_line_end = text("el");
  c.erase_cells = text("ech");
  c.open_line = text("il1");
  c.close_line = text("dl1");
  c.normal = text("sgr0");
  c.bold = text("bold");
  c.foreground = text("setaf");
  c.background = text("setab");
  c.cursor_hidden = text("civis");
  c.cursor_shown = text("cnorm");
  c.margins_off = text("rmam");
  c.margins_on = text("smam");
  c.auto_margins = tigetflag("am") > 0;
  c.wrap_deferred = tigetflag("xenl") > 0;
  c.erase_with_background = tigetflag("bce") > 0;
  return c;
}

}  // namespace

std::string unusable_terminal(const char* type) {
  TERMINAL* const before = cur_term;
  int found = 0;
  if (setupterm(type, -1, &found) != OK) return "is unknown to this system";
  const bool addressable = capability("cup") != nullptr;
  del_curterm(cur_term);
  set_curterm(before);
  return addressable ? "" : "cannot move the cursor to a place on the screen";
}

TerminalBackend::TerminalBackend(bool mouse) : TerminalBackend(stdout, stdin, {}, mouse) {}

TerminalBackend::TerminalBackend(std::FILE* out, std::FILE* in, std::string term_type, bool mouse)
    : out_(out), in_(in), term_type_(std::move(term_type)), mouse_wanted_(mouse) {}

TerminalBackend::~TerminalBackend() { stop(); }

void TerminalBackend::start() {
  if (started_) return;
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 && !wide_ambiguous_glyphs();
  save_terminal_modes(in_);
  term_ = newterm(term_type_.empty() ? nullptr : term_type_.c_str(), out_, in_);
  if (term_ == nullptr) {
    const char* term = std::getenv("TERM");
    throw LeaveProgram(std::string("This terminal cannot be used (TERM=") + (term != nullptr ? term : "") + ").");
  }
  set_term(term_);
  started_ = true;
  raw();
  noecho();
  nonl();
  // Keys are read through a pad, which ncurses never refreshes: the cells
  // are drawn here, not through its windows.
  keys_ = newpad(1, 1);
  keypad(keys_, FALSE);
  meta(keys_, TRUE);
  intrflush(keys_, FALSE);
  if (has_colors()) {
    start_color();
    bright_colours_ = COLORS >= 16;
  }
  colours_ = has_colors();
  learn_terminal_keys();
  mouse_on_ = mouse_wanted_ && reports_mouse(term_type_);
  prepare_restore(out_, mouse_on_);
  output_.emplace(terminal_controls());
  // Sends what ncurses has kept back of taking the terminal over, before
  // the first cells.
  curs_set(1);
  if (mouse_on_) send(mouse_reports_on);
  size_ok_ = large_enough();
}

void TerminalBackend::stop() {
  if (!started_) return;
  set_term(term_);
  give_back_pen();
  if (mouse_on_) send(mouse_reports_off);
  mouse_on_ = false;
  curs_set(1);
  delwin(keys_);
  keys_ = nullptr;
  endwin();
  delscreen(term_);
  term_ = nullptr;
  started_ = false;
  output_.reset();
  forget_restore();
}

void TerminalBackend::learn_terminal_keys() {
  struct Named {
    const char* cap;
    uint8_t scan;
  };
  static constexpr Named named[] = {
      {"kf1", scan::fn(1)},   {"kf2", scan::fn(2)},   {"kf3", scan::fn(3)},     {"kf4", scan::fn(4)},
      {"kf5", scan::fn(5)},   {"kf6", scan::fn(6)},   {"kf7", scan::fn(7)},     {"kf8", scan::fn(8)},
      {"kf9", scan::fn(9)},   {"kf10", scan::fn(10)}, {"kf34", scan::ctrl_f10}, {"khome", scan::home},
      {"kend", scan::end},    {"kcuu1", scan::up},    {"kcud1", scan::down},    {"kcub1", scan::left},
      {"kcuf1", scan::right}, {"kich1", scan::ins},   {"kdch1", scan::del},     {"kpp", scan::pgup},
      {"knp", scan::pgdn},
  };
  for (const Named& n : named)
    if (const char* s = capability(n.cap)) decoder_.add_sequence(s, n.scan);
}

bool TerminalBackend::large_enough() const { return LINES >= screen_rows && COLS >= screen_cols; }

// The notice drawn afresh, as far as it fits, the rest of the terminal blank.
void TerminalBackend::show_size_notice() {
  size_ok_ = false;
  output_->forget();
  Screen notice = size_notice(COLS, LINES);
  notice.cursor_visible = false;
  draw(notice);
}

// A cell's colours in the terminal's palette: the bright foregrounds as bold
// where it has only eight colours.
Pen TerminalBackend::pen_for(Attr attr) const {
  if (!colours_) return Pen{};
  const int fg = attr.fg();
  return Pen{bright_colours_ ? dos_to_ansi[fg] : dos_to_ansi[fg & 7], dos_to_ansi[attr.bg() & 7],
             !bright_colours_ && fg >= 8};
}

// The whole terminal as the grid shows it, clipped where the terminal is
// smaller and blank where it is larger; blinking cells in their hidden half
// are blank.
void TerminalBackend::compose(const Screen& grid) {
  frame_.rows = LINES;
  frame_.cols = COLS;
  frame_.background = pen_for(Attr::make(7, 0, false));
  frame_.cells.assign(static_cast<size_t>(LINES) * static_cast<size_t>(COLS), TerminalCell{U' ', frame_.background});
  any_blink_ = false;
  for (int row = 1; row <= std::min(LINES, screen_rows); ++row) {
    for (int col = 1; col <= std::min(COLS, screen_cols); ++col) {
      const Cell& cell = grid.at(row, col);
      any_blink_ = any_blink_ || cell.attr.blink();
      const uint8_t ch = cell.attr.blink() && blink_hidden_ ? ' ' : cell.ch;
      const char32_t glyph = utf8_ ? cp437_to_unicode[ch] : static_cast<char32_t>(cp437_to_ascii(ch));
      frame_.cells[static_cast<size_t>((row - 1) * COLS + col - 1)] = TerminalCell{glyph, pen_for(cell.attr)};
    }
  }
  frame_.cursor_row = std::min<int>(grid.cursor.row, LINES) - 1;
  frame_.cursor_col = std::min({static_cast<int>(grid.cursor.col), screen_cols, COLS}) - 1;
  frame_.cursor_visible = grid.cursor_visible;
}

void TerminalBackend::draw(const Screen& grid) {
  compose(grid);
  std::string bytes;
  output_->update(frame_, bytes);
  send(bytes);
}

void TerminalBackend::send(const std::string& bytes) {
  if (bytes.empty()) return;
  std::fwrite(bytes.data(), 1, bytes.size(), out_);
  std::fflush(out_);
}

// The terminal's normal pen and cursor, for whatever writes on it next.
void TerminalBackend::give_back_pen() {
  std::string bytes;
  output_->release(bytes);
  send(bytes);
}

void TerminalBackend::repaint_all(const Screen& grid) {
  if (!started_) return;
  output_->forget();
  render(grid);
}

void TerminalBackend::show(const Screen& grid) {
  // What the program draws is shown at once, blinking cells included.
  blink_hidden_ = false;
  render(grid);
}

void TerminalBackend::toggle_blink(const Screen& grid) {
  blink_hidden_ = !blink_hidden_;
  render(grid);
}

void TerminalBackend::render(const Screen& grid) {
  if (!started_) return;
  if (!large_enough()) {
    show_size_notice();
    return;
  }
  if (!size_ok_) {
    size_ok_ = true;
    output_->forget();
  }
  draw(grid);
}

void TerminalBackend::leave_from_size_notice() {
  throw LeaveProgram("The terminal is smaller than 80x25: the program was left.");
}

void TerminalBackend::handle_resize(const Screen& grid) {
  if (large_enough()) {
    repaint_all(grid);
  } else {
    show_size_notice();
  }
}

int TerminalBackend::read_byte(int timeout_ms, const Screen& grid) {
  wtimeout(keys_, timeout_ms);
  const int c = wgetch(keys_);
  if (c == KEY_RESIZE) {
    handle_resize(grid);
    return read_resized;
  }
  if (c == ERR) {
    // A read cut short by a signal, a timeout, or a terminal that is gone.
    leave_on_ending_signal();
    if (terminal_gone(in_)) throw LeaveProgram("The terminal was lost: the program was left.");
    return -1;
  }
  if (c > 0xFF) return -1;
  return c;
}

bool TerminalBackend::read_key(std::string& out, bool wait, const Screen& grid) {
  for (;;) {
    leave_on_ending_signal();
    if (input_.empty()) {
      const int timeout = !wait ? 0 : any_blink_ ? blink_half_period_ms : signal_check_ms;
      const int c = read_byte(timeout, grid);
      if (c < 0) {
        if (!wait) return false;
        if (c != read_resized && any_blink_) toggle_blink(grid);
        continue;
      }
      input_ += static_cast<char>(c);
    }
    std::string key;
    size_t used = decoder_.decode(input_, false, key);
    if (used == 0) {
      // The start of a sequence: wait a moment for the rest of it.
      const int c = read_byte(esc_delay_ms, grid);
      if (c >= 0) {
        input_ += static_cast<char>(c);
        continue;
      }
      if (c == read_resized) continue;
      used = decoder_.decode(input_, true, key);
    }
    input_.erase(0, used);
    if (key.empty()) continue;
    if (const std::optional<MouseEvent> mouse = mouse_event_at(key))
      key = mouse_bytes(clicks_.count(*mouse, steady_ms()));
    if (key.size() == 1 && key[0] == ctrl_l) {
      repaint_all(grid);
      continue;
    }
    // Keys pressed while the terminal is too small are dropped, but for
    // Ctrl-C, which leaves the program where the window cannot be enlarged.
    if (!size_ok_ || !large_enough()) {
      if (key.size() == 1 && key[0] == ctrl_c) leave_from_size_notice();
      continue;
    }
    out += key;
    return true;
  }
}

}  // namespace con
