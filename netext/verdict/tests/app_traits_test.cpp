/*
 * Checks how apps are judged from their entitlements, URL schemes, bundle paths and signing IDs,
 * which browsers a user's doors shut, which hosts stay reachable, and how a user ID is read from
 * an audit token. Most tests loop over a local table that pairs an input with its expected result,
 * so a new rule usually needs only a new row. Each test builds its own values and shares no state
 * with the others, so their order does not matter.
 */
#include "netext/verdict/app_traits.hpp"

#include <gtest/gtest.h>

#include "netext/verdict/browser_doors.hpp"
#include "netext/verdict/vpn_identity.hpp"

namespace netext::verdict {
namespace {

using platform::plist::Array;
using platform::plist::Dictionary;
using platform::plist::Value;

// One scheme equal to http or https, in any letter case and at any place in the list, is enough.
// The https-x row shows that a mere prefix does not count.
TEST(AppTraits, OpensWebLinks) {
  const struct {
    std::vector<std::string> schemes;
    bool opens;
  } cases[] = {
      {{}, false},
      {{"HTTPS"}, true},
      {{"mailto", "Http"}, true},
      {{"myapp", "ftp", "https-x"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppTraits::read(std::nullopt, c.schemes).opensWebLinks, c.opens);
  }
}

// Either entitlement is enough, but its value must be an array made up of text alone: a single
// number voids the whole list, even next to a kind that would count by itself. The vpn api list
// only has to hold some text, while the extension list must name a tunnel or app proxy kind, in
// its exact letter case.
TEST(AppTraits, CarriesVPN) {
  const std::string vpnAPI = "com.apple.developer.networking.vpn.api";
  const std::string extension = "com.apple.developer.networking.networkextension";
  const struct {
    const char* what;
    std::optional<Dictionary> entitlements;
    bool carries;
  } cases[] = {
      {"no entitlements", std::nullopt, false},
      {"empty", Dictionary{}, false},
      {"vpn api empty", Dictionary{{vpnAPI, Array{}}}, false},
      {"vpn api one element", Dictionary{{vpnAPI, Array{"allow-vpn"}}}, true},
      {"vpn api not text", Dictionary{{vpnAPI, Array{Value(1)}}}, false},
      {"vpn api a string", Dictionary{{vpnAPI, "allow-vpn"}}, false},
      {"content filter only", Dictionary{{extension, Array{"content-filter-provider"}}}, false},
      {"packet tunnel", Dictionary{{extension, Array{"dns-proxy", "packet-tunnel-provider"}}},
       true},
      {"app proxy system extension",
       Dictionary{{extension, Array{"app-proxy-provider-systemextension"}}}, true},
      {"kind in another case", Dictionary{{extension, Array{"Packet-Tunnel-Provider"}}}, false},
      {"kinds mixed with a number", Dictionary{{extension, Array{"app-proxy-provider", Value(2)}}},
       false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppTraits::read(c.entitlements, {}).carriesVPN, c.carries) << c.what;
  }
}

// A malformed part costs only the level it sits in. A number among the schemes drops that one
// type, so {a, 1} and {b} give just b, but an entry of the types array that is not a map drops
// every type.
TEST(AppTraits, URLSchemes) {
  const auto type = [](Array schemes) {
    return Value(Dictionary{{"CFBundleURLSchemes", schemes}});
  };
  const struct {
    const char* what;
    std::optional<Dictionary> plist;
    std::vector<std::string> schemes;
  } cases[] = {
      {"no Info.plist", std::nullopt, {}},
      {"no URL types", Dictionary{{"CFBundleName", "App"}}, {}},
      {"two types",
       Dictionary{{"CFBundleURLTypes", Array{type({"http", "https"}), type({"app"})}}},
       {"http", "https", "app"}},
      {"a type without schemes",
       Dictionary{{"CFBundleURLTypes", Array{Value(Dictionary{}), type({"x"})}}},
       {"x"}},
      {"schemes not all text",
       Dictionary{{"CFBundleURLTypes", Array{type({"a", Value(1)}), type({"b"})}}},
       {"b"}},
      {"types not all maps", Dictionary{{"CFBundleURLTypes", Array{type({"a"}), Value("b")}}}, {}},
      {"types not an array", Dictionary{{"CFBundleURLTypes", "http"}}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(AppTraits::urlSchemes(c.plist), c.schemes) << c.what;
}

// The path is cut after its first component ending in .app, so a helper nested in Inner.app inside
// Outer.app belongs to Outer.app. The ending is matched in lower case only and must close the
// component, which rules out Tool.APP and Tool.apps.
TEST(AppTraits, OutermostApp) {
  const struct {
    std::string path;
    std::optional<std::string> app;
  } cases[] = {
      {"/Applications/Outer.app/Contents/Frameworks/Inner.app/Contents/MacOS/Inner",
       "/Applications/Outer.app"},
      {"/Applications/Tool.app", "/Applications/Tool.app"},
      {"/usr/bin/curl", std::nullopt},
      {"/Applications/Tool.APP/Contents/MacOS/Tool", std::nullopt},
      {"/Applications/Tool.apps/x", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(AppTraits::outermostApp(c.path), c.app) << c.path;
}

// IDs match in any letter case, and only at a dot. A full name matches itself or itself plus a
// dotted tail, while a family needs its dot and something after it, so the bare family name is not
// known.
TEST(VPNIdentity, Table) {
  const struct {
    std::optional<std::string> id;
    bool known;
  } cases[] = {
      {std::nullopt, false},
      {"com.nordvpn.macos", true},
      {"COM.NordVPN.MacOS.helper", true},
      {"com.nordvpnx.app", false},  // extends the family's last word without a dot
      {"com.nordvpn", false},
      {"mullvad-daemon", true},
      {"Mullvad-Daemon.helper", true},
      {"mullvad-daemonx", false},
      {"net.yanue.v2rayu", true},
      {"net.yanue.v2rayu.helper", true},
      {"net.yanue.v2rayux", false},
      {"com.cloudflare.1dot1dot1dot1.macos", true},
      {"com.example.vpn", false},
  };
  for (const auto& c : cases) {
    // The view borrows the string inside the case, which outlives both uses.
    const std::optional<std::string_view> id = c.id;
    EXPECT_EQ(VPNIdentity::isKnown(id), c.known) << c.id.value_or("(none)");
  }
}

// isShut accepts this local type, so it can depend on no member of a flow beyond these two.
// Renaming either of them breaks the test at compile time.
struct Facts {
  std::optional<std::string> signingID;
  std::optional<std::uint32_t> uid;
};

TEST(BrowserDoors, IsShut) {
  BrowserDoors doors;
  // User 501 has two doors shut. User 502 has an entry with no doors in it, which must behave like
  // having no entry at all.
  doors.shut = {{501, {"chrome", "firefox"}}, {502, {}}};
  const struct {
    const char* what;
    Facts facts;
    bool shut;
  } cases[] = {
      {"chrome helper of the user", {"com.google.Chrome.helper", 501}, true},
      {"chrome itself", {"com.google.Chrome", 501}, true},
      {"chrome beta (another browser)", {"com.google.Chrome.beta", 501}, false},
      {"chrome canary", {"com.google.Chrome.canary", 501}, false},
      {"chrome in another case", {"com.google.chrome", 501}, false},
      {"chrome prefix without a dot", {"com.google.ChromeX", 501}, false},
      {"firefox plugin container", {"org.mozilla.plugincontainer", 501}, true},
      {"brave, door open", {"com.brave.Browser", 501}, false},
      {"another user", {"com.google.Chrome", 503}, false},
      {"user with an empty set", {"com.google.Chrome", 502}, false},
      {"no user id", {"com.google.Chrome", std::nullopt}, false},
      {"no signing id", {std::nullopt, 501}, false},
  };
  // A door covers the browser's own ID and its dotted helpers in exact letter case, but not its
  // beta or canary, which count as other browsers. A missing user or signing ID leaves the door
  // open.
  for (const auto& c : cases) EXPECT_EQ(doors.isShut(c.facts), c.shut) << c.what;
}

// Emptiness looks inside the map: a user with an empty set still leaves the doors empty, so
// isEmpty is not the same as shut.empty().
TEST(BrowserDoors, EmptinessAndNames) {
  BrowserDoors doors;
  EXPECT_TRUE(doors.isEmpty());
  doors.shut[501] = {};
  EXPECT_TRUE(doors.isEmpty());
  doors.shut[502] = {"edge"};
  EXPECT_FALSE(doors.isEmpty());
  EXPECT_NE(doors, BrowserDoors{});

  for (const auto name : {"chrome", "brave", "edge", "firefox"})
    EXPECT_TRUE(BrowserDoors::isDoorName(name));
  EXPECT_FALSE(BrowserDoors::isDoorName("safari"));
  EXPECT_FALSE(BrowserDoors::isDoorName("Chrome"));
}

TEST(BrowserDoors, Reachable) {
  const BrowserDoors::Reachable reachable;
  // Pins the size of the built-in list, so adding or removing a host there means changing this
  // number too.
  EXPECT_EQ(reachable.hosts().size(), 32u);
  const struct {
    std::string host;
    bool reaches;
  } cases[] = {
      {"chromewebstore.google.com", true},
      {"CHROMEWEBSTORE.google.com.", true},
      {"a.b.addons.mozilla.org", true},
      {"evilchromewebstore.google.com", false},  // same letters, no dot before them
      {"google.com", false},
      {"example.com", false},
      {"not a host", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(reachable.reaches(c.host), c.reaches) << c.host;

  // Hosts from the settings replace the built-in list instead of adding to it, and they are
  // normalised, so Own.Example matches a lower-case subdomain.
  const BrowserDoors::Reachable own(platform::settings::BrowserDoorSettings{{"Own.Example"}});
  EXPECT_TRUE(own.reaches("x.own.example"));
  EXPECT_FALSE(own.reaches("chromewebstore.google.com"));
}

// The user ID is the second 32-bit word of the token, least significant byte first: bytes F5 01 00
// 80 at offsets 4 to 7 give 0x800001F5. The high bit is set to show that the value stays unsigned.
// A token of any length but 32 gives no ID.
TEST(AuditToken, EffectiveUserID) {
  platform::Bytes token(32, 0);
  token[4] = 0xF5;
  token[5] = 0x01;
  token[7] = 0x80;
  EXPECT_EQ(AuditToken::euid(token), 0x800001F5u);
  EXPECT_FALSE(AuditToken::euid(std::nullopt));
  EXPECT_FALSE(AuditToken::euid(platform::Bytes(31, 0)));
  EXPECT_FALSE(AuditToken::euid(platform::Bytes(33, 0)));
}

}  // namespace
}  // namespace netext::verdict
