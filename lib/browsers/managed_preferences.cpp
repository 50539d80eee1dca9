#include "lib/browsers/managed_preferences.hpp"

#include "lib/browsers/managed_forced_preferences.hpp"
#include "lib/ipc/root_owned_file.hpp"
#include "platform/fs/folders.hpp"

namespace MacBrowsers {
namespace {

// The domain's file in the folder; none for a domain that cannot name one
// file there.
std::optional<std::filesystem::path> domainFile(const std::filesystem::path& folder,
                                                std::string_view domain) {
  std::string name(domain);
  name += ".plist";
  if (domain.empty() || !platform::isSingleFileName(name)) return std::nullopt;
  return folder / name;
}

}  // namespace

std::optional<platform::plist::Dictionary> readManagedPlist(const std::filesystem::path& file) {
  const auto bytes = MacIPC::RootOwnedFile::read(file, MacIPC::RootOwnedFile::fileSystemAttributes);
  if (!bytes) return std::nullopt;
  auto value = platform::plist::parse(*bytes);
  if (!value || !value->dictionary()) return std::nullopt;
  return *value->dictionary();
}

std::optional<platform::plist::Value> ManagedPreferencesFiles::forced(
    std::string_view key, std::string_view domain) const {
  const auto file = domainFile(folder_, domain);
  if (!file) return std::nullopt;
  const auto settings = readManagedPlist(*file);
  if (!settings) return std::nullopt;
  const auto found = settings->find(key);
  if (found == settings->end()) return std::nullopt;
  return found->second;
}

std::optional<platform::Date> ManagedPreferencesFiles::written(std::string_view domain) const {
  const auto file = domainFile(folder_, domain);
  if (!file) return std::nullopt;
  const auto status = platform::fs::statNoFollow(*file).valueOr(std::nullopt);
  if (!status) return std::nullopt;
  return status->modified;
}

std::optional<platform::plist::Value> FirstForced::forced(std::string_view key,
                                                          std::string_view domain) const {
  if (first_) {
    if (auto value = first_->forced(key, domain)) return value;
  }
  if (second_) return second_->forced(key, domain);
  return std::nullopt;
}

std::filesystem::path managedPreferencesFolder(const platform::Paths& paths) {
  return paths.resolve("/Library/Managed Preferences");
}

std::shared_ptr<const ManagedPreferences> systemManagedPreferences(const platform::Paths& paths) {
  return std::make_shared<FirstForced>(
      std::make_shared<ManagedPreferencesFiles>(managedPreferencesFolder(paths)),
      std::make_shared<ForcedPreferences>(paths));
}

}  // namespace MacBrowsers
