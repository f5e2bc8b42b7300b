#pragma once
// Holding back the signals that end a program while a file is written.
#include <pthread.h>
#include <signal.h>

namespace con {

// Holds back the signals that end a program (hang-up, interrupt, quit,
// termination) while it lives: they take effect when it ends, so that a
// save they interrupt still finishes (or fails) whole and leaves no
// temporary file. Only a signal that cannot be held back (SIGKILL), or the
// machine stopping, can end a save half-way.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&ending, signal);
    ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
  }
  ~EndingSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

}  // namespace con
