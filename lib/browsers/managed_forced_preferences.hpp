#pragma once

// The preference values a browser on this machine really enforces: the
// policies in the browsers' own managed-policy files, answered under the
// browser's policy domain and in the lock-in profile's keys.
//
//   MacBrowsers::ForcedPreferences forced(paths);
//   forced.forced("IncognitoModeAvailability", "com.google.Chrome");   // 1 when set
//
// Where each browser reads its policies (under the system root):
// - the Chromium browsers' policy folders of kLinuxFolders (locked_browser.hpp;
//   Chrome "/etc/opt/chrome/policies/managed" ...): every file of the folder is a JSON
//   object of policies, read in name order; where two name the same policy,
//   the later file wins, as the browsers merge them;
// - Firefox: the first of "/etc/firefox/policies/policies.json" and the
//   installations' "distribution/policies.json" that reads, its object under
//   "policies". A policies file in force means enterprise policies are on and
//   no per-user policies are read, so "EnterprisePoliciesEnabled" and
//   "DisableMacOSUserPolicies" answer true while one is in force.
//
// A file counts only when it and its folder are owned by root and writable
// by root alone. JSON values become property-list values: true and false
// booleans, whole numbers integers, other numbers reals, objects
// dictionaries; null, and a list or object holding one, is no value.
// Nothing here writes those files.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "lib/browsers/locked_browser.hpp"
#include "lib/browsers/managed_preferences.hpp"
#include "platform/json/json.hpp"
#include "platform/paths/paths.hpp"

namespace MacBrowsers {

class ForcedPreferences final : public ManagedPreferences {
 public:
  explicit ForcedPreferences(platform::Paths paths) : paths_(std::move(paths)) {}

  std::optional<platform::plist::Value> forced(std::string_view key,
                                               std::string_view domain) const override;

  // Every policy the browser enforces; empty when none is.
  platform::plist::Dictionary policies(LockedBrowser browser) const;

  // The policy folder of a Chromium browser (empty for Firefox), and
  // Firefox's policies files in the order they are tried, as the system
  // names them.
  static std::string_view chromiumPolicyFolder(LockedBrowser browser);
  static std::vector<std::string_view> firefoxPolicyFiles();

 private:
  platform::Paths paths_;
};

// A JSON value as a property-list value; none for null, an unsigned number
// beyond the signed 64-bit range, or a list or object holding such a value.
std::optional<platform::plist::Value> plistFromJson(const platform::json::Json& json);

}  // namespace MacBrowsers
