#pragma once

// Where the lock-in read-back and the managed-settings check learn which
// preference values are forced on this machine. One interface, several
// sources:
//
//   auto source = MacBrowsers::systemManagedPreferences(paths);
//   auto value = source->forced("DnsOverHttpsMode", "com.google.Chrome");
//
// - ManagedPreferencesFiles: the managed-preference property lists of a
//   folder ("/Library/Managed Preferences"), one "<domain>.plist" per domain;
// - ForcedPreferences (managed_forced_preferences.hpp): what the browsers of
//   this machine really enforce, from their own managed-policy files;
// - FirstForced: the first of two sources that has a value.
//
// Managed settings are the administrator's: a file counts only when it and
// its folder are owned by root and writable by root alone, so nothing an
// ordinary user writes can pass for a forced value. Every source only
// reads; a missing, unreadable or malformed file is a value not forced.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/date.hpp"
#include "platform/paths/paths.hpp"
#include "platform/plist/property_list.hpp"

namespace MacBrowsers {

class ManagedPreferences {
 public:
  virtual ~ManagedPreferences() = default;
  // The value forced for the key in the preference domain; none when it is
  // not forced or cannot be read.
  virtual std::optional<platform::plist::Value> forced(std::string_view key,
                                                       std::string_view domain) const = 0;
};

// The managed-preference files of one folder. Each call reads the domain's
// file afresh.
class ManagedPreferencesFiles final : public ManagedPreferences {
 public:
  explicit ManagedPreferencesFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<platform::plist::Value> forced(std::string_view key,
                                               std::string_view domain) const override;
  // When the domain's file was last modified; none when it cannot be seen.
  std::optional<platform::Date> written(std::string_view domain) const;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// The answer of `first`, or else that of `second`.
class FirstForced final : public ManagedPreferences {
 public:
  FirstForced(std::shared_ptr<const ManagedPreferences> first,
              std::shared_ptr<const ManagedPreferences> second)
      : first_(std::move(first)), second_(std::move(second)) {}

  std::optional<platform::plist::Value> forced(std::string_view key,
                                               std::string_view domain) const override;

 private:
  std::shared_ptr<const ManagedPreferences> first_;
  std::shared_ptr<const ManagedPreferences> second_;
};

// "/Library/Managed Preferences" under the system root.
std::filesystem::path managedPreferencesFolder(const platform::Paths& paths);

// The source the agent and the guardian read back with: the managed
// preference files first, then what the browsers enforce.
std::shared_ptr<const ManagedPreferences> systemManagedPreferences(const platform::Paths& paths);

// The dictionary at the root of a managed settings property list; none when
// the file is missing, not root-owned and writable by root alone (the file
// and its folder), unreadable, not a property list, or of another root.
std::optional<platform::plist::Dictionary> readManagedPlist(const std::filesystem::path& file);

}  // namespace MacBrowsers
