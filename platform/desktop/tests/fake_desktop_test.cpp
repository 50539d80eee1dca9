// The fake desktop behaves as a window manager would for what tests of the agent lean on: the
// active window, the front-to-back order, and keys that only the active window takes.

#include <gtest/gtest.h>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/testing/fake_idle.hpp"
#include "platform/desktop/testing/fake_key_input.hpp"
#include "platform/desktop/testing/fake_windows.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace platform::desktop {
namespace {

// A window shown on the screen and owned by the given process, with the server as the source of
// that knowledge; the other fields keep their defaults.
WindowInfo fakeWindow(WindowId id, std::int32_t pid) {
  WindowInfo info;
  info.id = id;
  info.owner = WindowOwner{pid, WindowOwner::Source::server};
  info.onScreen = true;
  return info;
}

class FakeDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Listed front to back. Each window has its own pid, so the owner in an event shows which
    // window was meant.
    desktop_.setWindows({fakeWindow(1, 100), fakeWindow(2, 200), fakeWindow(3, 300)});
    desktop_.start(executor_, [&](const WindowEvent& event) { events_.push_back(event); });
  }
  std::vector<WindowId> order() {
    std::vector<WindowId> ids;
    for (const auto& window : desktop_.windows()) ids.push_back(window.id);
    return ids;
  }

  ManualClock clock_;
  // Built on clock_, which therefore has to be declared first.
  ManualExecutor executor_{clock_};
  FakeWindows desktop_;
  std::vector<WindowEvent> events_;
};

TEST_F(FakeDesktopTest, ActivatingBringsAWindowForwardAndTellsWhoOwnsIt) {
  ASSERT_TRUE(desktop_.activate(3));
  // Events wait in the executor until it is run, so each check of events_ comes after this.
  executor_.runUntilIdle();
  EXPECT_EQ(order(), (std::vector<WindowId>{3, 1, 2}));
  ASSERT_EQ(events_.size(), 2u);
  // The change of the active window is the second event; the first one's kind is left open here.
  EXPECT_EQ(events_[1],
            WindowEvent(ActiveWindowChanged{3, WindowOwner{300, WindowOwner::Source::server}}));

  ASSERT_TRUE(desktop_.minimise(3));
  ASSERT_TRUE(desktop_.close(1));
  EXPECT_FALSE(desktop_.activate(9));
  executor_.runUntilIdle();
  // Minimising the active window leaves none active: window 2 is not promoted. Window 3 keeps its
  // place at the front of the order though it is off the screen, and closing 1 takes it out,
  // giving 3, 2.
  EXPECT_EQ(desktop_.activeWindow(), std::nullopt);
  EXPECT_FALSE(desktop_.window(3)->onScreen);
  EXPECT_EQ(order(), (std::vector<WindowId>{3, 2}));
  using Kind = FakeWindows::Request::Kind;
  // Requests are recorded whether or not they succeed: the refused activation of the unknown
  // window 9 is there as well.
  EXPECT_EQ(desktop_.requests(),
            (std::vector<FakeWindows::Request>{
                {Kind::activate, 3}, {Kind::minimise, 3}, {Kind::close, 1}, {Kind::activate, 9}}));

  desktop_.stop();
  desktop_.activate(2);
  // Drops what the earlier steps delivered, so that anything found after the next run was
  // delivered after stop().
  events_.clear();
  executor_.runUntilIdle();
  EXPECT_TRUE(events_.empty());
}

TEST_F(FakeDesktopTest, KeysGoOnlyToTheActiveWindow) {
  FakeKeyInput keys(desktop_);
  const KeyChord closeTab{.modifiers = {KeyChord::Modifier::control}, .key = "w"};
  // Window 2 is not the front one in the list, so the keys must follow the active window and not
  // the order. The refused chord for window 1 leaves no trace in sent().
  desktop_.setActive(2);
  EXPECT_EQ(keys.sendTo(1, closeTab), KeySendOutcome::notActive);
  EXPECT_EQ(keys.sendTo(2, closeTab), KeySendOutcome::sent);
  EXPECT_EQ(keys.sent(), (std::vector<std::pair<WindowId, KeyChord>>{{2, closeTab}}));
}

TEST(FakeIdle, ScreenSaverChangesReachTheHandler) {
  ManualClock clock;
  ManualExecutor executor(clock);
  FakeIdle idle;
  std::vector<ScreenSaverState> seen;
  ASSERT_TRUE(idle.start(executor, [&](ScreenSaverState state) { seen.push_back(state); }));
  idle.setScreenSaver(ScreenSaverState::on);
  // A repeated state is no change: three calls give the handler two states, on and off.
  idle.setScreenSaver(ScreenSaverState::on);
  idle.setScreenSaver(ScreenSaverState::off);
  executor.runUntilIdle();
  EXPECT_EQ(seen, (std::vector<ScreenSaverState>{ScreenSaverState::on, ScreenSaverState::off}));
}

}  // namespace
}  // namespace platform::desktop
