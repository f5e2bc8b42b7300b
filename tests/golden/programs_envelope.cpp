// The envelope program; its edition is an option. "kestro_in_folder" runs it
// in a fresh folder holding the given number of project files P001.KST ...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "envelope/app/kestro.h"
#include "tests/golden/programs.h"
#include "tests/harness/files.h"

namespace {

using testing_support::ScratchFolder;

// Options: the number of project files, then the program's own options.
int in_folder_entry(int argc, char** argv) {
  if (argc < 2) return 2;
  const ScratchFolder folder;
  for (int n = 1; n <= std::stoi(argv[1]); ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "P%03d.KST", n);
    std::ofstream(name, std::ios::binary) << "";
  }
  argv[1] = argv[0];
  return envelope::kestro_main(argc - 1, argv + 1);
}

}  // namespace

const std::map<std::string, golden::Main>& golden::programs() {
  static const std::map<std::string, Main> all = {{"kestro", envelope::kestro_main},
                                                  {"kestro_in_folder", in_folder_entry}};
  return all;
}
