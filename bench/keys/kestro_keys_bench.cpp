// Bytes sent to the terminal and time per key of the envelope program.
// To add a case, append it to the list: a name, the arguments, the setup
// script typed first and the key measured (see key_bytes.h), e.g.
//   {"TypedDigit", {"-c"}, "<F2>", "7"}
#include <string>

#include "bench/keys/key_bytes.h"
#include "envelope/app/kestro.h"

namespace {

// City, CODE, BUILDING, DATE and the fenestration choice: the cursor ends on
// WL AREA of N.
const std::string header = "12<Enter>bOffice<Enter>today<Enter><Enter>";

// One orientation's twelve cells, each ended by Enter (the last one moves on
// to the next orientation).
const std::string orientation =
    "500<Enter>100<Enter>0.5<Enter>0.2<Enter>0.8<Enter>0.5<Enter>0.1<Enter>5<Enter>2<Enter>1<Enter>1.5<Enter>"
    "0.3<Enter>";

std::string eight_orientations() {
  std::string keys;
  for (int o = 0; o < 8; ++o) keys += orientation;
  return keys;
}

const bool registered = [] {
  std::vector<key_bench::KeyCase> cases = key_bench::common_cases({"-c"});
  const std::string project = header + eight_orientations();
  cases.push_back({"TypedCellDigit", {"-c"}, header + "12", "3"});
  cases.push_back({"TypedBuildingLetter", {"-c"}, "12<Enter>b", "O"});
  cases.push_back({"CursorRightInGrid", {"-c"}, header + "500", "<Right>"});
  cases.push_back({"CursorDownInGrid", {"-c"}, header, "<Down>"});
  cases.push_back({"CalculateEightOrientations", {"-c"}, project, "<F9>"});
  cases.push_back({"DigitErasingResults", {"-c"}, project + "<F9>", "7"});
  cases.push_back({"CopyAcross", {"-c"}, header + "500<Enter>100<Right>50<Right>40<Left><Left><Down>0.5", "<F10>"});
  cases.push_back({"OtherScreen", {"-c"}, project + "<F9>", "<F5>"});
  cases.push_back({"BackToWallScreen", {"-c"}, project + "<F9><F5>", "<Esc>"});
  cases.push_back({"CityList", {"-c"}, "", "<F6>"});
  cases.push_back({"HelpPopup", {"-c"}, header, "<F7>"});
  cases.push_back({"OtherScreenDigit", {"-c"}, project + "<F5><Down><Down><Down>", "5"});
  key_bench::register_cases("kestro", envelope::kestro_main, cases);
  return true;
}();

}  // namespace
