// The host's one loop: input and tasks from other threads run on the loop's own thread, one at a
// time, until it is stopped.
#include "nmh/main_loop.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace nmh {
namespace {

// An input whose end a test can bring about: after closeWriter() a read returns 0 once the pipe is
// empty. The descriptor becomes -1, so the destructor doesn't close it twice.
class Pipe {
 public:
  Pipe() {
    if (::pipe(fds_) != 0) throw std::runtime_error("pipe");
  }
  ~Pipe() {
    closeWriter();
    ::close(fds_[0]);
  }
  int reader() const { return fds_[0]; }
  void write(char c) { ASSERT_EQ(::write(fds_[1], &c, 1), 1); }
  void closeWriter() {
    if (fds_[1] >= 0) ::close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  int fds_[2];
};

// The order is forced, not timed: the task writes the byte that the first read takes, and that
// read closes the writer, so the next one meets the end and stops the loop. The list needs no lock
// because each entry is added on the loop's thread.
TEST(MainLoop, TasksFromOtherThreadsRunOnTheLoopBetweenReads) {
  MainLoop loop;
  Pipe input;
  std::thread::id loopThread;
  std::vector<std::string> seen;
  std::thread poster([&] {
    EXPECT_EQ(loop.sync([&] { return 7; }), 7);
    loop.post([&] {
      seen.push_back("task");
      EXPECT_TRUE(loop.isCurrent());
      input.write('x');
    });
  });
  loop.run(input.reader(), [&] {
    char c = 0;
    const ssize_t n = ::read(input.reader(), &c, 1);
    loopThread = std::this_thread::get_id();
    seen.push_back(n == 1 ? "read" : "end");
    if (n == 1) input.closeWriter();
    if (n <= 0) loop.stop();
  });
  poster.join();
  EXPECT_EQ(seen, (std::vector<std::string>{"task", "read", "end"}));
  EXPECT_EQ(loopThread, std::this_thread::get_id());
}

TEST(MainLoop, WhatASyncTaskThrowsReachesItsCallerAndTheLoopGoesOn) {
  MainLoop loop;
  Pipe input;
  std::thread caller([&] {
    EXPECT_THROW(loop.sync([]() -> int { throw std::out_of_range("from the task"); }),
                 std::out_of_range);
    // A second call that still gets its answer shows the loop survived the exception. Closing the
    // writer then ends it.
    EXPECT_EQ(loop.sync([] { return 7; }), 7);
    input.closeWriter();
  });
  loop.run(input.reader(), [&] {
    char c = 0;
    if (::read(input.reader(), &c, 1) <= 0) loop.stop();
  });
  caller.join();
}

TEST(MainLoop, TimersFireAndAStoppedLoopTakesNothing) {
  MainLoop loop;
  Pipe input;
  int fired = 0;
  loop.scheduleRepeating(0.01, [&] {
    if (++fired == 3) loop.stop();
  });
  // Due after 1 ms, well before the third repeat at about 30 ms, so it would have run if
  // cancelling had no effect.
  const auto cancelled = loop.schedule(0.001, [&] { ADD_FAILURE() << "a cancelled timer ran"; });
  cancelled.cancel();
  // The writer stays open and nothing is written, so only the timer can end this run.
  loop.run(input.reader(), [] {});
  EXPECT_EQ(fired, 3);
  // Once stopped, the loop refuses work: sync throws rather than waiting forever, and schedule
  // returns an empty handle.
  EXPECT_THROW(loop.sync([] {}), platform::Executor::Failure);
  EXPECT_FALSE(loop.schedule(0, [] {}));
}

}  // namespace
}  // namespace nmh
