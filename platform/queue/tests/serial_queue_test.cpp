#include "platform/queue/serial_queue.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/clock/boot_clock.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Generous, so that a slow machine never fails a test; a hang still ends.
constexpr auto kPatience = 20s;

// A one-shot signal a task can give and a test can wait for.
class Signal {
 public:
  void give() { promise_.set_value(); }
  bool wait() { return future_.wait_for(kPatience) == std::future_status::ready; }

 private:
  std::promise<void> promise_;
  std::future<void> future_ = promise_.get_future();
};

TEST(SerialQueue, KeepsItsLabel) {
  SerialQueue queue("in.corvella.marvane.filter");
  EXPECT_EQ(queue.label(), "in.corvella.marvane.filter");
}

TEST(SerialQueue, RunsTasksOneAtATimeInPostOrderPerPoster) {
  SerialQueue queue("test.order");
  constexpr int kThreads = 4, kPosts = 2000;
  std::vector<std::pair<int, int>> seen;  // touched only on the queue
  std::atomic<int> inside = 0;
  std::atomic<bool> overlapped = false;
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < kPosts; ++i) {
        queue.post([&, t, i] {
          if (++inside > 1) overlapped = true;
          seen.emplace_back(t, i);
          --inside;
        });
      }
    });
  }
  for (auto& poster : posters) poster.join();
  const auto all = queue.sync([&] { return seen; });

  EXPECT_FALSE(overlapped);
  ASSERT_EQ(all.size(), static_cast<std::size_t>(kThreads * kPosts));
  std::vector<int> next(kThreads, 0);
  for (const auto& [t, i] : all) ASSERT_EQ(i, next[t]++) << "poster " << t;
}

TEST(SerialQueue, KnowsWhetherTheCallerRunsOnIt) {
  SerialQueue queue("test.current"), other("test.other");
  EXPECT_FALSE(queue.isCurrent());
  EXPECT_TRUE(queue.sync([&] { return queue.isCurrent(); }));
  EXPECT_FALSE(other.sync([&] { return queue.isCurrent(); }));
}

TEST(SerialQueue, SyncRunsAfterEarlierTasksAndHandsBackResultOrException) {
  SerialQueue queue("test.sync");
  std::vector<int> order;
  for (int i = 0; i < 100; ++i) queue.post([&, i] { order.push_back(i); });
  EXPECT_EQ(queue.sync([&] { return order.size(); }), 100u);
  EXPECT_THROW(queue.sync([]() -> int { throw std::out_of_range("from the task"); }),
               std::out_of_range);
  // The queue keeps working after a task's exception went back to sync.
  EXPECT_EQ(queue.sync([] { return 7; }), 7);
}

TEST(SerialQueue, BlockingCallsFromItsOwnTaskAreRefused) {
  SerialQueue queue("test.deadlock");
  const auto kinds = queue.sync([&] {
    std::vector<Executor::Failure::Kind> caught;
    try {
      queue.sync([] {});
    } catch (const Executor::Failure& failure) {
      caught.push_back(failure.kind());
    }
    try {
      queue.join();
    } catch (const Executor::Failure& failure) {
      caught.push_back(failure.kind());
    }
    return caught;
  });
  EXPECT_EQ(kinds, (std::vector{Executor::Failure::Kind::calledOnQueue,
                                Executor::Failure::Kind::calledOnQueue}));
}

TEST(SerialQueue, TimerFiresOnTheQueueNoEarlierThanItsDelay) {
  SerialQueue queue("test.timer");
  Signal fired;
  bool onQueue = false;
  double waited = 0;
  const auto start = BootClock::now();
  queue.schedule(0.01, [&] {
    onQueue = queue.isCurrent();
    waited = std::chrono::duration<double>(BootClock::now() - start).count();
    fired.give();
  });
  ASSERT_TRUE(fired.wait());
  EXPECT_TRUE(onQueue);
  EXPECT_GE(waited, 0.01);
}

