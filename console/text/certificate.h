#pragma once
// The compliance certificate of one project, as data: what page 1 of the
// printed certificate says. Each program fills it from its project; the
// print layer draws it. Every text is code page 437 bytes, as the report's.
#include <string>
#include <vector>

namespace con {

// The paper a certificate is printed on.
enum class Paper { letter, a4 };

// One figure of a verdict: its label and its value with the unit, e.g.
// {"CLP", "12345 W"}.
struct CertificateFigure {
  std::string label;
  std::string value;
};

// One verdict of the report: the requirement judged, the verdict in the
// report's own words, and the figures compared (none where the report
// compares none).
struct CertificateVerdict {
  std::string requirement;
  std::string verdict;
  std::vector<CertificateFigure> figures;
};

struct Certificate {
  std::string program;   // program, edition and version, e.g. "vorlan (ORVECA edition) 1.0"
  std::string code_set;  // the standard and its year
  std::string building;  // the building description of the file
  std::string date;      // the date of the file
  std::vector<CertificateVerdict> verdicts;
  std::vector<std::string> verdict_lines;  // the report's verdict lines, as it prints them
  bool passes = false;                     // the project passes, as its batch exit status tells
};

// The margin of a figure on the passing side of its limit: `spare` (the
// limit less the design for a maximum, the design less the limit for a
// minimum) with `places` decimals and the unit, and its per cent of the
// limit, e.g. "+655 W (+5.0 %)"; no per cent when the limit is 0.
std::string margin_text(double spare, double limit, int places, const std::string& unit);

}  // namespace con
