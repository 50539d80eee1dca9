#pragma once

// Which page of the desktop's settings program is on screen, and whether it must be covered
// now. Pure: one reading of the settings window (the selected sidebar row, the identifiers,
// static texts and switches that are off on the page), the names the product shows there, and
// the table of guarded panels go in; a page comes out.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/raw_values.hpp"
#include "platform/settings/settings_pages_settings.hpp"

namespace MarvaneRest::SettingsPageGuard {

enum class Page {
  loginItems,        // the product's background switch
  networkFilters,    // the product's content filter in a list of filters
  deviceManagement,  // the browser lock-in profile
  usersAndGroups,    // the users panel
  privacyList,       // a privacy list holding the product's or the agent's toggle
  network,           // the network panel: connections, DNS and proxy
  dateTime,          // date and time
};

inline constexpr platform::RawValueTable<Page, 7> kPageWords{{
    {Page::loginItems, "login_items"},
    {Page::networkFilters, "network_filters"},
    {Page::deviceManagement, "device_management"},
    {Page::usersAndGroups, "users_and_groups"},
    {Page::privacyList, "privacy_list"},
    {Page::network, "network"},
    {Page::dateTime, "date_time"},
}};
constexpr const auto& rawValueTable(Page) { return kPageWords; }

// The names under which the product's items appear on the guarded pages.
struct Names {
  std::string app = "Marvane";
  std::string agent = "Marvane Agent";
  std::string filter = "Marvane";
  std::string profile = "Marvane browser protection";
};

struct Reading {
  std::optional<std::string> pane;  // the selected sidebar row; may carry an "&" anchor
  std::set<std::string> ids;
  std::set<std::string> texts;
  std::set<std::string> off;  // identifiers of switches and check boxes that are off
  bool operator==(const Reading&) const = default;
};

using Panels = platform::settings::SettingsPagesSettings;

std::optional<Page> page(const Reading& reading, const Names& names, const Panels& panels);
std::optional<Page> guardedPage(const Reading& reading, bool lockHolds, bool profileInForce,
                                const Names& names, const Panels& panels);
// The guarded panels the sidebar does not show, each named by its first row; empty while the
// sidebar is searched, anchored or empty.
std::set<std::string> missingPanes(const std::set<std::string>& sidebar, bool searching,
                                   const Panels& panels);
// The pane without its anchor: the text before the first "&" that joins two words without
// spaces ("user-accounts&add" gives "user-accounts"; "Date & Time" stays whole).
std::string basePane(std::string_view pane);
bool hasAnchor(std::string_view identifier);

}  // namespace MarvaneRest::SettingsPageGuard
