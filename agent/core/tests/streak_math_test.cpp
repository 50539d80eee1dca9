#include "agent/core/streak_math.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace MarvaneCore {
namespace {

using namespace StreakMath;

TEST(StreakMath, MillisecondsAndWholeDays) {
  EXPECT_EQ(millis(platform::Date(0.0625)), 63);
  EXPECT_EQ(millis(platform::Date(-0.0625)), -63);
  EXPECT_EQ(millis(platform::Date(1.0e30)), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(days(0, 86'399'999), 0);
  EXPECT_EQ(days(0, 86'400'000), 1);
  EXPECT_EQ(days(5, 1), 0);
  EXPECT_EQ(days(-1), 0);
  EXPECT_EQ(
      days(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()),
      std::numeric_limits<std::int64_t>::max() / dayMs);
}

TEST(StreakMath, EffectiveEndAndGrace) {
  EXPECT_EQ(effectiveEnd(0, 172'800'000), 172'800'000);
  EXPECT_EQ(effectiveEnd(0, 172'800'001), 0);
  EXPECT_EQ(effectiveEnd(0, std::nullopt), 0);
  EXPECT_EQ(effectiveEnd(100, 5), 5);
  EXPECT_TRUE(seenWithinGrace(0, 172'800'000));
  EXPECT_FALSE(seenWithinGrace(0, 172'800'001));
  EXPECT_FALSE(seenWithinGrace(std::nullopt, 0));
  EXPECT_TRUE(seenWithinGrace(500, 0));
}

TEST(StreakMath, StreakSpan) {
  struct Case {
    std::optional<std::int64_t> start, lastSeen, endedAt;
    bool keeps, guarding;
    std::int64_t now;
    std::optional<Span> span;
  };
  const std::int64_t g = graceMs;
  const Case cases[] = {
      {std::nullopt, 1, 2, true, true, 10, std::nullopt},
      {10, 100, std::nullopt, true, false, 100 + g, Span{10, 100 + g}},
      {10, 100, std::nullopt, true, false, 101 + g, Span{10, 100}},
      {10, std::nullopt, std::nullopt, true, false, 50, std::nullopt},
      {10, std::nullopt, std::nullopt, true, true, 50, Span{10, 50}},
      {10, 100, 150, true, true, 1000, Span{10, 150}},  // ended: guarding ignored
      {10, 100, 100 + g + 1, false, false, 1'000'000'000'000, Span{10, 100}},
      {10, std::nullopt, 70, false, false, 1000, Span{10, 70}},
      {10, std::nullopt, std::nullopt, false, true, 1000, std::nullopt},
      {10, 5000, std::nullopt, false, false, 1000, Span{10, 1000}},  // cut to now
      {100, 50, std::nullopt, false, false, 1000, Span{100, 50}},    // stop before start kept
  };
  for (const auto& c : cases) {
    EXPECT_EQ(span(c.start, c.lastSeen, c.endedAt, c.keeps, c.guarding, c.now), c.span)
        << c.start.value_or(-1) << " " << c.lastSeen.value_or(-1) << " " << c.now;
  }
}

TEST(StreakMath, DeviceSpanAndGuarding) {
  const std::int64_t now = 1'000'000'000;
  EXPECT_EQ(deviceSpan(10, 100, 200, false, true, now), (Span{10, now}));
  EXPECT_EQ(deviceSpan(10, now - freshMs, std::nullopt, true, std::nullopt, now), (Span{10, now}));
  EXPECT_EQ(deviceSpan(10, now - freshMs - 1, std::nullopt, true, std::nullopt, now),
            (Span{10, now - freshMs - 1}));
  EXPECT_EQ(deviceSpan(10, now, std::nullopt, true, false, now), (Span{10, now}));
  EXPECT_EQ(deviceSpan(10, now - 5, std::nullopt, true, false, now), (Span{10, now - 5}));
  EXPECT_EQ(deviceSpan(10, std::nullopt, std::nullopt, true, std::nullopt, now), std::nullopt);
  EXPECT_EQ(deviceSpan(std::nullopt, 1, 1, true, true, now), std::nullopt);
  EXPECT_EQ(deviceSpan(10, 100, now + 5, false, false, now), (Span{10, 100}));
  EXPECT_EQ(deviceSpan(10, now, now + 5, false, false, now), (Span{10, now}));

  EXPECT_FALSE(isGuarding(true, std::nullopt, now, false, now));
  EXPECT_TRUE(isGuarding(false, 5, std::nullopt, true, now));
  EXPECT_TRUE(isGuarding(true, std::nullopt, now - freshMs, std::nullopt, now));
  EXPECT_FALSE(isGuarding(true, std::nullopt, now - freshMs - 1, std::nullopt, now));
  EXPECT_FALSE(isGuarding(true, 0, now, std::nullopt, now));
  EXPECT_FALSE(isGuarding(false, std::nullopt, now, std::nullopt, now));
}

}  // namespace
}  // namespace MarvaneCore
