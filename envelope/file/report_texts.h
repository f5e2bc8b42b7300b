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

inline const report_edition_texts& edition_texts(int16_t orveca) {
  return orveca != 0 ? orveca_report_texts : zan_report_texts;
}

}  // namespace envelope
