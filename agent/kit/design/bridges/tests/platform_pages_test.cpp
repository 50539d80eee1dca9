// The bridges' fixed values: the settings pages, the announcement priority, the shared items.

#include "agent/kit/design/bridges/platform_pages.hpp"

#include <gtest/gtest.h>

namespace MarvaneDesign {
namespace {

TEST(PlatformPages, SettingsPagesAndAnnouncements) {
  EXPECT_EQ(MVSystemPages::notificationSettings,
            "x-apple.systempreferences:com.apple.Notifications-Settings.extension");
  EXPECT_EQ(MVSystemPages::appSettings,
            "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension");
  EXPECT_EQ(MVAnnounce::pageChangedPriority, 90);
}

TEST(PlatformPages, SharedItemsAreTheAddressesThenTheText) {
  EXPECT_EQ(shareItems("Look", {}), std::vector<std::string>{"Look"});
  EXPECT_EQ(shareItems("Look", {"https://a", "file:///b"}),
            (std::vector<std::string>{"https://a", "file:///b", "Look"}));
}

}  // namespace
}  // namespace MarvaneDesign
