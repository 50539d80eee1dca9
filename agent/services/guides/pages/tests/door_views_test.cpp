// The door guide and the door cover: which steps, marks and buttons each state shows, and what
// each press hands back.

#include <gtest/gtest.h>

#include "agent/services/guides/pages/door_cover.hpp"
#include "agent/services/guides/pages/door_guide.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneGuides {
namespace {

using MacBrowsers::LockedBrowser;
using Ask = MacBrowsers::BrowserDoor::Ask;

// Presses are recorded through lambdas that capture the fixture, so the tests build their
// harnesses as locals, which go before the vectors they write to. Both vectors keep growing across
// the harnesses of one test until it clears them.
class DoorViewsTest : public ::testing::Test {
 protected:
  // The browser is fixed to Chrome, which is why the tests look for Chrome in titles and buttons.
  // The width of 340 equals GuideCoordinator::width, so the guide is laid out as wide as the panel
  // shows it.
  ui::Harness guide(DoorGuideState state) {
    return ui::Harness(
        ui::View(DoorGuide{.browser = LockedBrowser::chrome,
                           .state = state,
                           .words = words_,
                           .perform = [this](DoorGuideAction a) { guideActions_.push_back(a); }}),
        fixture_.options({340, 900}));
  }
  // The clock text is stubbed to 14:05 for whatever date comes in, so the line about a used pass
  // can be checked without depending on a time zone.
  ui::Harness cover(CoverPassState pass) {
    return ui::Harness(ui::View(DoorCoverView{
                           .state = {LockedBrowser::brave, Ask::add, pass},
                           .words = words_,
                           .timeText = [](platform::Date) { return "14:05"; },
                           .perform = [this](DoorCoverAction a) { coverActions_.push_back(a); }}),
                       fixture_.options({1200, 800}));
  }
  static bool shows(ui::Harness& h, const std::string& text) {
    return h.find(ui::Query::text(text)).has_value();
  }

  ui::testkit::Fixture fixture_;
  MarvaneCore::StringTable table_;
  // Built from table_, which has to stay declared above it because members are initialised in
  // declaration order.
  BrowsersWords words_{table_};
  std::vector<DoorGuideAction> guideActions_;
  std::vector<DoorCoverAction> coverActions_;
};

TEST_F(DoorViewsTest, TheGuideForEachState) {
  auto add = guide(DoorGuideState::shutFor(Ask::add));
  EXPECT_TRUE(shows(add, "Add Marvane to Chrome"));
  EXPECT_TRUE(shows(add, "Open the store again"));
  EXPECT_FALSE(shows(add, "This closes by itself."));
  add.tap(ui::Query::text("Already added it?"));
  add.tap(ui::Query::text("Open the store again"));
  add.tap(ui::Query::text("Use Safari meanwhile"));
  // The comparison covers the order of the presses too: the page link was tapped first, then the
  // store, then Safari.
  EXPECT_EQ(guideActions_, (std::vector{DoorGuideAction::openPage, DoorGuideAction::openStore,
                                        DoorGuideAction::useSafari}));

  auto connect = guide(DoorGuideState::shutFor(Ask::connect));
  EXPECT_TRUE(shows(connect, "Open the Connect page"));
  EXPECT_TRUE(shows(connect, "Connect"));

  // Drops the three presses left by the add guide, so the next comparison sees the switched-off
  // guide's press alone.
  guideActions_.clear();
  auto off = guide(DoorGuideState::shutFor(Ask::switchedOff));
  EXPECT_FALSE(shows(off, "Add Marvane to Chrome")) << "steps for a switched-off extension";
  off.tap(ui::Query::text("Open Chrome’s extensions"));
  EXPECT_EQ(guideActions_, std::vector{DoorGuideAction::openExtensions});

  auto done = guide(DoorGuideState::done());
  EXPECT_TRUE(shows(done, "This closes by itself."));
  EXPECT_TRUE(shows(done, "Chrome is protected"));
  EXPECT_FALSE(shows(done, "Use Safari meanwhile"));
}

TEST_F(DoorViewsTest, TheCoverWithAndWithoutThePass) {
  auto open = cover(CoverPassState::available());
  EXPECT_TRUE(shows(open, "Three minutes once an hour. Adult sites stay blocked meanwhile."));
  open.tap(ui::Query::text("Use Brave for 3 minutes"));
  open.tap(ui::Query::text("I need help"));
  open.tap(ui::Query::text("Add Marvane to Brave"));
  EXPECT_EQ(coverActions_,
            (std::vector{DoorCoverAction::wayIn, DoorCoverAction::help, DoorCoverAction::fix}));

  // The date does not decide the text expected below, since the stub answers 14:05 for it.
  auto used = cover(CoverPassState::used(platform::Date(1'700'000'000)));
  EXPECT_TRUE(shows(used, "You can open it like this again at 14:05."));
  EXPECT_FALSE(shows(used, "Use Brave for 3 minutes"));
  coverActions_.clear();
  // With the pass used, Return hands back the same action that the "Add Marvane to Brave" button
  // gave above.
  used.key({.key = "Return"});
  EXPECT_EQ(coverActions_, std::vector{DoorCoverAction::fix});

  // Equality has to take in the date: two used passes with different dates count as different
  // states, just as a used pass differs from an available one.
  EXPECT_NE(CoverPassState::used(platform::Date(1)), CoverPassState::used(platform::Date(2)));
  EXPECT_NE(CoverPassState::used(platform::Date(1)), CoverPassState::available());
}

}  // namespace
}  // namespace MarvaneGuides
