#pragma once
// Numbered pieces of work done on several threads at once, their results
// used one after another in the order of their numbers, as if one thread
// had done them all.
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace con {

// How many pieces of work a run on `threads` threads has in hand at most:
// begun and not yet taken. A few for each thread, so that no thread waits
// on a slow piece before it while the results stay bounded.
constexpr size_t ordered_window(unsigned threads) { return size_t{4} * threads; }

namespace detail {

// The window of a run: slot i % window holds the result of piece i from
// when it is done until it is taken.
template <typename Result, typename Work, typename Take>
class OrderedPool {
 public:
  OrderedPool(size_t count, size_t window, Work& work, Take& take)
      : count_(count), slots_(window), work_(work), take_(take) {}

  // Takes every result in order on the calling thread while the workers
  // make them; false when no worker could be started (nothing was done).
  bool run(unsigned threads) {
    std::vector<std::jthread> workers;
    // Stops the workers before they are joined, also on an exception.
    struct Stopper {
      OrderedPool& pool;
      ~Stopper() { pool.stop(); }
    } stopper{*this};
    try {
      while (workers.size() < threads) workers.emplace_back([this] { work_on(); });
    } catch (const std::system_error&) {
      // Fewer threads than asked for: the ones started do the work.
    }
    if (!workers.empty()) take_in_order();
    return !workers.empty();
  }

 private:
  void take_in_order() {
    for (size_t i = 0; i < count_; ++i) {
      Result result = wait_for(i);
      const bool go_on = take_(result);
      {
        std::lock_guard lock(mutex_);
        taken_ = i + 1;
        stopped_ = !go_on;
      }
      slot_free_.notify_all();
      if (!go_on) return;
    }
  }

  Result wait_for(size_t i) {
    std::unique_lock lock(mutex_);
    std::optional<Result>& slot = slots_[i % slots_.size()];
    done_.wait(lock, [&] { return slot.has_value(); });
    Result result = std::move(*slot);
    slot.reset();
    return result;
  }

  void stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    slot_free_.notify_all();
  }

  // A worker: the next piece whose slot is free, until none is left or
  // the run stops.
  void work_on() {
    for (;;) {
      size_t i = 0;
      {
        std::unique_lock lock(mutex_);
        slot_free_.wait(lock, [&] { return stopped_ || next_ == count_ || next_ < taken_ + slots_.size(); });
        if (stopped_ || next_ == count_) return;
        i = next_++;
      }
      Result result = work_(i);
      {
        std::lock_guard lock(mutex_);
        slots_[i % slots_.size()] = std::move(result);
      }
      done_.notify_one();  // only the taking thread waits for a result
    }
  }

  const size_t count_;
  std::vector<std::optional<Result>> slots_;
  Work& work_;
  Take& take_;
  std::mutex mutex_;
  std::condition_variable done_;       // a result was put into its slot
  std::condition_variable slot_free_;  // a slot was freed, or the run stopped
  size_t next_ = 0;                    // the next piece to begin
  size_t taken_ = 0;                   // pieces taken so far
  bool stopped_ = false;
};

}  // namespace detail

// Calls work(i) for i = 0 .. count-1 and take(result) for each result in
// the order of i, on the calling thread. With more than one thread and
// more than one piece, the work is done on up to `threads` worker threads
// (work must then be safe to call on several threads at once), with at
// most ordered_window(threads) pieces begun and not yet taken; otherwise
// on the calling thread, one piece after another. When take returns
// false, no further result is taken and no further piece is begun.
template <typename Result, typename Work, typename Take>
void run_in_order(size_t count, unsigned threads, Work work, Take take) {
  const unsigned used = count < threads ? static_cast<unsigned>(count) : threads;
  if (used > 1 && detail::OrderedPool<Result, Work, Take>(count, ordered_window(used), work, take).run(used)) return;
  for (size_t i = 0; i < count; ++i) {
    Result result = work(i);
    if (!take(result)) return;
  }
}

}  // namespace con
