#include "netext/service/clock_jump.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lib/policy/continuous_clock_source.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace netext::service {
namespace {

struct Recorded {
  std::string kind;
  platform::Date at;
  std::optional<std::string> detail;
};

struct FakeEvents final : HeartbeatEvents {
  void record(std::string kind, platform::Date at, std::optional<std::string> detail) override {
    events.push_back({std::move(kind), at, std::move(detail)});
  }
  std::vector<Recorded> events;
};

TEST(ClockJumpTest, ReportsOncePerExcursion) {
  struct Case {
    const char* name;
    std::optional<double> offset;
    bool offBefore;
    std::optional<long> report;
    bool offAfter;
  };
  const Case cases[] = {
      {"ahead", 300.0, false, 300, true},
      {"behind", -300.9, false, -300, true},
      {"already reported", 300.0, true, std::nullopt, true},
      {"exactly the tolerance", 120.0, true, std::nullopt, false},
      {"just past it", 120.5, false, 120, true},
      {"back within", 10.0, true, std::nullopt, false},
      {"provisional", std::nullopt, true, std::nullopt, true},
      {"provisional, clear", std::nullopt, false, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool off = c.offBefore;
    const auto report = ClockJump::check(c.offset, off);
    EXPECT_EQ(report ? std::optional<long>(report->seconds) : std::nullopt, c.report);
    EXPECT_EQ(off, c.offAfter);
  }
  EXPECT_EQ(ClockJump::detail({-300}), "-300s");
}

TEST(ClockJumpTest, AJumpOf300SecondsIsLoggedAndQueuedOnce) {
  auto clock = std::make_shared<platform::ManualClock>();
  MacPolicy::TrustedClock trusted(std::make_shared<MacPolicy::PlatformClockSource>(clock));
  bool off = false;
  auto sink = std::make_shared<platform::MemorySink>();
  const platform::Logger log(sink, "in.corvella.marvane.mac.net", "authority");
  FakeEvents events;

  // Provisional: nothing to compare with.
  checkClockJump(trusted, off, "reading", clock->now(), log, events);
  EXPECT_TRUE(events.events.empty());

  ASSERT_TRUE(trusted.adopt(clock->now(), std::nullopt));
  clock->jumpWall(300);
  checkClockJump(trusted, off, "clock_set", clock->now(), log, events);
  checkClockJump(trusted, off, "reading", clock->now(), log, events);
  ASSERT_EQ(events.events.size(), 1u);
  EXPECT_EQ(events.events[0].kind, "clock_jump");
  EXPECT_EQ(events.events[0].detail, "300s");
  EXPECT_EQ(events.events[0].at, clock->now());
  const auto entries = sink->entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, platform::LogLevel::fault);
  EXPECT_EQ(entries[0].text,
            "tamper: clock_jump (wall clock 300 s from trusted time, seen at clock_set)");

  // Back within the tolerance, then away again: reported again.
  clock->jumpWall(-290);
  checkClockJump(trusted, off, "clock_set", clock->now(), log, events);
  clock->jumpWall(-400);
  checkClockJump(trusted, off, "clock_set", clock->now(), log, events);
  ASSERT_EQ(events.events.size(), 2u);
  EXPECT_EQ(events.events[1].detail, "-390s");
}

}  // namespace
}  // namespace netext::service
