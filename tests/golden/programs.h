#pragma once
// The programs a golden-screen test binary can run, by the names its case
// files give them; each binary links the programs of one edition.
#include <map>
#include <string>

namespace golden {

using Main = int (*)(int, char**);

const std::map<std::string, Main>& programs();

}  // namespace golden
