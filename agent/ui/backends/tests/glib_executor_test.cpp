#include "agent/ui/backends/glib_executor.hpp"

#include <glib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <future>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include "platform/clock/boot_clock.hpp"

namespace ui::backends {
namespace {

using namespace std::chrono_literals;
using FailureKind = platform::Executor::Failure::Kind;

// Generous, so that a slow machine never fails a test; a hang still ends.
constexpr auto kPatience = 20s;

class Signal {
 public:
  void give() { promise_.set_value(); }
  bool wait() { return future_.wait_for(kPatience) == std::future_status::ready; }

 private:
  std::promise<void> promise_;
  std::future<void> future_ = promise_.get_future();
};

// An executor on a private context whose loop runs on a thread of its own.
class LoopThread {
 public:
  LoopThread() : context_(g_main_context_new()), loop_(context_) {
    thread_ = std::thread([this] { loop_.run(); });
  }
  ~LoopThread() {
    loop_.stop();
    thread_.join();
    g_main_context_unref(context_);
  }
  GlibExecutor& loop() { return loop_; }
  std::thread::id id() const { return thread_.get_id(); }

 private:
  GMainContext* context_;
  GlibExecutor loop_;
  std::thread thread_;
};

struct Pipe {
  Pipe() { EXPECT_EQ(::pipe(fds), 0); }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  void closeRead() {
    if (fds[0] >= 0) ::close(std::exchange(fds[0], -1));
  }
  void closeWrite() {
    if (fds[1] >= 0) ::close(std::exchange(fds[1], -1));
  }
  int fds[2] = {-1, -1};
};

TEST(GlibExecutor, RunsTasksFromManyThreadsOneAtATimeInPostOrderOnItsLoop) {
  LoopThread t;
  constexpr int kThreads = 4, kPosts = 2000;
  std::vector<std::pair<int, int>> seen;  // touched only on the loop
  std::atomic<int> inside = 0;
  std::atomic<bool> overlapped = false, offLoop = false;
  std::vector<std::thread> posters;
  for (int p = 0; p < kThreads; ++p) {
    posters.emplace_back([&, p] {
      for (int i = 0; i < kPosts; ++i) {
        t.loop().post([&, p, i] {
          if (++inside > 1) overlapped = true;
          if (std::this_thread::get_id() != t.id() || !t.loop().isCurrent()) offLoop = true;
          seen.emplace_back(p, i);
          --inside;
        });
      }
    });
  }
  for (auto& poster : posters) poster.join();
  const auto all = t.loop().sync([&] { return seen; });

  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(offLoop);
  EXPECT_FALSE(t.loop().isCurrent());
  ASSERT_EQ(all.size(), static_cast<std::size_t>(kThreads * kPosts));
  std::vector<int> next(kThreads, 0);
  for (const auto& [p, i] : all) ASSERT_EQ(i, next[p]++) << "poster " << p;
  // sync hands back the task's exception, and the loop goes on.
  EXPECT_THROW(t.loop().sync([]() -> int { throw std::out_of_range("from the task"); }),
               std::out_of_range);
  EXPECT_EQ(t.loop().sync([] { return 7; }), 7);
}

TEST(GlibExecutor, BlockingCallsFromTheLoopAreRefused) {
  LoopThread t;
  const auto kinds = t.loop().sync([&] {
    std::vector<FailureKind> caught;
    for (auto call : {+[](GlibExecutor& l) { l.sync([] {}); }, +[](GlibExecutor& l) { l.join(); },
                      +[](GlibExecutor& l) { l.run(); }}) {
      try {
        call(t.loop());
      } catch (const platform::Executor::Failure& failure) {
        caught.push_back(failure.kind());
      }
    }
    return caught;
  });
  EXPECT_EQ(kinds, (std::vector{FailureKind::calledOnQueue, FailureKind::calledOnQueue,
                                FailureKind::calledOnQueue}));
}

TEST(GlibExecutor, TimersFireOnTheLoopInDueOrderNoEarlierThanTheirDelay) {
  LoopThread t;
  std::vector<int> order;
  std::vector<double> waited(3);
  bool onLoop = true;
  Signal last;
  const auto start = platform::BootClock::now();
  auto at = [&](int n) {
    return [&, n] {
      onLoop = onLoop && t.loop().isCurrent();
      waited[n] = std::chrono::duration<double>(platform::BootClock::now() - start).count();
      order.push_back(n);
      if (order.size() == 3) last.give();
    };
  };
  t.loop().sync([&] {
    t.loop().schedule(0.06, at(2));
    t.loop().schedule(0.02, at(0));
    t.loop().schedule(0.04, at(1));
  });
  ASSERT_TRUE(last.wait());
  t.loop().sync([&] {
    EXPECT_EQ(order, (std::vector{0, 1, 2}));
    EXPECT_TRUE(onLoop);
    for (int n = 0; n < 3; ++n) EXPECT_GE(waited[n], 0.02 * (n + 1)) << n;
  });
}

TEST(GlibExecutor, CancelledTimersNeverRunAndRepeatingOnesRunUntilCancelled) {
  LoopThread t;
  std::atomic<int> cancelledRuns = 0;
  // Cancelled from outside while the busy loop could not run it, even if it fell due.
  Signal release;
  t.loop().post([&] { release.wait(); });
  const auto outside = t.loop().schedule(0.001, [&] { ++cancelledRuns; });
  std::this_thread::sleep_for(5ms);
  outside.cancel();
  outside.cancel();
  release.give();
  int runs = 0;
  platform::TimerHandle repeating;
  Signal third;
  t.loop().sync([&] {
    t.loop().schedule(0, [&] { ++cancelledRuns; }).cancel();  // cancelled on the loop
    repeating = t.loop().scheduleRepeating(0.01, [&] {
      if (++runs == 3) {
        repeating.cancel();
        third.give();
      }
    });
  });
  ASSERT_TRUE(third.wait());
  // Timers fire in due order, so once this one ran the others had their turn.
  Signal later;
  t.loop().schedule(0.05, [&] { later.give(); });
  ASSERT_TRUE(later.wait());
  EXPECT_EQ(cancelledRuns, 0);
  EXPECT_EQ(t.loop().sync([&] { return runs; }), 3);
  repeating.cancel();  // after its end: harmless
}

TEST(GlibExecutor, TimerArgumentsAreChecked) {
  LoopThread t;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(t.loop().schedule(nan, [] {}), std::invalid_argument);
  for (double bad : {0.0, -1.0, nan})
    EXPECT_THROW(t.loop().scheduleRepeating(bad, [] {}), std::invalid_argument) << bad;
  Signal fired;
  t.loop().schedule(-5, [&] { fired.give(); });  // a negative delay means now
  EXPECT_TRUE(fired.wait());
  const auto forever = t.loop().schedule(std::numeric_limits<double>::infinity(), [] {});
  EXPECT_TRUE(forever);
  forever.cancel();
}

TEST(GlibExecutor, WatchesReportReadinessUntilCancelled) {
  LoopThread t;
  Pipe pipe;
  std::vector<FdEvents> seen;  // touched only on the loop
  Signal readable;
  const auto watch = t.loop().watch(pipe.fds[0], FdEvents::readable, [&](FdEvents e) {
    char byte = 0;
    if (::read(pipe.fds[0], &byte, 1) == 1) {
      seen.push_back(e);
      if (seen.size() == 2) readable.give();
    }
  });
  ASSERT_EQ(::write(pipe.fds[1], "ab", 2), 2);
  ASSERT_TRUE(readable.wait());
  watch.cancel();
  ASSERT_EQ(::write(pipe.fds[1], "c", 1), 1);
  // Time in which a watch wrongly kept would take the byte.
  std::this_thread::sleep_for(20ms);
  t.loop().sync([&] {
    ASSERT_EQ(seen.size(), 2u);
    for (FdEvents e : seen) EXPECT_TRUE(any(e, FdEvents::readable));
  });

  // A closed peer is reported even when only readiness to read was asked for.
  Pipe other;
  Signal hungUp;
  std::atomic<bool> sawHangup = false;
  const auto hangup = t.loop().watch(other.fds[0], FdEvents::readable, [&](FdEvents e) {
    if (any(e, FdEvents::hangup) && !sawHangup.exchange(true)) hungUp.give();
  });
  other.closeWrite();
  EXPECT_TRUE(hungUp.wait());
  hangup.cancel();
}

TEST(GlibExecutor, StopRunsAcceptedTasksDropsLaterOnesAndEndsRun) {
  GMainContext* context = g_main_context_new();
  std::vector<int> ran;
  std::atomic<bool> farTimerRan = false, watchRan = false;
  Pipe pipe;
  {
    GlibExecutor loop(context);
    loop.schedule(3600, [&] { farTimerRan = true; });
    const auto watch =
        loop.watch(pipe.fds[0], FdEvents::readable, [&](FdEvents) { watchRan = true; });
    loop.post([&] {
      ran.push_back(1);
      loop.stop();
      loop.post([&] { ran.push_back(99); });  // posted after the stop: dropped
    });
    loop.post([&] { ran.push_back(2); });  // accepted before the stop: runs
    std::thread runner([&] { loop.run(); });
    loop.join();
    runner.join();
    loop.post([&] { ran.push_back(3); });
    EXPECT_FALSE(loop.schedule(0, [&] { ran.push_back(4); }));
    EXPECT_FALSE(loop.scheduleRepeating(1, [&] { ran.push_back(5); }));
    EXPECT_FALSE(loop.watch(pipe.fds[0], FdEvents::readable, [](FdEvents) {}));
    try {
      loop.sync([] {});
      ADD_FAILURE() << "sync on a stopped loop ran";
    } catch (const platform::Executor::Failure& failure) {
      EXPECT_EQ(failure.kind(), FailureKind::stopped);
    }
    // The watch ended with the stop: a byte now wakes nobody.
    ASSERT_EQ(::write(pipe.fds[1], "x", 1), 1);
    while (g_main_context_iteration(context, FALSE)) {
    }
    loop.join();
    loop.stop();
  }
  g_main_context_unref(context);
  EXPECT_EQ(ran, (std::vector{1, 2}));
  EXPECT_FALSE(farTimerRan);
  EXPECT_FALSE(watchRan);
}

// The agent runs the loop on GLib's default context, where GTK iterates too: tasks run from
// whichever loop iterates it (GTK's pump here), and count as on the executor there.
TEST(GlibExecutor, RunsWhereverItsContextIsIterated) {
  GlibExecutor loop;
  bool current = false;
  loop.post([&] { current = loop.isCurrent(); });
  for (int i = 0; i < 100 && !current; ++i) g_main_context_iteration(nullptr, FALSE);
  EXPECT_TRUE(current);
  EXPECT_FALSE(loop.isCurrent());
}

// Its own suite, so that it runs in a process of its own: the stop signals must be blocked
// before any thread starts.
TEST(GlibExecutorStopSignals, AStopSignalEndsTheLoopCleanly) {
  const auto stop = platform::StopSignals::block();
  GMainContext* context = g_main_context_new();
  std::vector<int> ran;
  {
    GlibExecutor loop(context);
    loop.stopOn(stop);
    loop.post([&] {
      ran.push_back(1);
      ::kill(::getpid(), SIGTERM);
    });
    std::thread runner([&] { loop.run(); });  // ends on the signal
    runner.join();
    EXPECT_EQ(loop.stopSignal(), SIGTERM);
    loop.post([&] { ran.push_back(2); });  // stopped: dropped
    loop.join();
  }
  g_main_context_unref(context);
  EXPECT_EQ(ran, std::vector{1});
}

}  // namespace
}  // namespace ui::backends
