#pragma once
// The end of a program from outside its own quit: a signal that ends it, the
// terminal gone, or the user leaving from the size notice. The back end
// raises LeaveProgram at the key wait; the program keeps its unsaved work
// (run_keeping_work) and the terminal runner gives the terminal back, says
// why and what was kept, and ends the process.
#include <stdexcept>
#include <string>

namespace con {

struct LeaveProgram : std::runtime_error {
  // `reason` is said on standard error (nothing when empty); `signal` is the
  // signal the process then ends by, 0 for exit status 1.
  explicit LeaveProgram(const std::string& reason, int ending_signal = 0)
      : std::runtime_error(reason), signal(ending_signal) {}

  int signal;
  // What became of the unsaved work, a line for standard error; empty when
  // there was none.
  std::string kept;
};

// Runs `run` (which returns the exit status). When it is left, `keep_work`
// first keeps what the user has not saved and returns the line that says
// where (or why not; empty when nothing had changed), and the LeaveProgram
// goes on with it.
template <class Run, class KeepWork>
int run_keeping_work(Run&& run, KeepWork&& keep_work) {
  try {
    return run();
  } catch (LeaveProgram& leave) {
    leave.kept = keep_work();
    throw;
  }
}

}  // namespace con
