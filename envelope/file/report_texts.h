// The edition texts of the compliance report: the title block and the
// version line of the ZAN and the ORVECA edition. The agency and standard
// lines carry no "|" and none of the words the project reader searches for.
#pragma once

#include <cstdint>

namespace envelope {

struct report_edition_texts {
  const char* title[6];
  const char* version;
};

inline constexpr report_edition_texts zan_report_texts{
    {"           ENVELOPE SYSTEM PERFORMANCE COMPLIANCE CALCULATION PROGRAM",
     "                                   VERSION 2.4", "                            ZAN ENERGY STANDARDS OFFICE",
     "       VOLUNTARY PERFORMANCE STANDARDS FOR NEW COMMERCIAL AND MULTI-FAMILY    ",
     "         HIGH RISE RESIDENTIAL BUILDINGS; MANDATORY FOR FEDERAL BUILDINGS", ""},
    "KESTRO Version 2.4 - February 1993",
};

inline constexpr report_edition_texts orveca_report_texts{
    {"           ENVELOPE SYSTEM PERFORMANCE COMPLIANCE CALCULATION PROGRAM",
     "                                   VERSION 2.4", "",
     "                ORVECA STANDARD 47.3-1989 WITH ADDENDA f & m",
     " ENERGY EFFICIENT DESIGN OF NEW BUILDINGS EXCEPT LOW-RISE RESIDENTIAL BUILDINGS", ""},
    "KESTRO Version 2.4 - March 1996",
};

// The last line of a report: the verdict of the other envelope requirements
// (after "passes" the report ends with two more line feeds). Save always
// writes one of them, so a file without one is incomplete.
inline constexpr char other_out_of_range_line[] = "               *********  FAILS: VALUES OUT OF RANGE  *********";
inline constexpr char other_missing_data_line[] = "                  *********  FAILS: MISSING DATA  *********";
inline constexpr char other_not_met_line[] = "           *********  FAILS OTHER ENVELOPE REQUIREMENTS  *********";
inline constexpr char other_passes_line[] = "           *********  PASSES OTHER ENVELOPE REQUIREMENTS  *********";
inline constexpr const char* other_verdict_lines[] = {other_out_of_range_line, other_missing_data_line,
                                                      other_not_met_line, other_passes_line};

inline const report_edition_texts& edition_texts(int16_t orveca) {
  return orveca != 0 ? orveca_report_texts : zan_report_texts;
}

}  // namespace envelope
