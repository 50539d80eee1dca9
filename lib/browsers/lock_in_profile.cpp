#include "lib/browsers/lock_in_profile.hpp"

#include <array>
#include <cstddef>
#include <set>

#include "lib/browsers/lock_in_proxy_extensions.hpp"
#include "platform/crypto/sha256.hpp"

namespace MacBrowsers {
namespace {

namespace plist = platform::plist;

constexpr std::string_view kPreferencesPayload = "com.apple.ManagedClient.preferences";
constexpr std::string_view kDisplayName = "Marvane browser protection";
constexpr std::string_view kPrivateAllowedSuffix = ".private-allowed";

plist::Value text(std::string_view value) { return plist::Value(std::string(value)); }

plist::Value blocked() { return plist::Dictionary{{"installation_mode", "blocked"}}; }

// The seed suffix every UUID of one profile shares: its version and choice.
std::string seedSuffix(const LockInProfile& profile) {
  std::string suffix = "." + std::to_string(profile.version);
  if (!profile.privateWindowsOff) suffix += kPrivateAllowedSuffix;
  return suffix;
}

// A block entry for each listed identifier, in order, except the product's
// own extensions and the wildcard.
void addBlocked(plist::Dictionary& settings, const std::vector<std::string>& list,
                const std::set<std::string>& own) {
  for (const auto& id : list) {
    if (id == "*" || own.contains(id)) continue;
    settings.insert_or_assign(id, blocked());
  }
}

plist::Dictionary chromiumPolicies(const LockInProfile& profile, LockedBrowser browser,
                                   const MarvaneExtension& ids) {
  plist::Dictionary policies{
      {"BrowserGuestModeEnabled", false},
      {"ProxySettings", plist::Dictionary{{"ProxyMode", "direct"}}},
      {"DnsOverHttpsMode", "off"},
      {"BuiltInDnsClientEnabled", false},
      {"AdditionalDnsQueryTypesEnabled", false},
      {"EncryptedClientHelloEnabled", false},
      {"ExtensionDeveloperModeSettings", 1},
      {"DeveloperToolsAvailability", 0},
  };
  const bool edge = browser == LockedBrowser::edge;
  if (profile.privateWindowsOff) {
    policies[edge ? "InPrivateModeAvailability" : "IncognitoModeAvailability"] = 1;
  }
  policies[edge ? "BrowserAddProfileEnabled" : "BrowserAddPersonEnabled"] = false;
  if (browser == LockedBrowser::brave) policies["TorDisabled"] = true;

  plist::Dictionary settings;
  if (profile.blockProxyExtensions) {
    settings["*"] = plist::Dictionary{
        {"blocked_permissions", plist::Array{"proxy", "vpnProvider"}},
    };
  }
  addBlocked(settings, profile.blockedChromeExtensions, ids.knownIDs());
  if (!settings.empty()) policies["ExtensionSettings"] = std::move(settings);
  return policies;
}

plist::Dictionary firefoxPolicies(const LockInProfile& profile, const MarvaneExtension& ids) {
  plist::Dictionary policies{
      {"EnterprisePoliciesEnabled", true},
      {"DisableMacOSUserPolicies", true},
      {"Proxy", plist::Dictionary{{"Mode", "none"}, {"Locked", true}}},
      {"DNSOverHTTPS", plist::Dictionary{{"Enabled", false}, {"Locked", true}}},
      {"DisableEncryptedClientHello", true},
  };
  plist::Dictionary settings;
  const auto own = ids.knownIDs();
  if (profile.blockProxyExtensions) addBlocked(settings, KnownProxyExtensions::firefox(), own);
  addBlocked(settings, profile.blockedFirefoxExtensions, own);
  if (!settings.empty()) policies["ExtensionSettings"] = std::move(settings);
  if (profile.privateWindowsOff) policies["PrivateBrowsingModeAvailability"] = 1;
  return policies;
}

// A managed-preferences payload forcing `settings` into one domain.
plist::Dictionary preferencesPayload(std::string_view payloadIdentifier, std::string_view suffix,
                                     std::string title, std::string_view domain,
                                     plist::Dictionary settings) {
  plist::Dictionary forced{{"mcx_preference_settings", std::move(settings)}};
  plist::Dictionary content;
  content.emplace(std::string(domain), plist::Dictionary{{"Forced", plist::Array{forced}}});
  return {
      {"PayloadType", text(kPreferencesPayload)},
      {"PayloadIdentifier", text(payloadIdentifier)},
      {"PayloadUUID", payloadUUID(std::string(payloadIdentifier) + std::string(suffix))},
      {"PayloadVersion", 1},
      {"PayloadDisplayName", std::move(title)},
      {"PayloadContent", std::move(content)},
  };
}

}  // namespace

LockInProfile LockInProfile::current(bool privateWindowsOff) {
  return {
      .browsers = {LockedBrowser::chrome, LockedBrowser::edge, LockedBrowser::brave,
                   LockedBrowser::firefox},
      .blockedChromeExtensions = {},
      .blockedFirefoxExtensions = {},
      .blockProxyExtensions = true,
      .privateWindowsOff = privateWindowsOff,
      .version = currentVersion,
  };
}

std::string LockInProfile::fileName() const {
  return privateWindowsOff ? "Marvane browser protection.mobileconfig"
                           : "Marvane browser protection, private windows allowed.mobileconfig";
}

platform::plist::Dictionary LockInProfile::policies(LockedBrowser browser,
                                                    const MarvaneExtension& ids) const {
  if (browser == LockedBrowser::firefox) return firefoxPolicies(*this, ids);
  return chromiumPolicies(*this, browser, ids);
}

platform::plist::Dictionary LockInProfile::profile(const MarvaneExtension& ids) const {
  const std::string suffix = seedSuffix(*this);
  const std::string stem(identifier);

  plist::Array content;
  for (const auto browser : browsers) {
    content.emplace_back(
        preferencesPayload(stem + "." + std::string(platform::rawValue(browser)), suffix,
                           std::string(kDisplayName) + " in " + std::string(displayName(browser)),
                           policyDomain(browser), policies(browser, ids)));
  }
  plist::Array names;
  for (const auto browser : browsers) names.push_back(text(platform::rawValue(browser)));
  content.emplace_back(
      preferencesPayload(stem + ".marker", suffix, "Marvane's record of this profile", markerDomain,
                         {
                             {std::string(markerVersionKey), version},
                             {std::string(markerBrowsersKey), std::move(names)},
                             {std::string(markerPrivateWindowsKey), privateWindowsOff},
                         }));

  const std::string description =
      privateWindowsOff ? "Keeps private and guest windows, new browser profiles, proxies and the "
                          "browsers' own DNS turned off."
                        : "Keeps guest windows, new browser profiles, proxies and the browsers' "
                          "own DNS turned off.";
  return {
      {"PayloadType", "Configuration"},           {"PayloadVersion", 1},
      {"PayloadIdentifier", text(identifier)},    {"PayloadUUID", payloadUUID(stem + suffix)},
      {"PayloadDisplayName", text(kDisplayName)}, {"PayloadDescription", description},
      {"PayloadOrganization", "Corvella"},        {"PayloadScope", "System"},
      {"PayloadRemovalDisallowed", true},         {"PayloadContent", std::move(content)},
  };
}

platform::Bytes LockInProfile::data(const MarvaneExtension& ids) const {
  return platform::plist::write(plist::Value(profile(ids)), platform::plist::Format::xml);
}

std::string payloadUUID(std::string_view text) {
  const auto digest = platform::crypto::sha256(platform::toBytes(text));
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = digest[i];
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x50);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);

  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0x0F];
  }
  return out;
}

}  // namespace MacBrowsers
