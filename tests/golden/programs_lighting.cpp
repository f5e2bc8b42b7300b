// The lighting program of the edition this binary is built for, and its
// routines run one at a time in a folder of their own.
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/screen/platform.h"
#include "console/text/textfile.h"
#include "lighting/app/vorlan.h"
#include "lighting/engine/edition.h"
#include "lighting/screens/code_list_popups.h"
#include "lighting/screens/field_help.h"
#include "lighting/screens/file_dialogs.h"
#include "lighting/screens/workspace.h"
#include "tests/golden/programs.h"
#include "tests/harness/files.h"

namespace {

using testing_support::ScratchFolder;

using testing_support::FullDisk;

// Writes the routine's result on row 25 and waits for a key, so that the
// case shows it.
void show_result(const std::string& text) {
  con::_settextposition(25, 60);
  con::_outtext("result " + text);
  con::getch();
}

using Routine = std::function<void(lighting::workspace&, const std::vector<std::string>&)>;

const std::map<std::string, Routine>& routines() {
  static const std::map<std::string, Routine> all = {
      {"run",
       [](lighting::workspace& ws, const std::vector<std::string>&) {
         do {
           lighting::main_loop(ws);
         } while (!lighting::end_of_run(ws));
       }},
      {"helpspac",
       [](lighting::workspace& ws, const std::vector<std::string>& args) {
         uint16_t code = 999;
         lighting::helpspac(ws, 6, 6, code, static_cast<int16_t>(std::stoi(args.at(0))));
         show_result(std::to_string(code));
       }},
      {"helpcntrl",
       [](lighting::workspace&, const std::vector<std::string>& args) {
         int16_t code = 999;
         lighting::helpcntrl(6, 33, code, args.at(1).at(0), static_cast<int16_t>(std::stoi(args.at(0))));
         show_result(std::to_string(code));
       }},
      {"helpcodes",
       [](lighting::workspace&, const std::vector<std::string>& args) {
         uint16_t code = 999;
         const int16_t chosen = lighting::helpcodes(code, static_cast<int16_t>(std::stoi(args.at(0))));
         show_result(std::to_string(chosen) + " " + std::to_string(code));
       }},
      {"helpbldg",
       [](lighting::workspace&, const std::vector<std::string>& args) {
         uint16_t type = static_cast<uint16_t>(std::stoi(args.at(1)));
         lighting::helpbldg(5, 39, type, static_cast<int16_t>(std::stoi(args.at(0))));
         show_result(std::to_string(type));
       }},
      // SCREEN ROW COLUMN: the field help of a position on a screen (1-4).
      {"helpscrn",
       [](lighting::workspace& ws, const std::vector<std::string>& args) {
         ws.ui.screen_switch = static_cast<uint16_t>(std::stoi(args.at(0)));
         lighting::helpscrn(ws, static_cast<int16_t>(std::stoi(args.at(1))),
                            static_cast<int16_t>(std::stoi(args.at(2))));
         show_result("");
       }},
      {"get_dir",
       [](lighting::workspace& ws, const std::vector<std::string>& args) {
         show_result(std::to_string(lighting::get_dir(ws, static_cast<int16_t>(std::stoi(args.at(0))))));
       }},
  };
  return all;
}

// Options: the folder's files, then the routine and its arguments:
//   files N        N empty project files P001.VRL, P002.VRL, ...
//   text NAME      NAME holding one line that is no project
//   big NAME       NAME one byte over the size bound of a project file
//   full-disk      a file cannot grow beyond 1 KiB
//   ROUTINE ARGS   the routine to run after the MAIN SCREEN was drawn (a
//                  list's first argument is its notice flag); "run"
//                  is the key loop and the end of the run
int routine_entry(int argc, char** argv) {
  ScratchFolder folder;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::optional<FullDisk> full_disk;
  size_t at = 0;
  if (!args.empty() && args[0] == "full-disk") {
    full_disk.emplace();
    at = 1;
  }
  for (; at + 1 < args.size(); at += 2) {
    if (args[at] == "files") {
      for (int n = 1; n <= std::stoi(args[at + 1]); ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "P%03d.VRL", n);
        testing_support::write_bytes(name, "");
      }
    } else if (args[at] == "text") {
      testing_support::write_bytes(args[at + 1], "not a project\n");
    } else if (args[at] == "big") {
      testing_support::write_bytes(args[at + 1], "");
      std::filesystem::resize_file(args[at + 1], con::project_file_limit + 1);
    } else {
      break;
    }
  }
  char program[] = "vorlan";
  char no_titles[] = "-c";
  char* start_args[] = {program, no_titles, nullptr};
  // A fresh workspace for each run, as the program starts with.
  const auto ws = std::make_unique<lighting::workspace>();
  lighting::start_up(*ws, 2, start_args);
  routines().at(args.at(at))(*ws, std::vector<std::string>(args.begin() + static_cast<long>(at) + 1, args.end()));
  return 0;
}

}  // namespace

const std::map<std::string, golden::Main>& golden::programs() {
  const std::string edition = lighting::orveca ? "vorlan" : "vorlan_zan";
  static const std::map<std::string, Main> all = {{edition, lighting::vorlan_main},
                                                  {edition + "_routine", routine_entry}};
  return all;
}
