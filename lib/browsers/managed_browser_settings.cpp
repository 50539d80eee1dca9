#include "lib/browsers/managed_browser_settings.hpp"

#include <algorithm>
#include <vector>

#include "lib/browsers/managed_forced_preferences.hpp"
#include "lib/browsers/managed_preferences.hpp"
#include "lib/ipc/root_owned_file.hpp"
#include "platform/json/json.hpp"
#include "platform/paths/paths.hpp"

namespace MacBrowsers::ManagedBrowserSettings {
namespace {

namespace plist = platform::plist;
using platform::json::Json;
using Texts = std::vector<std::string>;

constexpr std::string_view kManagedFolder = "Library/Managed Preferences";
constexpr std::string_view kFirefoxPolicies = "Contents/Resources/distribution/policies.json";

// A JSON value as a property-list value, leaving out what has no such form
// (null) instead of refusing the object around it: settings written as JSON
// text still read where the part a rule looks at is sound.
std::optional<plist::Value> lenientFromJson(const Json& json) {
  if (!json.is_object()) return plistFromJson(json);
  plist::Dictionary out;
  for (const auto& [key, value] : json.items()) {
    if (auto converted = lenientFromJson(value)) out.insert_or_assign(key, std::move(*converted));
  }
  return plist::Value(std::move(out));
}

// The list of texts under the key; none when absent or holding anything else.
std::optional<Texts> texts(const plist::Dictionary& settings, std::string_view key) {
  const auto found = settings.find(key);
  if (found == settings.end() || !found->second.array()) return std::nullopt;
  Texts out;
  for (const auto& element : *found->second.array()) {
    if (!element.string()) return std::nullopt;
    out.push_back(*element.string());
  }
  return out;
}

// A policy read under its new name, then its old one, the two lists joined.
Texts list(const plist::Dictionary& settings, std::string_view name,
           std::string_view oldName = {}) {
  Texts out = texts(settings, name).value_or(Texts{});
  if (!oldName.empty()) {
    const auto old = texts(settings, oldName).value_or(Texts{});
    out.insert(out.end(), old.begin(), old.end());
  }
  return out;
}

bool contains(const Texts& list, std::string_view value) {
  return std::ranges::find(list, value) != list.end();
}

// Extension settings given as a dictionary, or as text holding a JSON object.
std::optional<plist::Dictionary> extensionSettings(const plist::Dictionary& settings,
                                                   std::string_view key) {
  const auto found = settings.find(key);
  if (found == settings.end()) return std::nullopt;
  if (const auto* dictionary = found->second.dictionary()) return *dictionary;
  const auto* text = found->second.string();
  if (!text) return std::nullopt;
  const auto json = platform::json::tryParse(platform::toBytes(*text));
  if (!json || !json->is_object()) return std::nullopt;
  auto converted = lenientFromJson(*json);
  return converted && converted->dictionary() ? std::optional(*converted->dictionary())
                                              : std::nullopt;
}

std::optional<std::string> installMode(const std::optional<plist::Dictionary>& settings,
                                       std::string_view id) {
  if (!settings) return std::nullopt;
  const auto entry = settings->find(id);
  if (entry == settings->end()) return std::nullopt;
  const auto* mode = entry->second.find("installation_mode");
  if (!entry->second.dictionary() || !mode || !mode->string()) return std::nullopt;
  return *mode->string();
}

bool blocksInstall(const std::string& mode) { return mode == "blocked" || mode == "removed"; }

// The settings dictionaries of the managed-preference files: the user's,
// then the computer's.
std::vector<plist::Dictionary> managedSettings(LockedBrowser browser, const Where& where) {
  const auto folder = where.root / kManagedFolder;
  const std::string file = std::string(domain(browser)) + ".plist";
  std::vector<plist::Dictionary> out;
  if (platform::isSingleFileName(where.user)) {
    if (auto settings = readManagedPlist(folder / where.user / file)) {
      out.push_back(std::move(*settings));
    }
  }
  if (auto settings = readManagedPlist(folder / file)) out.push_back(std::move(*settings));
  return out;
}

// The application's own policies: the object under "policies".
std::optional<plist::Dictionary> firefoxAppPolicies(const std::filesystem::path& app) {
  if (app.empty()) return std::nullopt;
  const auto bytes = MacIPC::RootOwnedFile::read(app / kFirefoxPolicies,
                                                 MacIPC::RootOwnedFile::fileSystemAttributes);
  if (!bytes) return std::nullopt;
  const auto json = platform::json::tryParse(*bytes);
  if (!json || !json->is_object()) return std::nullopt;
  const auto inner = json->find("policies");
  if (inner == json->end() || !inner->is_object()) return std::nullopt;
  auto converted = lenientFromJson(*inner);
  return converted && converted->dictionary() ? std::optional(*converted->dictionary())
                                              : std::nullopt;
}

bool firefoxSettingsKeepOut(const Where& where, const MarvaneExtension& ids) {
  auto settings = managedSettings(LockedBrowser::firefox, where);
  std::erase_if(settings, [](const plist::Dictionary& one) {
    const auto enabled = one.find("EnterprisePoliciesEnabled");
    return enabled == one.end() || !enabled->second.boolean() || !*enabled->second.boolean();
  });
  if (auto app = firefoxAppPolicies(where.firefoxApp)) settings.push_back(std::move(*app));
  return std::ranges::any_of(
      settings, [&](const plist::Dictionary& one) { return firefoxKeepsOut(one, ids.firefoxID); });
}

}  // namespace

std::string_view domain(LockedBrowser browser) { return policyDomain(browser); }

bool chromiumKeepsOut(const plist::Dictionary& settings, std::string_view id) {
  const std::string_view host = MarvaneExtension::nativeHostName;
  const auto refused = list(settings, "NativeMessagingBlocklist", "NativeMessagingBlacklist");
  if ((contains(refused, "*") || contains(refused, host)) &&
      !contains(list(settings, "NativeMessagingAllowlist", "NativeMessagingWhitelist"), host)) {
    return true;
  }
  const auto extensions = extensionSettings(settings, "ExtensionSettings");
  if (const auto mode = installMode(extensions, id)) return blocksInstall(*mode);
  if (contains(list(settings, "ExtensionInstallAllowlist", "ExtensionInstallWhitelist"), id)) {
    return false;
  }
  for (const auto& entry : list(settings, "ExtensionInstallForcelist")) {
    if (std::string_view(entry).substr(0, entry.find(';')) == id) return false;
  }
  const auto blocked = list(settings, "ExtensionInstallBlocklist", "ExtensionInstallBlacklist");
  if (contains(blocked, "*") || contains(blocked, id)) return true;
  const auto wildcard = installMode(extensions, "*");
  return wildcard && blocksInstall(*wildcard);
}

bool firefoxKeepsOut(const plist::Dictionary& policies, std::string_view id) {
  if (const auto extensions = extensionSettings(policies, "Extensions")) {
    if (contains(texts(*extensions, "Uninstall").value_or(Texts{}), id)) return true;
  }
  const auto settings = extensionSettings(policies, "ExtensionSettings");
  if (const auto mode = installMode(settings, id)) return blocksInstall(*mode);
  const auto wildcard = installMode(settings, "*");
  return wildcard && blocksInstall(*wildcard);
}

bool keepsMarvaneOut(LockedBrowser browser, const Where& where,
                     const std::function<bool()>& enrolled, const MarvaneExtension& ids) {
  bool keptOut = false;
  if (browser == LockedBrowser::firefox) {
    keptOut = firefoxSettingsKeepOut(where, ids);
  } else {
    // Without an Edge identifier nothing can name the extension there, so
    // Edge's door is judged as if no settings kept it out.
    const std::optional<std::string> id =
        browser == LockedBrowser::edge ? ids.edgeID : std::optional(ids.chromeID);
    if (id) {
      const auto settings = managedSettings(browser, where);
      keptOut = std::ranges::any_of(
          settings, [&](const plist::Dictionary& one) { return chromiumKeepsOut(one, *id); });
    }
  }
  return keptOut && enrolled && enrolled();
}

}  // namespace MacBrowsers::ManagedBrowserSettings