TEST(SerialQueue, CancelledTimersNeverRun) {
  SerialQueue queue("test.cancel");
  std::atomic<int> cancelledRuns = 0;
  // Cancelled from outside while the busy queue could not run it, even if it
  // fell due in the meantime.
  Signal release;
  queue.post([&] { release.wait(); });
  const auto outside = queue.schedule(0.001, [&] { ++cancelledRuns; });
  outside.cancel();
  outside.cancel();
  release.give();
  // Cancelled by a task on the queue, which holds the queue until it is done.
  queue.sync([&] {
    const auto inside = queue.schedule(0, [&] { ++cancelledRuns; });
    inside.cancel();
  });
  // Timers fire in due order, so once this one ran the others had their turn.
  Signal later;
  const auto last = queue.schedule(0.05, [&] { later.give(); });
  ASSERT_TRUE(later.wait());
  EXPECT_EQ(cancelledRuns, 0);
  last.cancel();  // after firing: harmless
}

TEST(SerialQueue, RepeatingTimerRunsUntilCancelled) {
  SerialQueue queue("test.repeat");
  int runs = 0;
  Signal third;
  TimerHandle repeating;
  queue.sync([&] {
    repeating = queue.scheduleRepeating(0.01, [&] {
      if (++runs == 3) {
        repeating.cancel();
        third.give();
      }
    });
  });
  ASSERT_TRUE(third.wait());
  // Its next run would have been due before this one.
  Signal later;
  queue.schedule(0.05, [&] { later.give(); });
  ASSERT_TRUE(later.wait());
  EXPECT_EQ(queue.sync([&] { return runs; }), 3);
}

TEST(SerialQueue, StopDrainsAcceptedTasksDropsLaterOnesAndJoins) {
  SerialQueue queue("test.stop");
  std::vector<int> ran;
  std::atomic<bool> farTimerRan = false;
  queue.schedule(3600, [&] { farTimerRan = true; });
  Signal release;
  queue.post([&] { release.wait(); });  // holds the queue while it is stopped
  queue.post([&] {
    ran.push_back(1);
    queue.post([&] { ran.push_back(99); });  // posted after stop: dropped
  });
  queue.stop();
  queue.post([&] { ran.push_back(2); });
  EXPECT_FALSE(queue.schedule(0, [&] { ran.push_back(3); }));
  EXPECT_FALSE(queue.scheduleRepeating(1, [&] { ran.push_back(4); }));
  try {
    queue.sync([] {});
    ADD_FAILURE() << "sync on a stopped queue ran";
  } catch (const Executor::Failure& failure) {
    EXPECT_EQ(failure.kind(), Executor::Failure::Kind::stopped);
  }
  release.give();
  queue.join();  // the pending hour-long timer does not hold it up
  queue.join();
  queue.stop();
  EXPECT_EQ(ran, std::vector{1});
  EXPECT_FALSE(farTimerRan);
}

TEST(SerialQueue, DestructorRunsAcceptedTasksAndJoins) {
  std::atomic<int> ran = 0;
  TimerHandle outlives;
  {
    SerialQueue queue("test.destroy");
    for (int i = 0; i < 50; ++i) {
      queue.post([&] {
        std::this_thread::sleep_for(1ms);
        ++ran;
      });
    }
    outlives = queue.schedule(3600, [] {});
  }
  EXPECT_EQ(ran, 50);
  outlives.cancel();  // the queue is gone: harmless
}

TEST(SerialQueue, TimerArgumentsAreChecked) {
  SerialQueue queue("test.arguments");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(queue.schedule(nan, [] {}), std::invalid_argument);
  for (double bad : {0.0, -1.0, nan}) {
    EXPECT_THROW(queue.scheduleRepeating(bad, [] {}), std::invalid_argument) << bad;
  }
  // A negative delay means now; an endless one is held as the longest delay.
  Signal fired;
  queue.schedule(-5, [&] { fired.give(); });
  EXPECT_TRUE(fired.wait());
  const auto forever = queue.schedule(std::numeric_limits<double>::infinity(), [] {});
  EXPECT_TRUE(forever);
  forever.cancel();
}

}  // namespace
}  // namespace platform
