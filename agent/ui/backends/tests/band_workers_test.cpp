// The threads that draw a run's bands: every band drawn once a run, whatever the threads' count,
// run after run; a band that fails is told to the caller after the others.

#include "agent/ui/backends/internal/band_workers.hpp"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ui::backends::internal {
namespace {

TEST(BandWorkersTest, EveryBandIsDrawnOnceARunWhateverTheThreads) {
  for (int helpers : {0, 1, 3, 7}) {
    SCOPED_TRACE(helpers);
    BandWorkers workers(helpers);
    EXPECT_EQ(workers.threads(), helpers + 1);
    for (int count : {0, 1, 2, 3, 5, 40}) {
      SCOPED_TRACE(count);
      // Many runs in a row: a helper late for one run must neither miss nor repeat a band of
      // the next.
      for (int run = 0; run < 50; ++run) {
        std::vector<std::atomic<int>> drawn(static_cast<std::size_t>(count));
        workers.run(count, [&](int band) {
          ASSERT_GE(band, 0);
          ASSERT_LT(band, count);
          drawn[static_cast<std::size_t>(band)].fetch_add(1);
        });
        for (int band = 0; band < count; ++band)
          ASSERT_EQ(drawn[static_cast<std::size_t>(band)].load(), 1) << "band " << band;
      }
    }
  }
}

TEST(BandWorkersTest, TheCallerDrawsAloneWithoutHelpersOrForOneBand) {
  const auto caller = std::this_thread::get_id();
  BandWorkers alone(0);
  std::set<std::thread::id> seen;
  alone.run(4, [&](int) { seen.insert(std::this_thread::get_id()); });
  EXPECT_EQ(seen, std::set<std::thread::id>{caller});
  BandWorkers helped(3);
  seen.clear();
  helped.run(1, [&](int) { seen.insert(std::this_thread::get_id()); });
  EXPECT_EQ(seen, std::set<std::thread::id>{caller});
}

TEST(BandWorkersTest, ARunReturnsOnlyOnceEveryBandHasBeenDrawn) {
  BandWorkers workers(3);
  std::atomic<int> done{0};
  workers.run(8, [&](int band) {
    // The first bands take longest, so that the caller, done with its own, must wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(band < 4 ? 20 : 1));
    done.fetch_add(1);
  });
  EXPECT_EQ(done.load(), 8);
}

TEST(BandWorkersTest, ABandThatThrowsIsToldToTheCallerOnceTheOthersAreDone) {
  for (int helpers : {0, 3}) {
    SCOPED_TRACE(helpers);
    BandWorkers workers(helpers);
    std::atomic<int> done{0};
    EXPECT_THROW(workers.run(6,
                             [&](int band) {
                               if (band == 2) throw std::runtime_error("no memory for the band");
                               std::this_thread::sleep_for(std::chrono::milliseconds(5));
                               done.fetch_add(1);
                             }),
                 std::runtime_error);
    // Without helpers the caller stops at the throw; with them every other band is drawn
    // before the caller hears of it.
    if (helpers > 0) {
      EXPECT_EQ(done.load(), 5);
    }
    // And the workers draw the next run as ever.
    done = 0;
    workers.run(6, [&](int) { done.fetch_add(1); });
    EXPECT_EQ(done.load(), 6);
  }
}

TEST(BandWorkersTest, TheMachinesHelpersLeaveACoreToTheCallerAndAreFew) {
  const int helpers = BandWorkers::helpersForMachine();
  EXPECT_GE(helpers, 0);
  EXPECT_LE(helpers, 3);
  cpu_set_t set;
  ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  EXPECT_EQ(helpers, std::min(CPU_COUNT(&set) - 1, 3));
}

}  // namespace
}  // namespace ui::backends::internal
