#pragma once

// Whether an organisation's managed browser settings keep the product's
// extension out of a browser (blocked, removed, or its native messaging
// refused), so that the browser's door must not stay shut for it. Such
// settings count only on a machine enrolled in device management.
//
//   bool keptOut = ManagedBrowserSettings::keepsMarvaneOut(
//       LockedBrowser::chrome, {.user = "alice", .root = "/",
//                               .firefoxApp = "/Applications/Firefox.app"},
//       [&] { return enrollment.isEnrolled(clock.now()); });
//
// Read at call time, nothing kept:
// - the user's managed preferences, "Library/Managed Preferences/<user>/<domain>.plist"
//   under the root, then the computer's, "Library/Managed Preferences/<domain>.plist";
// - for Firefox also the application's "Contents/Resources/distribution/policies.json".
// Each file counts only when it and its folder are owned by root and
// writable by root alone; anything unreadable or of an unexpected type is a
// setting that is not there.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/marvane_extension.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/plist/property_list.hpp"

namespace MacBrowsers::ManagedBrowserSettings {

struct Where {
  std::string user{};                  // the logged-in user's short name
  std::filesystem::path root = "/";    // the system root
  std::filesystem::path firefoxApp{};  // the Firefox application, already under the root
};

// True only when the settings keep the extension out and `enrolled()` then
// answers true; `enrolled` is not called otherwise. A user name that cannot
// name one folder reads no user file.
bool keepsMarvaneOut(LockedBrowser browser, const Where& where,
                     const std::function<bool()>& enrolled, const MarvaneExtension& ids = {});

// The browser's policy domain ("com.google.Chrome").
std::string_view domain(LockedBrowser browser);

// The rules, one settings dictionary at a time: whether it keeps the
// extension (or add-on) `id` out.
bool chromiumKeepsOut(const platform::plist::Dictionary& settings, std::string_view id);
bool firefoxKeepsOut(const platform::plist::Dictionary& policies, std::string_view id);

}  // namespace MacBrowsers::ManagedBrowserSettings
