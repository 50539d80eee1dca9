// The bridges' fixed values and the starting values of other parts of the interface.

#include <gtest/gtest.h>

#include "agent/kit/design/platform_pages.hpp"
#include "agent/kit/design/starting_values.hpp"

namespace MarvaneDesign {
namespace {

// The two page strings are macOS System Settings links compared as exact text, so changing either
// identifier in the code means changing it here too.
TEST(PlatformPages, SettingsPagesAndAnnouncements) {
  EXPECT_EQ(MVSystemPages::notificationSettings,
            "x-apple.systempreferences:com.apple.Notifications-Settings.extension");
  EXPECT_EQ(MVSystemPages::appSettings,
            "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension");
  EXPECT_EQ(MVAnnounce::pageChangedPriority, 90);
}

// With no addresses the list holds the text alone. With two, they keep their given order, web and
// file alike, and the text lands at index 2.
TEST(PlatformPages, SharedItemsAreTheAddressesThenTheText) {
  EXPECT_EQ(shareItems("Look", {}), std::vector<std::string>{"Look"});
  EXPECT_EQ(shareItems("Look", {"https://a", "file:///b"}),
            (std::vector<std::string>{"https://a", "file:///b", "Look"}));
}

// The expected values are written out again here, so a deliberate change to a starting value has
// to be made in both places. Fields not listed can change without failing this test.
TEST(StartingValues, ARepresentativeFew) {
  EXPECT_EQ(MVStartingValues::tiltReader.lean, 0);
  EXPECT_EQ(MVStartingValues::tiltReader.users, 0);
  EXPECT_EQ(MVStartingValues::sleepDial.diameter, 232);
  EXPECT_EQ(MVStartingValues::sleepDial.ring, 24);
  EXPECT_EQ(MVStartingValues::wideDayStrip.space, "MVWideDayStrip");
  EXPECT_EQ(MVStartingValues::widePathWidth, 960);
  EXPECT_EQ(MVStartingValues::chatPinnedSheet.height, 320);
  EXPECT_EQ(MVStartingValues::wideReactionPicker.columns, 8);
  EXPECT_EQ(MVStartingValues::chromeFoldLogic.foldAfter, 64);
  EXPECT_EQ(MVStartingValues::sideProgress, 0.35);
  EXPECT_EQ(MVStartingValues::threadsBoardSamples.helpful[1], "first30");
  EXPECT_EQ(MVStartingValues::threadsBoardSamples.reportReason, "self_harm");
}

}  // namespace
}  // namespace MarvaneDesign
