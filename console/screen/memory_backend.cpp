#include "console/screen/memory_backend.h"

namespace con {

bool MemoryBackend::next_from_source(std::string& out, const Screen& screen) {
  shown_ = screen;
  if (!source_) throw KeyScriptEnded();
  const std::string key = source_(screen);
  out += key;
  return !key.empty();
}

bool MemoryBackend::read_key(std::string& out, bool wait, const Screen& screen) {
  if (next_ >= keys_.size()) return wait && next_from_source(out, screen);
  const char first = keys_[next_++];
  out += first;
  // An extended key arrives whole: the 0 and its scan code together.
  if (first == '\0' && next_ < keys_.size()) out += keys_[next_++];
  return true;
}

}  // namespace con
