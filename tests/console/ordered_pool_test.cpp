#include "console/text/ordered_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// What a run of run_in_order did: the results in the order taken, the
// pieces begun, the most pieces begun and not yet taken at any time, and
// the threads that did the work.
struct PoolRun {
  std::vector<size_t> taken;
  size_t begun = 0;
  size_t most_in_hand = 0;
  std::set<std::thread::id> workers;
};

// Runs `count` pieces whose times vary, a few of them slow (so that later
// pieces are often done first, and the workers would run far ahead), on
// `threads` threads; take stops after `stop_after` results.
PoolRun run_pieces(size_t count, unsigned threads, size_t stop_after) {
  PoolRun run;
  std::mutex mutex;
  std::atomic<size_t> in_hand = 0;
  const auto work = [&](size_t i) {
    const size_t now = ++in_hand;
    {
      std::lock_guard lock(mutex);
      ++run.begun;
      run.most_in_hand = std::max(run.most_in_hand, now);
      run.workers.insert(std::this_thread::get_id());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(i % 16 == 1 ? 20 : i % 3));
    return i * 10;
  };
  const auto take = [&](size_t result) {
    --in_hand;
    run.taken.push_back(result / 10);
    return run.taken.size() < stop_after;
  };
  con::run_in_order<size_t>(count, threads, work, take);
  return run;
}

std::vector<size_t> first_numbers(size_t count) {
  std::vector<size_t> numbers(count);
  for (size_t i = 0; i < count; ++i) numbers[i] = i;
  return numbers;
}

TEST(RunInOrder, ResultsAreTakenInOrderWithAFewPiecesInHand) {
  struct Case {
    size_t count;
    unsigned threads;
    size_t workers;  // threads that did the work
  };
  const Case cases[] = {{60, 1, 1}, {60, 2, 2}, {60, 8, 8}, {3, 8, 3}, {1, 8, 1}, {0, 8, 0}};
  for (const Case& c : cases) {
    const PoolRun run = run_pieces(c.count, c.threads, c.count);
    EXPECT_EQ(run.taken, first_numbers(c.count)) << c.count << " on " << c.threads;
    EXPECT_LE(run.most_in_hand, c.threads == 1 ? 1 : con::ordered_window(c.threads)) << c.threads;
    EXPECT_LE(run.workers.size(), c.workers) << c.threads;
    // One thread, or one piece: the calling thread does it all.
    if (c.workers == 1) {
      EXPECT_EQ(run.workers, std::set{std::this_thread::get_id()});
    }
  }
}

TEST(RunInOrder, AFalseTakeStopsTheRun) {
  for (unsigned threads : {1u, 2u, 8u}) {
    const PoolRun run = run_pieces(500, threads, 10);
    EXPECT_EQ(run.taken, first_numbers(10)) << threads;
    EXPECT_LE(run.begun, 10 + (threads == 1 ? 0 : con::ordered_window(threads))) << threads;
  }
}

}  // namespace
