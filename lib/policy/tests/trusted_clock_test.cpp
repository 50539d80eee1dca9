#include "lib/policy/trusted_clock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "lib/policy/continuous_clock_source.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {
namespace {

using platform::Date;

// A source whose three readings are set by hand, also to values no real
// clock gives (a continuous reading that goes back).
class FakeSource final : public ContinuousClockSource {
 public:
  double continuousSeconds() const override { return continuous; }
  std::string bootSession() const override { return boot; }
  Date wallNow() const override { return wall; }

  double continuous = 1000;
  std::string boot = "boot-1";
  Date wall = Date(1'600'000'000);
};

constexpr Date kServer(1'700'000'000);

class TrustedClockTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeSource> source = std::make_shared<FakeSource>();
  TrustedClock clock{source};
};

TEST_F(TrustedClockTest, ANewClockIsProvisionalWithTheWallClock) {
  EXPECT_EQ(clock.now(), TrustedNow::provisional(source->wall));
  EXPECT_FALSE(clock.now().isTrusted());
  EXPECT_EQ(clock.wallClockOffset(), std::nullopt);
  EXPECT_EQ(clock.wallClockJump(), std::nullopt);
  EXPECT_EQ(clock.anchor(), std::nullopt);
}

TEST_F(TrustedClockTest, AProvisionalClockFollowsTheWallClockButIsNeverTrusted) {
  // However far the wall clock is set, a clock without an anchor of this boot
  // only ever answers provisional.
  for (double wall : {0.0, 1e6, 4e9, -1e9}) {
    source->wall = Date(wall);
    EXPECT_EQ(clock.now(), TrustedNow::provisional(Date(wall)));
  }
  const TrustedClock otherBoot(source, TrustedClock::Anchor{kServer, 10, "boot-0", {}});
  EXPECT_FALSE(otherBoot.now().isTrusted());
  EXPECT_EQ(otherBoot.wallClockOffset(), std::nullopt);
}

TEST_F(TrustedClockTest, AnAdoptedReadingCountsOnTheContinuousClockWhateverTheWallSays) {
  EXPECT_TRUE(clock.adopt(kServer, "kid-1"));
  EXPECT_EQ(clock.anchor(), (TrustedClock::Anchor{kServer, 1000, "boot-1", "kid-1"}));
  EXPECT_EQ(clock.now(), TrustedNow::trusted(kServer));
  source->continuous += 30;
  source->wall = Date(5);  // the user sets the wall clock back
  EXPECT_EQ(clock.now(), TrustedNow::trusted(kServer.adding(30)));
  source->wall = Date(4e9);  // and far ahead
  EXPECT_EQ(clock.now(), TrustedNow::trusted(kServer.adding(30)));
}

TEST_F(TrustedClockTest, AContinuousReadingBelowTheAnchorCountsAsNoTimeElapsed) {
  ASSERT_TRUE(clock.adopt(kServer, std::nullopt));
  source->continuous = 400;
  EXPECT_EQ(clock.now(), TrustedNow::trusted(kServer));
  source->continuous = std::nan("");
  EXPECT_EQ(clock.now(), TrustedNow::trusted(kServer));
}

TEST_F(TrustedClockTest, TrustedTimeNeverMovesBackwards) {
  ASSERT_TRUE(clock.adopt(kServer, "a"));
  source->continuous += 60;
  const Date trustedNow = kServer.adding(60);
  const auto before = clock.anchor();

  EXPECT_FALSE(clock.adopt(trustedNow.adding(-0.001), "b"));
  EXPECT_EQ(clock.anchor(), before);
  EXPECT_EQ(clock.now(), TrustedNow::trusted(trustedNow));

  EXPECT_TRUE(clock.adopt(trustedNow, "c"));
  EXPECT_EQ(clock.anchor(), (TrustedClock::Anchor{trustedNow, 1060, "boot-1", "c"}));

  EXPECT_TRUE(clock.adopt(trustedNow.adding(3600), std::nullopt));
  EXPECT_EQ(clock.now(), TrustedNow::trusted(trustedNow.adding(3600)));
}

TEST_F(TrustedClockTest, WhileProvisionalEveryReadingIsTakenEvenOneBehindTheWallClock) {
  source->wall = Date(2'000'000'000);
  EXPECT_TRUE(clock.adopt(kServer, std::nullopt));
  EXPECT_EQ(clock.now(), TrustedNow::trusted(kServer));
}

TEST_F(TrustedClockTest, AServerTimeThatIsNotFiniteIsNeverTaken) {
  for (double bad : {std::nan(""), double(INFINITY), -double(INFINITY)}) {
    EXPECT_FALSE(clock.adopt(Date(bad), std::nullopt)) << bad;
    EXPECT_EQ(clock.anchor(), std::nullopt);
  }
  ASSERT_TRUE(clock.adopt(kServer, std::nullopt));
  EXPECT_FALSE(clock.adopt(Date(INFINITY), std::nullopt));
  EXPECT_FALSE(clock.restore(TrustedClock::Anchor{Date(INFINITY), 0, "boot-1", {}}));
  EXPECT_EQ(clock.now(), TrustedNow::trusted(kServer));
}

TEST_F(TrustedClockTest, ARebootMakesTheHeldAnchorUselessUntilANewReading) {
  ASSERT_TRUE(clock.adopt(kServer, "a"));
  const TrustedClock::Anchor old = *clock.anchor();
  source->continuous += 500;

  // The machine restarts: a new session, the continuous clock from near zero.
  source->boot = "boot-2";
  source->continuous = 5;
  source->wall = Date(1'500'000'000);
  EXPECT_EQ(clock.now(), TrustedNow::provisional(source->wall));
  EXPECT_EQ(clock.anchor(), old);  // kept, never used
  EXPECT_EQ(clock.wallClockOffset(), std::nullopt);
  EXPECT_FALSE(clock.restore(old));

  // Any reading of the new boot is taken, also one earlier than the old
  // boot's trusted time.
  EXPECT_TRUE(clock.adopt(kServer.adding(-100), std::nullopt));
  source->continuous += 10;
  EXPECT_EQ(clock.now(), TrustedNow::trusted(kServer.adding(-90)));
}

TEST_F(TrustedClockTest, RestoreTakesAnAnchorOfThisBootThatMovesTimeForward) {
  const TrustedClock::Anchor stored{kServer, 900, "boot-1", "k"};
  EXPECT_TRUE(clock.restore(stored));
  EXPECT_EQ(clock.anchor(), stored);  // unchanged, not re-based
  EXPECT_EQ(clock.now(), TrustedNow::trusted(kServer.adding(100)));

  // The same point in time again, through another anchor: not strictly later.
  EXPECT_FALSE(clock.restore(TrustedClock::Anchor{kServer.adding(50), 950, "boot-1", "x"}));
  EXPECT_EQ(clock.anchor(), stored);
  EXPECT_TRUE(clock.restore(TrustedClock::Anchor{kServer.adding(50.5), 950, "boot-1", "y"}));
  EXPECT_EQ(clock.now(), TrustedNow::trusted(kServer.adding(100.5)));
}

TEST_F(TrustedClockTest, RestoreRefusesAnchorsOfOtherBootsOrFromLaterInThisBoot) {
  EXPECT_FALSE(clock.restore(TrustedClock::Anchor{kServer, 900, "boot-0", {}}));
  EXPECT_FALSE(clock.restore(TrustedClock::Anchor{kServer, 900, "BOOT-1", {}}));
  EXPECT_FALSE(clock.restore(TrustedClock::Anchor{kServer, 1000.001, "boot-1", {}}));
  EXPECT_FALSE(clock.restore(TrustedClock::Anchor{kServer, std::nan(""), "boot-1", {}}));
  EXPECT_EQ(clock.anchor(), std::nullopt);
  EXPECT_TRUE(clock.restore(TrustedClock::Anchor{kServer, 1000, "boot-1", {}}));
}

TEST_F(TrustedClockTest, WallClockOffsetAndJump) {
  ASSERT_TRUE(clock.adopt(kServer, std::nullopt));
  struct Case {
    double wallMinusTrusted;
    std::optional<double> jump;
  };
  for (const Case& c : {Case{0, {}}, Case{120, {}}, Case{-120, {}}, Case{120.5, 120.5},
                        Case{-121, -121}, Case{86400, 86400}}) {
    source->wall = kServer.adding(c.wallMinusTrusted);
    EXPECT_EQ(clock.wallClockOffset(), c.wallMinusTrusted);
    EXPECT_EQ(clock.wallClockJump(), c.jump) << c.wallMinusTrusted;
  }
}

TEST(TrustedClockOverPlatformClock, AcrossAClockJumpARestartAndAReboot) {
  const auto machine = std::make_shared<platform::ManualClock>(Date(1'700'000'000), 50, "boot-a");
  const auto source = std::make_shared<PlatformClockSource>(machine);

  TrustedClock clock(source);
  EXPECT_EQ(clock.now(), TrustedNow::provisional(Date(1'700'000'000)));
  // The server says the wall clock is ten minutes slow.
  ASSERT_TRUE(clock.adopt(Date(1'700'000'600), "k"));
  EXPECT_EQ(clock.wallClockJump(), -600);

  // An hour passes, and the user moves the wall clock a day ahead.
  machine->advance(3600);
  machine->jumpWall(86400);
  EXPECT_EQ(clock.now(), TrustedNow::trusted(Date(1'700'004'200)));
  EXPECT_EQ(clock.wallClockJump(), 86400 - 600);

  // The owner restarts within the same boot and restores the stored anchor.
  const auto stored =
      platform::json::decode<TrustedClock::Anchor>(platform::json::encode(*clock.anchor()));
  ASSERT_TRUE(stored);
  TrustedClock restarted(source);
  EXPECT_FALSE(restarted.now().isTrusted());
  EXPECT_TRUE(restarted.restore(*stored));
  EXPECT_EQ(restarted.now(), clock.now());

  // After a reboot the stored anchor is of another boot.
  machine->reboot("boot-b", 2);
  TrustedClock afterBoot(source);
  EXPECT_FALSE(afterBoot.restore(*stored));
  EXPECT_EQ(afterBoot.now(), TrustedNow::provisional(machine->now()));
  EXPECT_FALSE(restarted.now().isTrusted());
}

TEST(TrustedClockSource, NullSourcesAreRefused) {
  EXPECT_THROW(TrustedClock(nullptr), std::invalid_argument);
  EXPECT_THROW(PlatformClockSource(nullptr), std::invalid_argument);
}

TEST(TrustedClockAnchorJson, FileForm) {
  const TrustedClock::Anchor withKid{Date::fromMilliseconds(1'700'000'000'123), 12.5, "b-1",
                                     "0123456789abcdef"};
  EXPECT_EQ(platform::toString(platform::json::encode(withKid)),
            R"({"bootSession":"b-1","continuousSeconds":12.5,"kid":"0123456789abcdef",)"
            R"("serverTime":1700000000123})");
  TrustedClock::Anchor withoutKid = withKid;
  withoutKid.kid.reset();
  const auto bytes = platform::json::encode(withoutKid);
  EXPECT_EQ(platform::toString(bytes),
            R"({"bootSession":"b-1","continuousSeconds":12.5,"serverTime":1700000000123})");
  EXPECT_EQ(platform::json::decode<TrustedClock::Anchor>(bytes), withoutKid);
  EXPECT_EQ(platform::json::decode<TrustedClock::Anchor>(platform::json::encode(withKid)), withKid);

  for (const char* text : {
           R"({"continuousSeconds":1,"serverTime":1})",
           R"({"bootSession":"b","serverTime":1})",
           R"({"bootSession":"b","continuousSeconds":1})",
           R"({"bootSession":"b","continuousSeconds":"1","serverTime":1})",
           R"({"bootSession":"b","continuousSeconds":1,"serverTime":1,"kid":1})",
           R"({"bootSession":null,"continuousSeconds":1,"serverTime":1})",
           R"([])",
           R"(not json)",
       }) {
    EXPECT_EQ(platform::json::decode<TrustedClock::Anchor>(platform::toBytes(text)), std::nullopt)
        << text;
  }
  EXPECT_EQ(platform::json::decode<TrustedClock::Anchor>(platform::toBytes(
                R"({"bootSession":"b","continuousSeconds":1,"serverTime":1,"kid":null,"x":0})")),
            (TrustedClock::Anchor{Date(0.001), 1, "b", {}}));
}

}  // namespace
}  // namespace MacPolicy
