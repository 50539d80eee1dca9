#pragma once

// A system root in a temporary folder where tests lay managed-preference
// property lists and browser policy files, owned by root with mode 0644 in
// folders of mode 0755 (the tests run as root), as an administrator's are.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "lib/browsers/lock_in_profile.hpp"
#include "lib/browsers/managed_preferences.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/json/json.hpp"
#include "platform/paths/paths.hpp"
#include "platform/plist/property_list.hpp"

namespace MacBrowsers::testing {

class ManagedFiles {
 public:
  ManagedFiles() : umask_(022), paths_(folder_.path(), {0, "/root"}) {}

  const std::filesystem::path& root() const { return folder_.path(); }
  const platform::Paths& paths() const { return paths_; }
  std::filesystem::path managed() const { return managedPreferencesFolder(paths_); }

  // A file under the root by the path the system names it by.
  std::filesystem::path write(std::string_view systemPath, std::string_view text) const {
    const auto file = paths_.resolve(systemPath);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    ::chmod(file.c_str(), 0644);
    return file;
  }

  std::filesystem::path writePlist(std::string_view systemPath,
                                   const platform::plist::Dictionary& settings) const {
    const auto bytes =
        platform::plist::write(platform::plist::Value(settings), platform::plist::Format::xml);
    return write(systemPath, platform::toString(bytes));
  }

  // The settings as the computer's managed preferences of a domain.
  std::filesystem::path writeDomain(std::string_view domain,
                                    const platform::plist::Dictionary& settings) const {
    return writePlist("/Library/Managed Preferences/" + std::string(domain) + ".plist", settings);
  }

  // Every payload of a built profile laid down as macOS lays down what a
  // profile forces: one managed-preference file per domain.
  void install(const LockInProfile& profile) const {
    const auto parsed = platform::plist::parse(profile.data());
    for (const auto& payload : *parsed->find("PayloadContent")->array()) {
      for (const auto& [domain, forced] : *payload.find("PayloadContent")->dictionary()) {
        const auto* settings =
            forced.find("Forced")->array()->front().find("mcx_preference_settings");
        writeDomain(domain, *settings->dictionary());
      }
    }
  }

 private:
  platform::fs::testing::TemporaryFolder folder_;
  platform::fs::testing::UmaskGuard umask_;
  platform::Paths paths_;
};

// A property-list value as the JSON a browser's policy file holds.
inline platform::json::Json jsonFromPlist(const platform::plist::Value& value) {
  using platform::json::Json;
  if (const auto* flag = value.boolean()) return *flag;
  if (const auto* integer = value.integer()) return *integer;
  if (const auto* real = value.real()) return *real;
  if (const auto* text = value.string()) return *text;
  if (const auto* array = value.array()) {
    Json out = Json::array();
    for (const auto& element : *array) out.push_back(jsonFromPlist(element));
    return out;
  }
  Json out = Json::object();
  if (const auto* dictionary = value.dictionary()) {
    for (const auto& [key, element] : *dictionary) out[key] = jsonFromPlist(element);
  }
  return out;
}

}  // namespace MacBrowsers::testing
