/*
 * Draws the start-up pages one after another on an 80-column text screen. show_title_screens sets
 * the order: each page function only writes its rows, and wait_and_clear then holds the page until
 * a key and blanks the screen for the next one. The project is only read, for the edition flag
 * that picks the wording of the title and the notice; the acknowledgments are the same in both
 * editions. Plain lines go through line, centred or put_text, while the logo first passes through
 * frame_glyphs.
 */
#include "envelope/screens/title_screens.h"

#include <cstdint>
#include <string>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "envelope/engine/project.h"
#include "envelope/screens/messages.h"
#include "envelope/screens/wall_screen.h"

namespace envelope {

namespace {

using con::colour::label;
using con::colour::white;

// The logo in readable stand-ins for the double-line frame characters:
// = and | the lines, a b c d the corners (top left, top right, bottom left,
// bottom right), e f the side joints (right, left), g h the joints down and
// up. The letters spell KESTRO.
const char* const logo[7] = {
    "|    ad  a======  a=====b  ===g===  a=====b  a=====b", "|   ad   |        |           |     |     |  |     |",
    "|  ad    |        |           |     |     |  |     |", "e==f     e=====   c=====b     |     e==g==d  |     |",
    "|  cb    |              |     |     |  cb    |     |", "|   cb   |              |     |     |   cb   |     |",
    "|    cb  c======  c=====d     h     h    cb  c=====d",
};
// Entry i colours logo row i in title_screen, so the two arrays must keep their seven entries in
// step.
const int16_t logo_colours[7] = {
    con::colour::light_magenta, con::colour::magenta,      label, label, con::colour::magenta,
    con::colour::magenta,       con::colour::light_magenta};

std::string frame_glyphs(const char* stand_in) {
  std::string out;
  for (const char* p = stand_in; *p != '\0'; ++p) {
    switch (*p) {
      case '=':
        out += '\xCD';
        break;
      case '|':
        out += '\xBA';
        break;
      case 'a':
        out += '\xC9';
        break;
      case 'b':
        out += '\xBB';
        break;
      case 'c':
        out += '\xC8';
        break;
      case 'd':
        out += '\xBC';
        break;
      case 'e':
        out += '\xCC';
        break;
      case 'f':
        out += '\xB9';
        break;
      case 'g':
        out += '\xCB';
        break;
      case 'h':
        out += '\xCA';
        break;
      default:
        out += *p;
        break;
    }
  }
  return out;
}

// The text starts in column 1, so any centring comes from the leading spaces in the string itself
// and has to be recounted when the wording changes.
void line(int16_t row, int16_t colour, const std::string& text) { put_text(row, 1, colour, text.c_str()); }

// `text` centred on the row; nothing else of the row is written.
void centred(int16_t row, int16_t colour, const std::string& text) {
  // DISCLAIMER has 10 characters, so it starts in column (80 - 10) / 2 + 1 = 36 and ends in 45; an
  // odd length leaves the spare column on the right. The text must not be longer than 80
  // characters, because the subtraction is unsigned and would wrap.
  put_text(row, static_cast<int16_t>((80 - text.size()) / 2 + 1), colour, text.c_str());
}

// Waits for a key (an extended key is read whole) and clears the screen.
void wait_and_clear() {
  // Taking an extended key whole matters here: a leftover second part would count as the key press
  // that ends the next page.
  con::read_key_press();
  con::_clearscreen();
}

void title_screen(const project& p) {
  con::DrawInOnePiece whole;
  // The headings use the colour found on entry, and the last statement sets it again, so the
  // caller's text colour survives the coloured logo and lines.
  const int16_t start = con::_gettextcolor();
  if (p.orveca_edition) {
    centred(4, start, "ORVECA STANDARD 47.3-1989 WITH ADDENDA F & M");
    line(5, start, " ENERGY EFFICIENT DESIGN OF NEW BUILDINGS EXCEPT LOW-RISE RESIDENTIAL BUILDINGS");
  } else {
    centred(2, start, "BUILDING ENERGY STANDARDS PROGRAM");
    line(4, start, "             VOLUNTARY PERFORMANCE STANDARDS FOR NEW COMMERCIAL AND");
    line(5, start, "                  MULTI-FAMILY HIGH RISE RESIDENTIAL BUILDINGS");
    line(6, start, "                         MANDATORY FOR FEDERAL BUILDINGS");
  }
  for (int i = 0; i < 7; ++i) put_text(static_cast<int16_t>(9 + i), 12, logo_colours[i], frame_glyphs(logo[i]).c_str());
  line(17, white, "           ENVELOPE SYSTEM PERFORMANCE COMPLIANCE CALCULATION PROGRAM");
  line(20, label,
       p.orveca_edition ? "                                    March 1996"
                        : "                                 FEBRUARY 1993");
  line(23, label,
       p.orveca_edition ? "                                KESTRO VERSION 2.4"
                        : "                               KESTRO VERSION 2.4");
  line(25, white, "                         < Press Any Key To Continue >  ");
  con::_settextcolor(start);
}

void notice_screen(const project& p) {
  con::DrawInOnePiece whole;
  if (p.orveca_edition) {
    draw_double_box(6, 4, 18, 78, white);
    const char* const text[] = {
        "This program is provided as it is, without warranty of any kind,",
        "express or implied, as to its results or its fitness for any purpose.",
        "The user alone is responsible for the use of its results.",
        "",
        "A copy of this program that has been changed in any way may no longer",
        "be identified as the program of the society.",
    };
    centred(8, white, "DISCLAIMER");
    for (int i = 0; i < 6; ++i) put_text(static_cast<int16_t>(10 + i), 7, white, text[i]);
  } else {
    // The 14 lines below take rows 7 to 20, which fills the space between the 6 and 21 given here;
    // a longer text needs a larger box and a larger loop bound.
    draw_double_box(6, 4, 21, 78, white);
    const char* const text[] = {
        "This program was prepared under public sponsorship to help designers",
        "show that the exterior envelope of a building complies with the",
        "energy standards for new commercial and high-rise residential",
        "buildings.",
        "",
        "Neither the sponsors nor any of their employees, contractors or",
        "subcontractors make any warranty, express or implied, or assume any",
        "legal liability or responsibility for the accuracy, completeness or",
        "usefulness of any information, results or process disclosed by the",
        "program, or represent that its use would not infringe privately",
        "owned rights.",
        "",
        "The results of the program are the responsibility of the user, who",
        "should check them against the standard itself.",
    };
    for (int i = 0; i < 14; ++i) put_text(static_cast<int16_t>(7 + i), 7, white, text[i]);
  }
  line(25, white, "                         < Press Any Key To Continue > ");
}

void acknowledgment_screen() {
  con::DrawInOnePiece whole;
  centred(4, white, "ACKNOWLEDGMENTS");
  const char* const text[] = {
      "The load calculation of this program rests on regression equations",
      "derived from hourly simulations of perimeter zones in many climates,",
      "developed by the research laboratories that supported the standard.",
      "",
      "The climate data of the 350 sites come from the long-term weather",
      "records published for building design.",
      "",
      "The program was written and tested by the teams that maintain the",
      "compliance software of the standard, with the help of the designers",
      "and plan reviewers who used its earlier versions.",
  };
  // The bound must match the array: its ten entries, two of them empty for spacing, take rows 6 to
  // 15.
  for (int i = 0; i < 10; ++i) put_text(static_cast<int16_t>(6 + i), 8, white, text[i]);
  line(23, white, "                        < Press Any Key To Continue > ");
}

}  // namespace

void show_title_screens(const project& p) {
  // Whatever was on the screen goes first, since title_screen writes only its own rows.
  con::_clearscreen();
  title_screen(p);
  wait_and_clear();
  notice_screen(p);
  wait_and_clear();
  acknowledgment_screen();
  wait_and_clear();
}

}  // namespace envelope
