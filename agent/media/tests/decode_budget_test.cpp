#include "agent/media/decode_budget.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace MarvaneMedia {
namespace {

using namespace std::chrono_literals;

// Polls until the budget has `count` callers waiting; false if they never come.
bool waitUntilWaiting(const DecodeBudget& budget, std::size_t count) {
  for (int i = 0; i < 2000 && budget.waiting() < count; ++i) std::this_thread::sleep_for(1ms);
  return budget.waiting() == count;
}

TEST(DecodeBudgetTest, HoldsWhatIsReservedUntilTheReservationGoes) {
  DecodeBudget budget(100);
  {
    auto first = budget.reserve(60);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bytes(), 60U);
    auto second = budget.reserve(40);  // fills it exactly
    ASSERT_TRUE(second);
    EXPECT_EQ(budget.held(), 100U);
    DecodeBudget::Reservation moved = std::move(*second);
    EXPECT_EQ(budget.held(), 100U);  // a move hands it on, it releases nothing
    first.reset();
    EXPECT_EQ(budget.held(), 40U);
  }
  EXPECT_EQ(budget.held(), 0U);
  EXPECT_EQ(budget.highWater(), 100U);
}

TEST(DecodeBudgetTest, MoreThanTheWholeCapacityFailsAtOnceEvenWhenEmpty) {
  DecodeBudget budget(100);
  EXPECT_FALSE(budget.reserve(101));
  EXPECT_EQ(budget.held(), 0U);
  EXPECT_EQ(budget.waiting(), 0U);
  EXPECT_TRUE(budget.reserve(100));
}

TEST(DecodeBudgetTest, WaitsForRoomAndServesInTheOrderAsked) {
  DecodeBudget budget(100);
  auto holder = budget.reserve(90);
  std::mutex mutex;
  std::vector<std::size_t> served;
  const auto ask = [&](std::size_t bytes) {
    auto held = budget.reserve(bytes);
    const std::lock_guard lock(mutex);
    served.push_back(bytes);
  };
  // The 96 does not fit beside the 90; the 5 would, but comes after the 96, and does not fit
  // beside it: it is served once the 96 is given back, never before it.
  auto large = std::async(std::launch::async, ask, 96);
  ASSERT_TRUE(waitUntilWaiting(budget, 1));
  auto small = std::async(std::launch::async, ask, 5);
  ASSERT_TRUE(waitUntilWaiting(budget, 2));
  {
    const std::lock_guard lock(mutex);
    EXPECT_TRUE(served.empty());
  }
  holder.reset();
  large.get();
  small.get();
  EXPECT_EQ(served, (std::vector<std::size_t>{96, 5}));
  EXPECT_EQ(budget.highWater(), 96U);  // never more than fitted at once
  EXPECT_EQ(budget.held(), 0U);
}

}  // namespace
}  // namespace MarvaneMedia
