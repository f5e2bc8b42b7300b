/*
 * Holds the field help as fixed text and hands it out one line at a time. help_line is the way to
 * read it: it looks first among the few lines that the orveca edition words differently, and takes
 * the line from hlpmsg when there is no such entry. Both tables are addressed by the same pair of
 * message number and line number, so a change to the order or the layout of hlpmsg has to be
 * followed in orveca_lines and in the tables that choose message numbers.
 */
#include "lighting/screens/field_help_texts.h"

#include <cstddef>

#include "lighting/engine/edition.h"

namespace lighting {

// The position in this array is the message number that the field tables use: SPACE NUMBER stands
// at index 6, which column 1 of the space screen asks for. A message put in the middle would shift
// all later numbers. Empty strings fill a message up to 12 lines; an entry left out would be a
// null pointer. The frame leaves 71 columns for a line, from column 6 to 76 when it starts at
// column 4. \xFD is the superscript two of code page 437; a hex escape takes in every hex digit
// that follows, so a letter from a to f must not come directly after it.
const std::array<message, help_message_count> hlpmsg = {{
    {{" BUILDING TYPE", "", "   The type of use of the building, or of one part of it.",
      "   The types are those listed in Section 3.4 of the standards.",
      "   Each type has its own unit lighting power allowance, which the",
      "   program applies to the gross area typed on the same row. A building",
      "   with parts of different use can have up to three types, one a row.", "",
      "   Type the letter of the type, A to K, or N for none (NA); either",
      "   case is accepted. F6 on this field lists the types to choose from.", "", ""}},
    {{" BUILDING", "", "", "   A description of the building: its name, its address or any text",
      "   that identifies the project in the saved file and in the report.", "   It enters no calculation.", "",
      "   The program accepts up to 30 characters: letters, digits, blanks", "   and punctuation.", "", "", ""}},
    {{" AREA", "", "   The gross lighted floor area of the part of the building that has",
      "   the building type typed on the same row, in square feet.", "",
      "   The areas of the three rows add up to the total gross lighted area,",
      "   which sets the allowance of each type under the standards. A row",
      "   whose area is less than 10% of the total is not counted: give such",
      "   a part the building type of the part it belongs to.", "",
      "   The program accepts whole square feet from 0 to 99,999,999.", ""}},
    {{" DATE", "", "", "   The date of the project or of this calculation, written in any",
      "   form, for example DEC 22 2026. It is saved with the project and",
      "   printed in the report; the program does not check it.", "", "   The program accepts up to 30 characters.", "",
      "", "", ""}},
    {{" INTERIOR CONNECTED LIGHTING POWER (CLP)", "",
      "   The wattage of all interior lighting connected in the building,", "   lamps and ballasts together, in watts.",
      "", "   The program takes from it the lighting power control credits",
      "   (LPCC) earned on the CONTROLS SCREEN; the rest, the adjusted",
      "   lighting power (ALP), must not exceed the interior lighting power",
      "   allowance for the building to comply.", "", "   The program accepts whole watts from 0 to 999,999,999.", ""}},
    {{" EXTERIOR CONNECTED LIGHTING POWER (CLP)", "",
      "   The wattage of all exterior lighting connected to the building:",
      "   entrances, facades, driveways, parking lots and the like, lamps", "   and ballasts together, in watts.", "",
      "   It must not exceed the exterior lighting power allowance, which",
      "   the program adds up from the areas and lengths typed on the", "   EXTERIOR LIGHTING SCREEN (F8).", "",
      "   The program accepts whole watts from 0 to 999,999,999.", ""}},
    {{" SPACE NUMBER", "", "", "   A short label of the space, such as its room number, so that the",
      "   line can be found again in the list and in the report. It enters", "   no calculation and may be left empty.",
      "", "   The program accepts up to four letters or digits.", "", "", "", ""}},
    {{" SPACE TYPE", "", "   The code of the kind of space, from the space type list. It sets",
      "   the unit power density (UPD) of the space, in W/ft\xFD, under the", "   code set in force.", "",
      "   F6 on this field opens the list: browse it with the arrows, Home,",
      "   PgUp and PgDn, or press F1 and type part of a name to search for",
      "   it; Enter puts the code under the cursor into the line.", "",
      "   The program accepts codes 1 to 131 typed here; the codes 132 to", "   135 are chosen from the list."}},
    {{" AREA", "", "", "   The floor area of one space, in square feet. When the dimensions",
      "   are given the program works it out from them; otherwise type it.",
      "   The spaces of types 30 to 35 (open offices) must have at least", "   900 ft\xFD.", "",
      "   The program accepts values above 0 up to 9,999,999 ft\xFD.", "", "", ""}},
    {{" CEILING HEIGHT", "", "   The height of the ceiling above the floor, in feet. With the",
      "   floor area it gives the area factor, which raises the allowance", "   of small or high rooms.", "",
      "   The program accepts values above 0 up to 500 ft.", "",
      "   Ctrl-F10 copies the ceiling height of the current line to every",
      "   line that holds data, and recalculates them. Empty lines stay", "   empty, and a height of 0 is not copied.",
      ""}},
    {{" NUMBER OF SPACES", "", "", "   How many identical spaces the line stands for: spaces of the same",
      "   type, area and ceiling height. Their power allowances and control", "   points are counted that many times.",
      "", "   The program accepts whole numbers from 1 to 99; another value", "   gives 1.", "", "", ""}},
    {{" SPACE DIMENSIONS", "", "", "   The length and the width of a rectangular space, in feet. The",
      "   program multiplies them to give the AREA of the space. For a space",
      "   of another shape leave them empty and type the AREA instead.", "",
      "   The program accepts whole feet from 1 to 999 for each.", "", "", "", ""}},
    {{" NUMBER OF TASKS", "", "   The number of separate task areas in the space, such as desks or",
      "   work stations that each need their own lighting control.", "",
      "   Each space needs one control point, plus one for each task, but",
      "   no more than one for each 450 ft\xFD begun plus one; and at least",
      "   one for each 1500 W of its power allowance begun.", "", "   The program accepts whole numbers from 0 to 999.",
      "", ""}},
    {{" CONTROL TYPE CODE", "", "   The kind of control switching the lights of the space, with the",
      "   control points each control counts:", "      0   none           0           3   3 level        2",
      "      M   manual         1           4   4 level        3",
      "      O   occupancy      2           A   automatic      3", "      T   timer          2", "",
      "   Type the code, or press F6 to choose it from a list. A line has",
      "   two control types. The program default is 0, no controls.", ""}},
    {{" AREA CODE", "", "   The kind of exterior area lit, from the list of 13 area codes:",
      "   exits, entrances, facades, work and activity areas, driveways,",
      "   walkways and parking lots. It sets the allowance of the area, in",
      "   W per linear foot for codes 1, 2 and 6 and in W/ft\xFD for the", "   others.", "",
      "   F6 on this field opens the list; Enter chooses the code under the", "   cursor.", "",
      "   The program accepts the codes 1 to 13."}},
    {{" AREA OR LENGTH", "", "", "   The size of the exterior area: its length in feet for the area",
      "   codes 1, 2 and 6 (exits, entrances without canopy and loading",
      "   doors), its area in square feet for all others. The unit is shown", "   at the end of the line.", "",
      "   The program accepts values above 0 up to 999,999,999.", "", "", ""}},
    {{" NUMBER OF CONTROLS", "", "", "   How many controls of the type beside it one space has. With the",
      "   control points of the type it gives the points installed, which", "   must reach the points the space needs.",
      "", "   The program accepts whole numbers from 0 to 99.", "", "", "", ""}},
    {{" LIGHTING POWER CONTROL CREDIT", "", "   The wattage saved by automatic controls such as occupancy sensors,",
      "   daylight dimming or lumen maintenance, credited against the",
      "   connected lighting power as the standards allow.", "",
      "   F6 on this column opens the credit list of the space: type the",
      "   watts each strategy controls; F10 keeps them, Esc leaves them as",
      "   they were. The controlled watts may not exceed the space's LPB.", "",
      "   See Section 3.5.6 of the ZAN standards.", ""}},
}};

namespace {

struct edition_line {
  int msgno;
  int line;
  // The whole line, leading blanks included, since it is shown in place of the other and nothing
  // is merged. The 71 columns of the frame bound it too.
  const char* text;
};

// The lines the ORVECA edition shows instead, with the same indentation.
constexpr edition_line orveca_lines[] = {
    {0, 3, "   The types are those listed in Section 6.5 of the Standard."},
    {2, 6, "   which sets the allowance of each type under the Standard. A row"},
    {17, 4, "   connected lighting power as the Standard allows."},
    {17, 10, "   See Section 6.4.3 of the ORVECA Standard."},
};

}  // namespace

// Returns a pointer to a string literal, which stays valid for the whole run and must not be freed
// or written to. The caller keeps msgno within 0 to 17 and line within 0 to 11, because neither is
// checked here. helpscrn does its part by dropping the -1 of a position without help before it
// goes on to hlpscrn, whose loop runs over exactly the 12 lines.
const char* help_line(int msgno, int line) {
  if (orveca)
    for (const edition_line& e : orveca_lines)
      if (e.msgno == msgno && e.line == line) return e.text;
  // Reached for the other edition, and for the lines that read the same in both. The index type is
  // unsigned, so a negative number would turn into a huge index here.
  return hlpmsg[static_cast<size_t>(msgno)].line[static_cast<size_t>(line)];
}

}  // namespace lighting
