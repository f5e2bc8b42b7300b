#pragma once
// Numbered pieces of work done on several threads at once, their results
// used one after another in the order of their numbers, as if one thread
// had done them all.
#include <algorithm>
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
// when it is done until it is taken. A worker claims a few consecutive
// pieces at a time and the taking thread takes every result that is ready
// at once, so that the threads meet on the lock a few times a batch rather
// than several times a piece; each side wakes the other only when it waits.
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
  static constexpr size_t claim_size = 4;  // pieces a worker claims at a time, at most

  void take_in_order() {
    std::vector<Result> ready;
    bool go_on = true;
    while (go_on && taken_ < count_) {
      take_ready(ready);
      for (size_t k = 0; go_on && k < ready.size(); ++k) go_on = take_(ready[k]);
      size_t wake = 0;
      {
        std::lock_guard lock(mutex_);
        taken_ += ready.size();
        stopped_ = !go_on;
        // As many waiting workers as the freed slots give claims to.
        wake = std::min(waiting_workers_, (ready.size() + claim_size - 1) / claim_size);
      }
      if (!go_on) slot_free_.notify_all();
      for (; wake > 0; --wake) slot_free_.notify_one();
    }
  }

  // Waits for the next result, then moves it and every result ready after
  // it into `ready`.
  void take_ready(std::vector<Result>& ready) {
    ready.clear();
    std::unique_lock lock(mutex_);
    taker_waits_ = true;
    done_.wait(lock, [&] { return slot(taken_).has_value(); });
    taker_waits_ = false;
    for (size_t i = taken_; i < count_ && slot(i).has_value(); ++i) {
      ready.push_back(std::move(*slot(i)));
      slot(i).reset();
    }
  }

  std::optional<Result>& slot(size_t i) { return slots_[i % slots_.size()]; }

  void stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    slot_free_.notify_all();
  }

  // A worker: the next few pieces whose slots are free, until none is left
  // or the run stops.
  void work_on() {
    for (;;) {
      size_t first = 0, end = 0;
      {
        std::unique_lock lock(mutex_);
        ++waiting_workers_;
        slot_free_.wait(lock, [&] { return stopped_ || next_ == count_ || next_ < taken_ + slots_.size(); });
        --waiting_workers_;
        if (stopped_ || next_ == count_) return;
        first = next_;
        end = std::min({count_, taken_ + slots_.size(), first + claim_size});
        next_ = end;
      }
      for (size_t i = first; i < end; ++i) put(i, work_(i));
    }
  }

  void put(size_t i, Result result) {
    bool awaited = false;
    {
      std::lock_guard lock(mutex_);
      slot(i) = std::move(result);
      awaited = taker_waits_ && i == taken_;
    }
    if (awaited) done_.notify_one();
  }

  const size_t count_;
  std::vector<std::optional<Result>> slots_;
  Work& work_;
  Take& take_;
  std::mutex mutex_;
  std::condition_variable done_;       // the result the taking thread waits for is in its slot
  std::condition_variable slot_free_;  // slots were freed, or the run stopped
  size_t next_ = 0;                    // the next piece to claim
  size_t taken_ = 0;                   // pieces taken so far
  size_t waiting_workers_ = 0;         // workers waiting for a free slot
  bool taker_waits_ = false;           // the taking thread waits for piece taken_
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
