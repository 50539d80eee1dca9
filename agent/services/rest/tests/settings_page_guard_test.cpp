#include "agent/services/rest/settings_page_guard.hpp"

#include <gtest/gtest.h>

namespace MarvaneRest {
namespace {

using namespace SettingsPageGuard;

const Names kNames;
const Panels kPanels;

Reading reading(std::optional<std::string> pane, std::set<std::string> ids = {},
                std::set<std::string> texts = {}, std::set<std::string> off = {}) {
  return {std::move(pane), std::move(ids), std::move(texts), std::move(off)};
}

TEST(SettingsPageGuard, PagesFromContentFirstThenFromTheSelectedPanel) {
  struct Case {
    const char* name;
    Reading reading;
    std::optional<Page> expected;
  };
  const Case cases[] = {
      {"switch prefix", reading(std::nullopt, {"background-switch-Marvane.app"}), Page::loginItems},
      {"switch wins over toggle",
       reading("network", {"background-switch-Marvane", "Marvane_Toggle"}), Page::loginItems},
      {"agent toggle", reading(std::nullopt, {"Marvane Agent_Toggle"}), Page::privacyList},
      {"profile text", reading("network", {}, {"Marvane browser protection"}),
       Page::deviceManagement},
      {"profile inside a sentence", reading(std::nullopt, {}, {"About Marvane browser protection"}),
       std::nullopt},
      {"users by id with anchor", reading("user-accounts&add"), Page::usersAndGroups},
      {"users by label", reading("Users"), Page::usersAndGroups},
      {"network", reading("network"), Page::network},
      {"wi-fi", reading("Wi-Fi"), Page::network},
      {"date and time", reading("Date & Time"), Page::dateTime},
      {"another panel", reading("display"), std::nullopt},
      {"no pane", reading(std::nullopt), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(page(c.reading, kNames, kPanels), c.expected) << c.name;
}

TEST(SettingsPageGuard, APanelCanAskForATextOnItsPage) {
  Panels panels;
  panels.panels = {{"network_filters", {"filters"}, "Marvane"}};
  EXPECT_EQ(page(reading("filters", {}, {"Marvane"}), kNames, panels), Page::networkFilters);
  EXPECT_FALSE(page(reading("filters", {}, {"Other filter"}), kNames, panels));
}

TEST(SettingsPageGuard, GuardedOnlyWhileTheLockHoldsAndTheSwitchIsOn) {
  EXPECT_FALSE(guardedPage(reading("network"), false, true, kNames, kPanels));
  EXPECT_EQ(guardedPage(reading("network"), true, false, kNames, kPanels), Page::network);
  EXPECT_FALSE(guardedPage(
      reading(std::nullopt, {"background-switch-Marvane"}, {}, {"background-switch-Marvane"}), true,
      true, kNames, kPanels));
  EXPECT_EQ(guardedPage(reading(std::nullopt, {"background-detail-for-Marvane"}, {},
                                {"background-detail-for-Marvane"}),
                        true, true, kNames, kPanels),
            Page::loginItems);
  EXPECT_FALSE(guardedPage(reading(std::nullopt, {"Marvane_Toggle"}, {}, {"Marvane_Toggle"}), true,
                           true, kNames, kPanels));
  EXPECT_FALSE(guardedPage(reading(std::nullopt, {}, {"Marvane browser protection"}), true, false,
                           kNames, kPanels));
}

TEST(SettingsPageGuard, MissingPanels) {
  EXPECT_TRUE(missingPanes({}, false, kPanels).empty());
  EXPECT_TRUE(missingPanes({"Bluetooth"}, true, kPanels).empty());
  EXPECT_TRUE(missingPanes({"network&x"}, false, kPanels).empty());
  EXPECT_EQ(missingPanes({"Wi-Fi", "Bluetooth"}, false, kPanels),
            (std::set<std::string>{"datetime", "user-accounts"}));
  EXPECT_EQ(basePane("a&b&c"), "a");
  EXPECT_EQ(basePane("network"), "network");
  EXPECT_EQ(basePane("Date & Time"), "Date & Time");
  EXPECT_EQ(missingPanes({"Date & Time", "Users", "Network"}, false, kPanels),
            std::set<std::string>{});
}

}  // namespace
}  // namespace MarvaneRest
