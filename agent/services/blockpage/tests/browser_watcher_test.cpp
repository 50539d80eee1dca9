// The browser watcher on a manual clock: arming, the front browser observed, title changes
// coalesced into one hand-over a second, a hand-over dropped when the browser left the front,
// and the arming's end.

#include "agent/services/blockpage/browser_watcher.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneBlockPage {
namespace {

using BrowserTabs::Browser;
using platform::desktop::ActiveWindowChanged;
using platform::desktop::WindowTitleChanged;

// Cases call arm and windowEvent on the watcher, change front_ to play another program coming
// forward, and move time with main_.advance. Hand-overs land in handed_ with the clock's
// continuous seconds, so a case can check both how many came and how far apart.
class BrowserWatcherTest : public ::testing::Test {
 protected:
  BrowserWatcherTest() {
    watcher_.onChange = [this](Browser b) { handed_.push_back({b, clock_.continuousSeconds()}); };
  }
  platform::Date in(double seconds) const {
    return platform::Date(clock_.now().secondsSince1970() + seconds);
  }
  void title(platform::desktop::WindowId window) {
    watcher_.windowEvent(WindowTitleChanged{.window = window, .title = "x"});
  }

  platform::ManualClock clock_;
  platform::ManualExecutor main_{clock_};
  std::optional<BrowserWatcher::Front> front_ =
      BrowserWatcher::Front{.pid = 10, .browser = Browser::chrome};
  std::vector<std::pair<Browser, double>> handed_;
  // Declared last because it is given main_ and clock_ and its callbacks use front_ and handed_:
  // those exist before it and outlive it.
  BrowserWatcher watcher_{{.main = main_,
                           .clock = clock_,
                           .frontmost = [this] { return front_; },
                           .ownerOf = [](platform::desktop::WindowId w) -> std::optional<pid_t> {
                             // Window 1 belongs to pid 10, the pid front_ starts with, so title(1)
                             // speaks for the observed browser; any other window, such as 2,
                             // belongs to pid 20.
                             return w == 1 ? 10 : 20;
                           },
                           .log = platform::Logger(std::make_shared<platform::MemorySink>(),
                                                   "in.corvella.marvane.mac.agent", "blockpage")}};
};

TEST_F(BrowserWatcherTest, ArmingNeverShortensAndIgnoresThePast) {
  watcher_.arm(in(-1));
  EXPECT_EQ(watcher_.armedUntil(), std::nullopt);
  watcher_.arm(in(600));
  const auto until = watcher_.armedUntil();
  watcher_.arm(in(300));
  EXPECT_EQ(watcher_.armedUntil(), until);
  EXPECT_EQ(watcher_.observed(), front_);
  EXPECT_TRUE(handed_.empty());  // arming hands nothing over by itself
}

TEST_F(BrowserWatcherTest, TitleChangesOfTheObservedBrowserAreCoalesced) {
  watcher_.arm(in(600));
  const double start = clock_.continuousSeconds();
  // Five changes 0.02 s apart take 0.1 s, less than the 0.2 s expected before a hand-over, so they
  // must come out as one.
  for (int i = 0; i < 5; ++i) {
    title(1);
    main_.advance(0.02);
  }
  title(2);  // another process's window
  main_.advance(0.5);
  ASSERT_EQ(handed_.size(), 1u);
  EXPECT_GE(handed_[0].second - start, 0.2);
  // About 0.6 s after start, so less than a second after the first hand-over: the change must be
  // held back, not dropped, until a full second separates the two.
  title(1);
  main_.advance(2);
  ASSERT_EQ(handed_.size(), 2u);
  EXPECT_GE(handed_[1].second - handed_[0].second, 1.0);
}

TEST_F(BrowserWatcherTest, ABrowserComingToTheFrontIsHandedOverUnlessItLeftAgain) {
  watcher_.arm(in(600));
  front_ = BrowserWatcher::Front{.pid = 30, .browser = Browser::edge};
  watcher_.windowEvent(ActiveWindowChanged{});
  main_.advance(0.5);
  ASSERT_EQ(handed_.size(), 1u);
  EXPECT_EQ(handed_[0].first, Browser::edge);
  // Two seconds clear the one-second spacing, so the empty front_ is what keeps the next hand-over
  // from coming.
  main_.advance(2);
  watcher_.windowEvent(ActiveWindowChanged{});
  front_ = std::nullopt;  // the user switched to an editor within the wait
  main_.advance(2);
  EXPECT_EQ(handed_.size(), 1u);
}

TEST_F(BrowserWatcherTest, TheArmingEndsASecondAfterItsTime) {
  watcher_.arm(in(10));
  // 10 s of arming plus the extra second end at 11; 11.5 is past both.
  main_.advance(11.5);
  EXPECT_EQ(watcher_.armedUntil(), std::nullopt);
  EXPECT_EQ(watcher_.observed(), std::nullopt);
  title(1);
  watcher_.windowEvent(ActiveWindowChanged{});
  main_.advance(2);
  EXPECT_TRUE(handed_.empty());
}

}  // namespace
}  // namespace MarvaneBlockPage
