#include "lib/browsers/lock_in_profile.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "lib/browsers/lock_in_proxy_extensions.hpp"

namespace MacBrowsers {
namespace {

namespace plist = platform::plist;

const plist::Dictionary& dict(const plist::Value& value) {
  EXPECT_NE(value.dictionary(), nullptr);
  static const plist::Dictionary empty;
  return value.dictionary() ? *value.dictionary() : empty;
}

const plist::Array& content(const plist::Dictionary& profile) {
  return *profile.at("PayloadContent").array();
}

// The settings a payload forces into its one domain.
const plist::Dictionary& forcedSettings(const plist::Value& payload, std::string_view domain) {
  const auto& forced = *dict(payload).at("PayloadContent").at({domain, "Forced"})->array();
  EXPECT_EQ(forced.size(), 1u);
  EXPECT_EQ(dict(forced.front()).size(), 1u);
  return dict(*forced.front().find("mcx_preference_settings"));
}

std::set<std::string> keys(const plist::Dictionary& dictionary) {
  std::set<std::string> out;
  for (const auto& [key, value] : dictionary) out.insert(key);
  return out;
}

TEST(LockInProfileUUID, DerivedFromTheDigestAsANameBasedUUID) {
  EXPECT_EQ(payloadUUID("abc"), "BA7816BF-8F01-5FEA-8141-40DE5DAE2223");
  EXPECT_EQ(payloadUUID("in.corvella.marvane.lockin.3"),
            payloadUUID("in.corvella.marvane.lockin.3"));
  for (const std::string seed : {"", "in.corvella.marvane.lockin.3", "x.private-allowed"}) {
    const auto uuid = payloadUUID(seed);
    ASSERT_EQ(uuid.size(), 36u) << seed;
    EXPECT_EQ(uuid[14], '5') << seed;
    EXPECT_NE(std::string("89AB").find(uuid[19]), std::string::npos) << seed;
  }
}

TEST(LockInProfile, CurrentHasFourBrowserPayloadsThenTheMarker) {
  const auto profile = LockInProfile::current().profile();
  EXPECT_EQ(profile.size(), 10u);
  EXPECT_EQ(profile.at("PayloadType"), plist::Value("Configuration"));
  EXPECT_EQ(profile.at("PayloadVersion"), plist::Value(1));
  EXPECT_EQ(profile.at("PayloadIdentifier"), plist::Value("in.corvella.marvane.lockin"));
  EXPECT_EQ(profile.at("PayloadUUID"), plist::Value(payloadUUID("in.corvella.marvane.lockin.3")));
  EXPECT_EQ(profile.at("PayloadDisplayName"), plist::Value("Marvane browser protection"));
  EXPECT_EQ(profile.at("PayloadDescription"),
            plist::Value("Keeps private and guest windows, new browser profiles, proxies and the "
                         "browsers' own DNS turned off."));
  EXPECT_EQ(profile.at("PayloadOrganization"), plist::Value("Corvella"));
  EXPECT_EQ(profile.at("PayloadScope"), plist::Value("System"));
  EXPECT_EQ(profile.at("PayloadRemovalDisallowed"), plist::Value(true));

  const auto& payloads = content(profile);
  ASSERT_EQ(payloads.size(), 5u);
  const std::vector<std::tuple<std::string, std::string, std::string>> browsers{
      {"chrome", "Chrome", "com.google.Chrome"},
      {"edge", "Edge", "com.microsoft.Edge"},
      {"brave", "Brave", "com.brave.Browser"},
      {"firefox", "Firefox", "org.mozilla.firefox"},
  };
  for (std::size_t i = 0; i < browsers.size(); ++i) {
    const auto& [raw, name, domain] = browsers[i];
    const auto& payload = dict(payloads[i]);
    const std::string id = "in.corvella.marvane.lockin." + raw;
    EXPECT_EQ(payload.size(), 6u) << raw;
    EXPECT_EQ(payload.at("PayloadType"), plist::Value("com.apple.ManagedClient.preferences"));
    EXPECT_EQ(payload.at("PayloadIdentifier"), plist::Value(id));
    EXPECT_EQ(payload.at("PayloadUUID"), plist::Value(payloadUUID(id + ".3")));
    EXPECT_EQ(payload.at("PayloadVersion"), plist::Value(1));
    EXPECT_EQ(payload.at("PayloadDisplayName"),
              plist::Value("Marvane browser protection in " + name));
    EXPECT_EQ(keys(dict(payload.at("PayloadContent"))), std::set<std::string>{domain});
    EXPECT_EQ(forcedSettings(payloads[i], domain),
              LockInProfile::current().policies(*lockedBrowser(raw)));
  }

  const auto& marker = dict(payloads[4]);
  EXPECT_EQ(marker.size(), 6u);
  EXPECT_EQ(marker.at("PayloadType"), plist::Value("com.apple.ManagedClient.preferences"));
  EXPECT_EQ(marker.at("PayloadIdentifier"), plist::Value("in.corvella.marvane.lockin.marker"));
  EXPECT_EQ(marker.at("PayloadUUID"),
            plist::Value(payloadUUID("in.corvella.marvane.lockin.marker.3")));
  EXPECT_EQ(marker.at("PayloadVersion"), plist::Value(1));
  EXPECT_EQ(marker.at("PayloadDisplayName"), plist::Value("Marvane's record of this profile"));
  EXPECT_EQ(forcedSettings(payloads[4], "in.corvella.marvane.mac.lockin"),
            (plist::Dictionary{
                {"ProfileVersion", 3},
                {"Browsers", plist::Array{"chrome", "edge", "brave", "firefox"}},
                {"PrivateWindowsOff", true},
            }));
}

TEST(LockInProfile, PrivateWindowsAllowedVariant) {
  const auto allowed = LockInProfile::current(false);
  EXPECT_EQ(LockInProfile::current().fileName(), "Marvane browser protection.mobileconfig");
  EXPECT_EQ(allowed.fileName(), "Marvane browser protection, private windows allowed.mobileconfig");

  const auto profile = allowed.profile();
  EXPECT_EQ(profile.at("PayloadDescription"),
            plist::Value("Keeps guest windows, new browser profiles, proxies and the browsers' "
                         "own DNS turned off."));
  EXPECT_EQ(profile.at("PayloadUUID"),
            plist::Value(payloadUUID("in.corvella.marvane.lockin.3.private-allowed")));
  const auto& payloads = content(profile);
  EXPECT_EQ(dict(payloads[3]).at("PayloadUUID"),
            plist::Value(payloadUUID("in.corvella.marvane.lockin.firefox.3.private-allowed")));
  EXPECT_EQ(dict(payloads[4]).at("PayloadUUID"),
            plist::Value(payloadUUID("in.corvella.marvane.lockin.marker.3.private-allowed")));
  EXPECT_EQ(forcedSettings(payloads[4], LockInProfile::markerDomain).at("PrivateWindowsOff"),
            plist::Value(false));

  for (const auto browser : platform::allCases<LockedBrowser>()) {
    const auto policies = allowed.policies(browser);
    for (const auto* key : {"IncognitoModeAvailability", "InPrivateModeAvailability",
                            "PrivateBrowsingModeAvailability"}) {
      EXPECT_FALSE(policies.contains(key)) << platform::rawValue(browser) << " " << key;
    }
    // Everything else stays: exactly the private-window key is gone.
    EXPECT_EQ(policies.size() + 1, LockInProfile::current().policies(browser).size());
  }
  EXPECT_EQ(allowed.policies(LockedBrowser::edge).at("BrowserGuestModeEnabled"),
            plist::Value(false));
}

TEST(LockInProfile, UUIDsDifferWithinAProfileAndFollowTheVersion) {
  const auto uuids = [](const LockInProfile& profile) {
    const auto built = profile.profile();
    std::vector<std::string> out{*built.at("PayloadUUID").string()};
    for (const auto& payload : content(built))
      out.push_back(*dict(payload).at("PayloadUUID").string());
    return out;
  };
  const auto three = uuids(LockInProfile::current());
  EXPECT_EQ(std::set<std::string>(three.begin(), three.end()).size(), three.size());
  EXPECT_EQ(uuids(LockInProfile::current()), three);

  auto four = LockInProfile::current();
  four.version = 4;
  const auto changed = uuids(four);
  for (std::size_t i = 0; i < three.size(); ++i) EXPECT_NE(changed[i], three[i]) << i;
}

TEST(LockInProfile, ChromiumPolicies) {
  const auto profile = LockInProfile::current();
  const plist::Dictionary chrome{
      {"BrowserGuestModeEnabled", false},
      {"ProxySettings", plist::Dictionary{{"ProxyMode", "direct"}}},
      {"DnsOverHttpsMode", "off"},
      {"BuiltInDnsClientEnabled", false},
      {"AdditionalDnsQueryTypesEnabled", false},
      {"EncryptedClientHelloEnabled", false},
      {"ExtensionDeveloperModeSettings", 1},
      {"DeveloperToolsAvailability", 0},
      {"IncognitoModeAvailability", 1},
      {"BrowserAddPersonEnabled", false},
      {"ExtensionSettings",
       plist::Dictionary{
           {"*", plist::Dictionary{{"blocked_permissions", plist::Array{"proxy", "vpnProvider"}}}},
       }},
  };
  EXPECT_EQ(profile.policies(LockedBrowser::chrome), chrome);

  auto brave = chrome;
  brave["TorDisabled"] = true;
  EXPECT_EQ(profile.policies(LockedBrowser::brave), brave);

  auto edge = chrome;
  edge.erase("IncognitoModeAvailability");
  edge.erase("BrowserAddPersonEnabled");
  edge["InPrivateModeAvailability"] = 1;
  edge["BrowserAddProfileEnabled"] = false;
  EXPECT_EQ(profile.policies(LockedBrowser::edge), edge);
}

TEST(LockInProfile, FirefoxPolicies) {
  const auto policies = LockInProfile::current().policies(LockedBrowser::firefox);
  EXPECT_EQ(keys(policies),
            (std::set<std::string>{"EnterprisePoliciesEnabled", "DisableMacOSUserPolicies", "Proxy",
                                   "DNSOverHTTPS", "DisableEncryptedClientHello",
                                   "ExtensionSettings", "PrivateBrowsingModeAvailability"}));
  EXPECT_EQ(policies.at("EnterprisePoliciesEnabled"), plist::Value(true));
  EXPECT_EQ(policies.at("DisableMacOSUserPolicies"), plist::Value(true));
  EXPECT_EQ(policies.at("Proxy"),
            plist::Value(plist::Dictionary{{"Mode", "none"}, {"Locked", true}}));
  EXPECT_EQ(policies.at("DNSOverHTTPS"),
            plist::Value(plist::Dictionary{{"Enabled", false}, {"Locked", true}}));
  EXPECT_EQ(policies.at("DisableEncryptedClientHello"), plist::Value(true));
  EXPECT_EQ(policies.at("PrivateBrowsingModeAvailability"), plist::Value(1));

  // One blocked entry per known proxy add-on, and no wildcard.
  const auto& known = KnownProxyExtensions::firefox();
  EXPECT_EQ(std::set<std::string>(known.begin(), known.end()).size(), known.size());
  const auto& settings = *policies.at("ExtensionSettings").dictionary();
  EXPECT_EQ(settings.size(), known.size());
  EXPECT_FALSE(settings.contains("*"));
  for (const auto& id : known) {
    EXPECT_EQ(settings.at(id), plist::Value(plist::Dictionary{{"installation_mode", "blocked"}}))
        << id;
  }
}

// The forms of Firefox add-on identifiers: e-mail-like, a GUID in braces,
// or a name after an at sign.
bool isAddOnIdentifier(std::string_view id) {
  const auto nameChars = [](std::string_view part) {
    return !part.empty() && std::ranges::all_of(part, [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' ||
             c == '+';
    });
  };
  if (id.size() == 38 && id.front() == '{' && id.back() == '}') {
    for (std::size_t i = 1; i < 37; ++i) {
      const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
      if (dash ? id[i] != '-' : !std::isxdigit(static_cast<unsigned char>(id[i]))) return false;
    }
    return true;
  }
  const auto at = id.find('@');
  if (at == std::string_view::npos || id.find('@', at + 1) != std::string_view::npos) return false;
  return (at == 0 || nameChars(id.substr(0, at))) && nameChars(id.substr(at + 1));
}

TEST(LockInProfile, KnownProxyAddOnsAreFirefoxIdentifiers) {
  EXPECT_TRUE(isAddOnIdentifier("{12345678-abcd-ABCD-0123-456789abcdef}"));
  EXPECT_FALSE(isAddOnIdentifier("{12345678-abcd-ABCD-0123-456789abcdeg}"));
  EXPECT_FALSE(isAddOnIdentifier("no-at-sign"));

  const auto own = MarvaneExtension{}.knownIDs();
  ASSERT_FALSE(KnownProxyExtensions::firefox().empty());
  for (const auto& id : KnownProxyExtensions::firefox()) {
    EXPECT_TRUE(isAddOnIdentifier(id)) << id;
    EXPECT_FALSE(own.contains(id)) << id;
  }
}

TEST(LockInProfile, BlockListsNeverNameTheProductsOwnExtensionsNorTheWildcard) {
  const MarvaneExtension ids;
  auto profile = LockInProfile::current();
  profile.blockProxyExtensions = false;
  profile.blockedChromeExtensions = {ids.chromeID, "*", "otherextensionaaaaaaaaaaaaaaaaaa",
                                     ids.developmentID, "otherextensionaaaaaaaaaaaaaaaaaa"};
  profile.blockedFirefoxExtensions = {ids.firefoxID, "*", "proxy@example.org"};

  const plist::Value blocked(plist::Dictionary{{"installation_mode", "blocked"}});
  for (const auto browser : {LockedBrowser::chrome, LockedBrowser::edge, LockedBrowser::brave}) {
    EXPECT_EQ(profile.policies(browser).at("ExtensionSettings"),
              plist::Value(plist::Dictionary{{"otherextensionaaaaaaaaaaaaaaaaaa", blocked}}));
  }
  EXPECT_EQ(profile.policies(LockedBrowser::firefox).at("ExtensionSettings"),
            plist::Value(plist::Dictionary{{"proxy@example.org", blocked}}));

  // Nothing left to block: no extension settings at all.
  profile.blockedChromeExtensions.clear();
  profile.blockedFirefoxExtensions.clear();
  for (const auto browser : platform::allCases<LockedBrowser>()) {
    EXPECT_FALSE(profile.policies(browser).contains("ExtensionSettings"))
        << platform::rawValue(browser);
  }
}

TEST(LockInProfile, NoBrowsersLeavesTheMarkerAlone) {
  auto profile = LockInProfile::current();
  profile.browsers.clear();
  const auto built = profile.profile();
  ASSERT_EQ(content(built).size(), 1u);
  EXPECT_EQ(forcedSettings(content(built).front(), LockInProfile::markerDomain).at("Browsers"),
            plist::Value(plist::Array{}));
}

TEST(LockInProfile, DataIsTheProfileAsAnXMLPropertyList) {
  const auto profile = LockInProfile::current();
  const auto bytes = profile.data();
  const std::string text = platform::toString(bytes);
  EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text.substr(0, 60);
  EXPECT_NE(text.find("<plist version=\"1.0\">"), std::string::npos);
  EXPECT_NE(text.find("<key>PayloadRemovalDisallowed</key>"), std::string::npos);
  EXPECT_EQ(plist::parse(bytes), plist::Value(profile.profile()));

  auto bad = profile;
  bad.blockedChromeExtensions = {std::string("bad\xff")};
  EXPECT_THROW(bad.data(), plist::PlistError);
}

}  // namespace
}  // namespace MacBrowsers
