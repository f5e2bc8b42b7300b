/*
 * Shows three full-screen pages one after the other, each waiting for a key. The pages build their
 * lines as whole strings from column 1, with leading blanks doing the placing, and write them
 * through text_at or directly with ScrPutS. The flag orveca selects the wording of the title and
 * notice pages and the height of the notice box; the acknowledgements are the same for both
 * editions. Each page clears the screen before it draws, so it does not depend on what stood
 * there.
 */
#include "lighting/screens/title_screens.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "console/screen/colours.h"
#include "console/screen/platform.h"
#include "console/widgets/messages.h"
#include "lighting/engine/project.h"
#include "lighting/screens/draw.h"
#include "lighting/screens/popup.h"

namespace lighting {

namespace {

using con::colour::green;
using con::colour::white;
using con::colour::yellow;

constexpr int screen_width = 80;
constexpr const char* press_any_key = "< Press Any Key To Continue >";

// The program's name in block letters, seven rows high.
constexpr const char* block_letters[] = {
    "           \xBA      \xBA  \xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB  \xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB  \xBA         "
    "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB  \xC9\xBB     \xBA",
    "           \xBA      \xBA  \xBA      \xBA  \xBA      \xBA  \xBA         \xBA      \xBA  \xBA\xC8\xBB    \xBA",
    "           \xBA      \xBA  \xBA      \xBA  \xBA      \xBA  \xBA         \xBA      \xBA  \xBA \xC8\xBB   \xBA",
    "           \xC8\xBB    \xC9\xBC  \xBA      \xBA  \xCC\xCD\xCD\xCD\xCD\xCD\xCB\xBC  \xBA         "
    "\xCC\xCD\xCD\xCD\xCD\xCD\xCD\xB9  \xBA  \xC8\xBB  \xBA",
    "            \xC8\xBB  \xC9\xBC   \xBA      \xBA  \xBA     \xC8\xBB  \xBA         \xBA      \xBA  \xBA   \xC8\xBB "
    "\xBA",
    "             \xC8\xBB\xC9\xBC    \xBA      \xBA  \xBA      \xBA  \xBA         \xBA      \xBA  \xBA    "
    "\xC8\xBB\xBA",
    "              \xC8\xBC     \xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC  \xBA      \xBA  \xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD  "
    "\xBA      \xBA  \xBA     \xC8\xBC"};
// Entry i colours row i of block_letters. The loop in title_page reads both arrays with one index
// up to 7, so a row added or taken away must change both arrays and that count together.
constexpr int16_t block_colours[] = {yellow, green, white, white, green, green, yellow};

// Puts blanks on the left only, and an odd column left over falls to the right: the 29 characters
// of press_any_key give (80 - 29) / 2 = 25 blanks, so the text starts at column 26. The size is
// cast to int first to keep the subtraction signed.
std::string centred(std::string_view text) {
  const int lead = (screen_width - static_cast<int>(text.size())) / 2;
  return blanks(lead) + std::string(text);
}

void text_at(int16_t row, const std::string& text, int16_t colour) {
  con::lighting_io::ScrPutS(text.c_str(), row, 1, colour, 0);
}

// Holds only a pointer to the text, which is enough here because the pages pass string literals,
// and these live as long as the program.
struct page_line {
  int16_t row;
  const char* text;
};

void title_page() {
  {
    // The inner block ends the life of one_piece before the key is read, so the drawing is
    // finished before the program waits.
    con::DrawInOnePiece one_piece;
    con::_clearscreen();
    if (orveca != 0) {
      text_at(3, centred("ORVECA/TORVI Standard 47.3-1989"), yellow);
      // Written with its own leading blank instead of through centred, which would give the same
      // place: 78 characters leave (80 - 78) / 2 = 1.
      text_at(5, " ENERGY EFFICIENT DESIGN OF NEW BUILDINGS EXCEPT LOW-RISE RESIDENTIAL BUILDINGS", yellow);
    } else {
      text_at(2, centred("PREPARED FOR THE ZAN ENERGY CODE PROGRAMME"), yellow);
      text_at(4, centred("VOLUNTARY PERFORMANCE STANDARDS FOR NEW COMMERCIAL AND"), yellow);
      text_at(5, centred("MULTI-FAMILY HIGH RISE RESIDENTIAL BUILDINGS"), yellow);
      text_at(6, centred("MANDATORY FOR FEDERAL BUILDINGS"), yellow);
    }
    // The letters take rows 8 to 14, between the heading, which ends at row 6 at the latest, and
    // the program line on row 16.
    for (int i = 0; i < 7; ++i) text_at(static_cast<int16_t>(8 + i), block_letters[i], block_colours[i]);
    text_at(16, "   LIGHTING PRESCRIPTIVE AND SYSTEM PERFORMANCE COMPLIANCE CALCULATION PROGRAM", yellow);
    if (orveca != 0) {
      text_at(21, centred("VERSION 2.4.2 (47.3-1989)"), yellow);
      text_at(22, centred("JULY 1997"), yellow);
    } else {
      text_at(22, centred("SEPTEMBER 1995"), yellow);
      text_at(23, centred("VORLAN VERSION 2.4.1"), yellow);
    }
    text_at(25, centred(press_any_key), white);
  }
  popup::read_key();  // any key, an extended one read whole
}

// A double-line box from column 4 to column 76 around rows first..last.
void notice_box(int16_t first, int16_t last) {
  // Three blanks and a corner fill columns 1 to 4, the rule columns 5 to 75. The width 71 is
  // repeated in the side rows and in boxed_page and must agree, or the right side goes out of
  // line.
  const std::string rule = repeat('\xCD', 71);
  text_at(first, "   \xC9" + rule + "\xBB", white);
  for (int16_t row = static_cast<int16_t>(first + 1); row < last; ++row) {
    text_at(row, "   \xBA" + blanks(71) + "\xBA", white);
  }
  text_at(last, "   \xC8" + rule + "\xBC", white);
}

// The lines carry their own indentation and are not padded, so the caller must have cleared the
// screen.
void text_page(std::initializer_list<page_line> lines, int16_t prompt_row) {
  for (const page_line& l : lines) con::lighting_io::ScrPutS(l.text, l.row, 1, white, 0);
  text_at(prompt_row, centred(press_any_key), white);
}

// Lines inside the notice box: the text one column in from the left side.
void boxed_page(std::initializer_list<page_line> lines) {
  for (const page_line& l : lines) {
    std::string text = std::string(" ") + l.text;
    // Pads a short line to the inner width, so the right side lands on column 76, and would cut a
    // longer one. With the blank put in front, 70 characters are left for the text.
    text.resize(71, ' ');
    text_at(l.row, "   \xBA" + text + "\xBA", white);
  }
  text_at(25, centred(press_any_key), white);
}

void notice_page() {
  {
    con::DrawInOnePiece one_piece;
    con::_clearscreen();
    if (orveca != 0) {
      // The box comes before its text, because notice_box fills the rows between its rules with
      // blanks and would wipe lines already written.
      notice_box(6, 18);
      boxed_page({{8, "                             DISCLAIMER"},
                  {10, "This program is supplied as it is, without warranty of any kind,"},
                  {11, "expressed or implied, as to its results, its fitness for a purpose"},
                  {12, "or its freedom from error. The user alone is responsible for the"},
                  {13, "data entered, for the results obtained and for their use."},
                  {15, "A copy of this program that has been changed in any way may no"},
                  {16, "longer be presented as the society's program."}});
    } else {
      notice_box(6, 21);
      boxed_page({{8, "                              NOTICE"},
                  {10, "This program was prepared as an aid to designers. Neither the"},
                  {11, "sponsoring government nor any of its agencies or employees makes"},
                  {12, "any warranty, expressed or implied, or assumes any liability or"},
                  {13, "responsibility for the accuracy, completeness or usefulness of"},
                  {14, "the results it gives, or for any use made of them."},
                  {16, "Reference in this program to any product, process or service"},
                  {17, "does not constitute or imply its endorsement or recommendation"},
                  {18, "by the sponsoring government or any of its agencies."}});
    }
  }
  popup::read_key();  // any key, an extended one read whole
}

void acknowledgements_page() {
  {
    con::DrawInOnePiece one_piece;
    con::_clearscreen();
    text_page({{4, "                                ACKNOWLEDGMENTS"},
               {6, "     This program was developed for the energy code programme by its"},
               {7, "     lighting working group, which set out the compliance method and"},
               {8, "     reviewed the program against worked examples."},
               {11, "     The calculation algorithms, the unit power densities and the"},
               {12, "     control credits follow the lighting sections of the standard,"},
               {13, "     as prepared by its technical committee."},
               {16, "     Thanks are due to the designers and reviewers who tested early"},
               {17, "     versions of the program and whose comments shaped its screens"},
               {18, "     and its reports."}},
              23);
  }
  popup::read_key();  // any key, an extended one read whole
  // The earlier pages are cleared away by the page that follows; this one has none after it and
  // clears the screen itself.
  con::_clearscreen();
}

}  // namespace

// The order matters at the end: only the acknowledgements page leaves the screen cleared, so it
// has to stay last.
void program_start_up() {
  title_page();
  notice_page();
  acknowledgements_page();
}

}  // namespace lighting
