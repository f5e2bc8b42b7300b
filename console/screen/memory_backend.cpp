/*
 * Plays back scripted keys one press per call, and turns to the key source only when a wait
 * outlasts the script.
 */
#include "console/screen/memory_backend.h"

#include "console/screen/mouse.h"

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
  // Tested before the two-byte case, which would split the event and leave its last four bytes to
  // arrive as keys.
  if (mouse_event_at(std::string_view(keys_).substr(next_))) {
    out.append(keys_, next_, mouse_event_bytes);
    next_ += mouse_event_bytes;
    return true;
  }
  const char first = keys_[next_++];
  out += first;
  // An extended key arrives whole: the 0 and its scan code together.
  if (first == '\0' && next_ < keys_.size()) out += keys_[next_++];
  return true;
}

}  // namespace con
