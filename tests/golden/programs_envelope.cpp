// The envelope program; its edition is an option.
#include "envelope/app/kestro.h"
#include "tests/golden/programs.h"

const std::map<std::string, golden::Main>& golden::programs() {
  static const std::map<std::string, Main> all = {{"kestro", envelope::kestro_main}};
  return all;
}
