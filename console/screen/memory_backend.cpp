#include "console/screen/memory_backend.h"

namespace con {

bool MemoryBackend::read_key(std::string& out, bool wait, const Screen& screen) {
  if (next_ >= keys_.size()) {
    if (!wait) return false;
    shown_ = screen;
    throw KeyScriptEnded();
  }
  const char first = keys_[next_++];
  out += first;
  // An extended key arrives whole: the 0 and its scan code together.
  if (first == '\0' && next_ < keys_.size()) out += keys_[next_++];
  return true;
}

}  // namespace con
