/*
 * Keeps one module-wide console state and builds character output and key input on it. Text calls
 * change cells and the cursor in the grid and send nothing themselves; the grid reaches the back
 * end through present() or when a key is fetched. Input arrives as byte strings, is split into a
 * queue of key bytes and mouse events, and is taken from its front. A back end must be attached
 * before the video mode is set or a key is fetched, else std::logic_error is thrown.
 */
#include "console/screen/platform.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

namespace con {

namespace {

struct TextWindow {
  int16_t top = 1, left = 1, bottom = screen_rows, right = screen_cols;
};

// One byte of the key stream or one mouse event.
struct StreamItem {
  uint8_t byte = 0;
  std::optional<MouseEvent> mouse;
};

struct ConsoleState {
  Screen grid;
  int16_t color = 7;
  long background = 0;
  // Set once the last cell of the window has been written: further output
  // is dropped rather than scrolling the screen.
  bool past_end = false;
  TextWindow window;
  // Bytes of the key stream, and the mouse events between them.
  std::deque<StreamItem> pending;
  // The byte read last was the 0 of an extended key: the next is its scan code.
  bool scan_code_next = false;
  // Holders of DrawInOnePiece alive, and whether a present() waits for them.
  int whole_draws = 0;
  bool present_put_off = false;
  Backend* backend = nullptr;
};

ConsoleState state;

Attr current_attr() {
  // Bit 4 of the colour becomes the blink flag: colour 20 on background 1 gives foreground 4,
  // blinking, packed as 0x94.
  return Attr::make(state.color & 15, static_cast<int>(state.background & 7), (state.color & 16) != 0);
}

Backend& backend() {
  if (state.backend == nullptr) throw std::logic_error("no console back end attached");
  return *state.backend;
}

// Whatever caused the showing, a put-off present() is satisfied by it, so the flag is cleared
// here.
void show_grid() {
  backend().show(state.grid);
  state.present_put_off = false;
}

// Queues what one back end read delivers. True means bytes arrived, not that a key did: they may
// all be mouse events, so callers check the queue again.
bool fetch_key(bool wait) {
  std::string bytes;
  Backend& b = backend();
  // Shown even while a DrawInOnePiece is held, since the user must see the screen the key answers.
  show_grid();
  if (!b.read_key(bytes, wait, state.grid)) return false;
  std::string_view rest = bytes;
  while (!rest.empty()) {
    if (const std::optional<MouseEvent> mouse = mouse_event_at(rest)) {
      state.pending.push_back(StreamItem{0, mouse});
      rest.remove_prefix(mouse_event_bytes);
    } else {
      state.pending.push_back(StreamItem{static_cast<uint8_t>(rest.front()), std::nullopt});
      rest.remove_prefix(1);
    }
  }
  return !bytes.empty();
}

// Mouse events at the front of the stream, where only a key is read, are
// passed over: a key wait takes no clicks.
void pass_over_mouse_events() {
  while (!state.pending.empty() && state.pending.front().mouse) state.pending.pop_front();
}

void next_row() {
  rccoord& cur = state.grid.cursor;
  // On the bottom row the cursor stays where it is and past_end blocks further glyphs until the
  // cursor is placed again, the window is cleared or a new window is set.
  if (cur.row >= state.window.bottom) {
    state.past_end = true;
    return;
  }
  ++cur.row;
  cur.col = state.window.left;
}

void put_glyph(uint8_t ch) {
  if (state.past_end) return;
  rccoord& cur = state.grid.cursor;
  state.grid.put(cur.row, cur.col, Cell{ch, current_attr()});
  if (cur.col < state.window.right) {
    ++cur.col;
  } else {
    next_row();
  }
}

int16_t clamp16(int16_t v, int16_t lo, int16_t hi) { return std::clamp(v, lo, hi); }

}  // namespace

void attach(Backend* backend) {
  state = ConsoleState{};
  state.backend = backend;
}

Screen& screen() { return state.grid; }

void _setvideomode() {
  backend().start();
  _clearscreen();
}

void end_video() {
  if (state.backend != nullptr) state.backend->stop();
}

void _clearscreen() {
  const TextWindow& w = state.window;
  // Blanks take the current background but foreground 7 without blink, whatever text colour is
  // set.
  const Attr blank = Attr::make(7, static_cast<int>(state.background & 7), false);
  for (int row = w.top; row <= w.bottom; ++row)
    for (int col = w.left; col <= w.right; ++col) state.grid.put(row, col, Cell{' ', blank});
  state.grid.cursor = rccoord{w.top, w.left};
  state.past_end = false;
}

rccoord _settextposition(int16_t row, int16_t col) {
  const rccoord before = _gettextposition();
  const TextWindow& w = state.window;
  // Positions count from the window's corner: with rows 5 to 10, row 3 is screen row 7, and row 20
  // is held at 10.
  state.grid.cursor.row = clamp16(static_cast<int16_t>(w.top + row - 1), w.top, w.bottom);
  state.grid.cursor.col = clamp16(static_cast<int16_t>(w.left + col - 1), w.left, w.right);
  state.past_end = false;
  return before;
}

rccoord _gettextposition() {
  const rccoord& cur = state.grid.cursor;
  return rccoord{static_cast<int16_t>(cur.row - state.window.top + 1),
                 static_cast<int16_t>(cur.col - state.window.left + 1)};
}

void _outtext(std::string_view text) {
  for (char c : text) {
    if (c == '\n') {
      if (!state.past_end) next_row();
    } else {
      put_glyph(static_cast<uint8_t>(c));
    }
  }
}

int16_t _settextcolor(int16_t color) {
  const int16_t before = state.color;
  state.color = static_cast<int16_t>(color & 31);
  return before;
}

int16_t _gettextcolor() { return state.color; }

long _setbkcolor(long color) {
  const long before = state.background;
  state.background = color & 7;
  return before;
}

int16_t _displaycursor(int16_t on) {
  const int16_t before = state.grid.cursor_visible ? 1 : 0;
  state.grid.cursor_visible = on != 0;
  return before;
}

void _settextwindow(int16_t r1, int16_t c1, int16_t r2, int16_t c2) {
  r1 = clamp16(r1, 1, screen_rows);
  // The lower bound is the r1 just clamped, so a reversed range shrinks to one row instead of
  // leaving the window empty; columns work alike.
  r2 = clamp16(r2, r1, screen_rows);
  c1 = clamp16(c1, 1, screen_cols);
  c2 = clamp16(c2, c1, screen_cols);
  state.window = TextWindow{r1, c1, r2, c2};
  state.grid.cursor = rccoord{r1, c1};
  state.past_end = false;
}

int getch() {
  pass_over_mouse_events();
  while (state.pending.empty()) {
    fetch_key(true);
    pass_over_mouse_events();
  }
  const uint8_t b = state.pending.front().byte;
  state.pending.pop_front();
  // A 0 that is itself a scan code must not announce another one: the bytes 0, 0 set the flag and
  // then clear it.
  state.scan_code_next = b == 0 && !state.scan_code_next;
  return b;
}

int getche() {
  // Taken before getch(), which overwrites the flag. Without it scan code 59 would be echoed as a
  // semicolon.
  const bool is_scan_code = state.scan_code_next;
  const int c = getch();
  if (!is_scan_code && c >= 32) {
    const char ch = static_cast<char>(c);
    _outtext(std::string_view(&ch, 1));
  }
  return c;
}

int kbhit() {
  pass_over_mouse_events();
  while (state.pending.empty()) {
    // Loops until the back end has nothing more, because a read may bring mouse events alone.
    if (!fetch_key(false)) return 0;
    pass_over_mouse_events();
  }
  return 1;
}

Input read_input() {
  while (state.pending.empty()) fetch_key(true);
  if (const std::optional<MouseEvent> mouse = state.pending.front().mouse) {
    state.pending.pop_front();
    return Input{{0, 0}, mouse};
  }
  // The front item is a key byte here, so the first getch() inside returns without waiting.
  return Input{read_key_press(), std::nullopt};
}

void present() {
  if (state.backend == nullptr) return;
  if (state.whole_draws > 0) {
    state.present_put_off = true;
  } else {
    show_grid();
  }
}

DrawInOnePiece::DrawInOnePiece() { ++state.whole_draws; }

DrawInOnePiece::~DrawInOnePiece() {
  if (state.whole_draws == 0) return;  // the back end was attached anew meanwhile
  // The count drops first, so that present() sees 0 and shows the grid instead of putting it off
  // again. If a key wait showed the grid meanwhile, the flag is already clear and nothing is sent.
  if (--state.whole_draws == 0 && state.present_put_off) present();
}

}  // namespace con
