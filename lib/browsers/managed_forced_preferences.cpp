#include "lib/browsers/managed_forced_preferences.hpp"

#include <cstdint>
#include <limits>

#include "lib/ipc/root_owned_file.hpp"
#include "platform/fs/folders.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

namespace plist = platform::plist;
using platform::json::Json;

// More policy files than any machine holds; the rest of a larger folder is
// not read.
constexpr std::size_t kMaxPolicyFiles = 100;

std::optional<Json> readPolicyJson(const std::filesystem::path& file) {
  const auto bytes = MacIPC::RootOwnedFile::read(file, MacIPC::RootOwnedFile::fileSystemAttributes);
  if (!bytes) return std::nullopt;
  auto json = platform::json::tryParse(*bytes);
  if (!json || !json->is_object()) return std::nullopt;
  return json;
}

// Each policy of a JSON object that converts, into `policies`, replacing
// what an earlier file said.
void mergeInto(plist::Dictionary& policies, const Json& object) {
  for (const auto& [key, value] : object.items()) {
    if (auto converted = plistFromJson(value))
      policies.insert_or_assign(key, std::move(*converted));
  }
}

plist::Dictionary chromiumPolicies(const platform::Paths& paths, LockedBrowser browser) {
  const auto folder = paths.resolve(ForcedPreferences::chromiumPolicyFolder(browser));
  const auto names = platform::fs::listFolder(folder);
  if (!names) return {};
  plist::Dictionary policies;
  std::size_t read = 0;
  for (const auto& name : *names) {
    if (name.starts_with('.')) continue;
    if (++read > kMaxPolicyFiles) break;
    if (const auto json = readPolicyJson(folder / name)) mergeInto(policies, *json);
  }
  return policies;
}

plist::Dictionary firefoxPolicies(const platform::Paths& paths) {
  for (const auto file : ForcedPreferences::firefoxPolicyFiles()) {
    const auto json = readPolicyJson(paths.resolve(file));
    if (!json) continue;
    const auto inner = json->find("policies");
    if (inner == json->end() || !inner->is_object()) continue;
    plist::Dictionary policies;
    mergeInto(policies, *inner);
    // Settings of the macOS form that hold wherever a policies file is in
    // force on this system.
    policies.insert_or_assign("EnterprisePoliciesEnabled", true);
    policies.insert_or_assign("DisableMacOSUserPolicies", true);
    return policies;
  }
  return {};
}

}  // namespace

std::optional<plist::Value> plistFromJson(const Json& json) {
  switch (json.type()) {
    case Json::value_t::boolean:
      return plist::Value(json.get<bool>());
    case Json::value_t::number_integer:
      return plist::Value(json.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
      const auto value = json.get<std::uint64_t>();
      if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
      }
      return plist::Value(static_cast<std::int64_t>(value));
    }
    case Json::value_t::number_float:
      return plist::Value(json.get<double>());
    case Json::value_t::string:
      return plist::Value(json.get<std::string>());
    case Json::value_t::array: {
      plist::Array out;
      for (const auto& element : json) {
        auto converted = plistFromJson(element);
        if (!converted) return std::nullopt;
        out.push_back(std::move(*converted));
      }
      return plist::Value(std::move(out));
    }
    case Json::value_t::object: {
      plist::Dictionary out;
      for (const auto& [key, value] : json.items()) {
        auto converted = plistFromJson(value);
        if (!converted) return std::nullopt;
        out.insert_or_assign(key, std::move(*converted));
      }
      return plist::Value(std::move(out));
    }
    default:
      return std::nullopt;
  }
}

std::string_view ForcedPreferences::chromiumPolicyFolder(LockedBrowser browser) {
  return linuxFolders(browser).policies;
}

std::vector<std::string_view> ForcedPreferences::firefoxPolicyFiles() {
  return {"/etc/firefox/policies/policies.json", "/usr/lib/firefox/distribution/policies.json",
          "/usr/lib/firefox-esr/distribution/policies.json"};
}

plist::Dictionary ForcedPreferences::policies(LockedBrowser browser) const {
  if (browser == LockedBrowser::firefox) return firefoxPolicies(paths_);
  return chromiumPolicies(paths_, browser);
}

std::optional<plist::Value> ForcedPreferences::forced(std::string_view key,
                                                      std::string_view domain) const {
  for (const auto browser : platform::allCases<LockedBrowser>()) {
    if (policyDomain(browser) != domain) continue;
    const auto all = policies(browser);
    const auto found = all.find(key);
    if (found == all.end()) return std::nullopt;
    return found->second;
  }
  return std::nullopt;
}

}  // namespace MacBrowsers
