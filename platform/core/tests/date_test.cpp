#include "platform/core/date.hpp"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

TEST(Date, DistantPastIsExactInMilliseconds) {
  EXPECT_EQ(Date::distantPast().milliseconds(), -62135769600000.0);
  EXPECT_EQ(Date::distantPast().secondsSince2001(), -63114076800.0);
}

TEST(Date, WholeMillisecondsRoundTripExactly) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 100000; ++i) {
    const double ms = static_cast<double>(static_cast<long long>(random() % 4000000000000ULL)) -
                      1000000000000.0;
    EXPECT_EQ(Date::fromMilliseconds(ms).milliseconds(), ms) << ms;
  }
}

TEST(Date, OrderAndArithmetic) {
  const Date a(100), b = a.adding(2.5);
  EXPECT_LT(a, b);
  EXPECT_DOUBLE_EQ(b.since(a), 2.5);
  EXPECT_EQ(Date::fromSecondsSince2001(0).secondsSince1970(), 978307200.0);
}

}  // namespace
}  // namespace platform
