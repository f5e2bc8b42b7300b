// Looking up many project names in a large folder, as the batch mode does:
// each folder is listed once, so a missing name costs a lookup in memory,
// not a scan of the folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "console/text/find_file.h"

namespace {

const std::string folder = "lookup_bench_folder";

void make_folder(int files) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (int i = 0; i < files; ++i) std::ofstream(folder + "/f" + std::to_string(i) + ".txt");
}

// Missing names looked up in a folder of state.range(0) files.
void MissingNamesInALargeFolder(benchmark::State& state) {
  make_folder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    con::FileFinder finder;
    for (int i = 0; i < 1000; ++i)
      if (finder.find(folder + "/M" + std::to_string(i) + ".KST")) state.SkipWithError("a missing name was found");
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  std::filesystem::remove_all(folder);
}
BENCHMARK(MissingNamesInALargeFolder)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
