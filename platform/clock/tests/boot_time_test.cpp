#include "platform/clock/boot_time.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace platform {
namespace {

TEST(BootTime, IsTheWholeBtimeLine) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> boot;
  };
  const Case cases[] = {
      {"cpu  1 2 3 4\nintr 5 6\nbtime 1700000000\nprocesses 9\n", 1700000000},
      {"btime 42", 42},
      {"cpu  1 2\nprocesses 9\n", std::nullopt},
      {"xbtime 5\n", std::nullopt},
      {"btime 17x\nbtime 5\n", std::nullopt},
      {"btime \n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(bootTimeIn(c.text), c.boot) << c.text;
}

TEST(BootTime, OfThisMachineIsInThePast) {
  const auto boot = bootTime();
  ASSERT_TRUE(boot.has_value());
  EXPECT_GT(*boot, 0);
  EXPECT_LE(*boot, static_cast<std::int64_t>(::time(nullptr)));
}

TEST(DateAfterBoot, AddsTheTicksAtTheirRate) {
  EXPECT_EQ(dateAfterBoot(1'700'000'000, 12345, 100), Date(1'700'000'000.0 + 123.45));
  EXPECT_EQ(dateAfterBoot(1'700'000'000, 250, 1000), Date(1'700'000'000.25));
  EXPECT_EQ(dateAfterBoot(0, 50, 100), std::nullopt);
  EXPECT_EQ(dateAfterBoot(1, 0, 100), Date(1.0));
  EXPECT_EQ(dateAfterBoot(1'700'000'000, 1, 0), std::nullopt);
  EXPECT_EQ(dateAfterBoot(1'700'000'000, 1, -100), std::nullopt);
}

}  // namespace
}  // namespace platform
