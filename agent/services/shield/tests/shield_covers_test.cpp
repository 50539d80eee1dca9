/*
 * Drives the covers against a fake window host, fake windows and fake keys, and checks the panels
 * they put up and the buttons they offer. Time moves only when a test advances the main executor,
 * so expiry and delayed key strokes happen at known moments. A target can be kept while its panels
 * are out of sight, which is why the tests read targets and anyUp separately.
 */
#include "agent/services/shield/shield_covers.hpp"

#include <gtest/gtest.h>

#include "agent/services/shield/tests/plain_shield_cover.hpp"
#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/desktop/testing/fake_key_input.hpp"
#include "platform/desktop/testing/fake_windows.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MacAIShield {
namespace {

namespace desktop = platform::desktop;

class ShieldCoversTest : public ::testing::Test {
 protected:
  // The hide and close buttons act on a real entry in the window list, so window 42 has to exist
  // there.
  ShieldCoversTest() {
    windows.setWindows({{42,
                         desktop::WindowOwner{7, desktop::WindowOwner::Source::server},
                         "c",
                         "c",
                         "c",
                         {100, 100, 300, 200},
                         desktop::WindowLayer::normal,
                         1,
                         true}});
  }

  platform::ManualClock clock;
  platform::ManualExecutor main{clock};
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  desktop::FakeWindows windows;
  desktop::FakeKeyInput keys{windows};
  ui::testkit::Fixture ui;
  ui::testkit::FakeWindowHost host{
      ui.options({0, 0}),
      {{0, {0, 0, 800, 600}, {0, 0, 800, 600}, 1}, {1, {800, 0, 800, 600}, {800, 0, 800, 600}, 2}}};
  // Built from the members above, so it stays last among them: it is then also destroyed before
  // the host, windows and keys it was given.
  ShieldCovers covers{host,
                      windows,
                      keys,
                      main,
                      clock,
                      platform::Logger(sink, "in.corvella.marvane.agent", "aishield"),
                      {.coverView = testing::plainShieldCover,
                       .appName = [](std::int32_t) { return std::optional<std::string>("Client"); },
                       .help = [] {}}};
  const ShieldTarget w = ShieldTarget::window(42);
};

TEST_F(ShieldCoversTest, AWindowAcrossTwoScreensGetsAPanelOnEach) {
  covers.cover(w, 7, ui::Rect(700, 100, 300, 200));
  const auto order = host.stackingOrder();
  ASSERT_EQ(order.size(), 2u);
  std::vector<ui::Rect> frames;
  for (auto id : order) frames.push_back(host.frame(id));
  // The cover spans x 700 to 1000 and is cut at the screen edge at 800, giving 100 units on the
  // first screen and 200 on the second. The search leaves the stacking order of the two panels
  // open.
  EXPECT_NE(std::find(frames.begin(), frames.end(), ui::Rect(700, 100, 100, 200)), frames.end());
  EXPECT_NE(std::find(frames.begin(), frames.end(), ui::Rect(800, 100, 200, 200)), frames.end());
  // Moved wholly onto the first screen: the second panel goes.
  covers.cover(w, 7, ui::Rect(100, 100, 300, 200));
  ASSERT_EQ(host.stackingOrder().size(), 1u);
  EXPECT_EQ(host.frame(host.stackingOrder()[0]), ui::Rect(100, 100, 300, 200));
  // Display targets are never covered.
  covers.cover(ShieldTarget::display(1), std::nullopt, ui::Rect(0, 0, 800, 600));
  EXPECT_EQ(covers.targets(), (std::set<ShieldTarget>{w}));
}

TEST_F(ShieldCoversTest, HiddenCoversStayAndAreNeverTakenDownForAge) {
  covers.cover(w, 7, ui::Rect(100, 100, 300, 200));
  covers.hide(w);
  EXPECT_FALSE(covers.anyUp());
  // Far beyond the age limit of a visible cover, yet the hidden target must remain.
  main.advance(60);
  EXPECT_EQ(covers.targets().size(), 1u);
  // Covering again shows the panel and starts its age afresh: it is still up after 10 seconds and
  // gone, target included, after 11.
  covers.cover(w, 7, ui::Rect(100, 100, 300, 200));
  EXPECT_TRUE(covers.anyUp());
  main.advance(10);
  EXPECT_TRUE(covers.anyUp());
  main.advance(1);
  EXPECT_FALSE(covers.anyUp());
  EXPECT_TRUE(covers.targets().empty());
  // No target is left by now; both calls must cope with that.
  covers.liftAll();
  covers.lift(w);
}

TEST_F(ShieldCoversTest, CloseTypesControlWIntoTheCoveredWindowOnly) {
  // Declared before the covers because their view callback writes to it by reference.
  ShieldCoverContent seen;
  ShieldCovers withView{
      host,
      windows,
      keys,
      main,
      clock,
      platform::Logger(sink, "in.corvella.marvane.agent", "aishield"),
      {.coverView =
           [&](const ShieldCoverContent& c) {
             // Keeps a copy of the content so the test can press the buttons itself, without going
             // through the panel.
             seen = c;
             return testing::plainShieldCover(c);
           },
       .appName = [](std::int32_t) { return std::optional<std::string>("Client"); },
       .help = [] {}}};
  withView.cover(w, 7, ui::Rect(100, 100, 300, 200));
  ASSERT_TRUE(seen.close);
  ASSERT_TRUE(seen.hide);
  EXPECT_EQ(seen.appName, "Client");
  seen.close();
  // The key stroke is not expected at once; this gives the main executor time to send it.
  main.advance(0.3);
  ASSERT_EQ(keys.sent().size(), 1u);
  EXPECT_EQ(keys.sent()[0].first, 42u);
  EXPECT_EQ(keys.sent()[0].second.key, "w");
  seen.hide();
  // The button hides the client's window itself, not just the cover over it.
  EXPECT_FALSE(windows.window(42)->onScreen);

  // Without an owner: only the help button.
  seen = {};
  // The content was emptied first, so callbacks left from window 42 cannot be mistaken for new
  // ones. With no pid there is neither a name to show nor a close button.
  withView.cover(ShieldTarget::window(43), std::nullopt, ui::Rect(0, 0, 300, 200));
  EXPECT_FALSE(seen.close);
  EXPECT_FALSE(seen.appName);
}

}  // namespace
}  // namespace MacAIShield
