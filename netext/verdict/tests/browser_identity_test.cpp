/*
 * Checks how signing IDs are sorted into supported browsers, other browsers and everything else,
 * and when an encrypted TLS hello counts as hiding its site. The identity tests compare a table of
 * IDs, and the built-in lists themselves, with the three predicates. The hidden name tests vary
 * one condition at a time around a hello that does hide its site, then swap the public names
 * through the settings.
 */
#include "netext/verdict/browser_identity.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "netext/rules/hidden_names.hpp"

namespace netext::verdict {
namespace {

// Other browsers are matched after lower-casing, supported ones exactly, and both only as a whole
// ID or up to a dot. An ID that extends a supported name but is listed as another browser, such as
// the beta, counts only as the other, so no row has both flags set.
TEST(BrowserIdentity, Table) {
  const struct {
    std::optional<std::string> id;
    bool other;
    bool supported;
  } cases[] = {
      {std::nullopt, false, false},
      {"com.google.Chrome", false, true},
      {"com.google.Chrome.sub", false, true},
      {"com.google.chrome", false, false},  // supported names match in their letter case only
      {"com.google.ChromeX", false, false},
      {"com.google.Chrome.beta", true, false},
      {"com.google.Chrome.canary.helper", true, false},
      {"COM.GOOGLE.CHROME.DEV", true, false},
      {"COM.OPERASOFTWARE.OPERA", true, false},  // family entry, any case
      {"com.operasoftware", false, false},       // the family's prefix without its dot
      {"com.operasoftware.", true, false},
      {"company.thebrowser.Browser", true, false},
      {"org.chromium.chromium", true, false},
      {"org.chromium.ChromiumX", false, false},
      {"com.apple.Safari", false, true},
      {"com.apple.SafariTechnologyPreview", true, false},
      {"com.apple.WebKit.Networking", false, true},
      {"org.mozilla.firefox", false, true},
      {"org.mozilla.firefoxdeveloperedition", true, false},
      {"com.brave.Browser.beta", true, false},
      {"com.microsoft.edgemac.Canary", true, false},
      {"com.microsoft.edgemac", false, true},
      {"com.example.app", false, false},
      {"", false, false},
      {"COM.\xE2\x84\xAA"
       "AGI.KAGIMACOS",
       true, false},  // the Kelvin sign lower-cases to "k"
      // Longer than the lowering buffer on the stack: lowered on the heap, judged the same.
      {"COM.OPERASOFTWARE." + std::string(300, 'X'), true, false},
      {"com.google.Chrome." + std::string(300, 'x'), false, true},
  };
  for (const auto& c : cases) {
    const std::optional<std::string_view> id = c.id;
    EXPECT_EQ(BrowserIdentity::isOther(id), c.other) << c.id.value_or("(none)");
    EXPECT_EQ(BrowserIdentity::isSupported(id), c.supported) << c.id.value_or("(none)");
    // isBrowser must stay the union of the two judgements, whichever list an ID comes from.
    EXPECT_EQ(BrowserIdentity::isBrowser(id), c.other || c.supported) << c.id.value_or("(none)");
  }
}

TEST(BrowserIdentity, Lists) {
  EXPECT_EQ(BrowserIdentity::supported.front(), "com.apple.Safari");
  EXPECT_EQ(BrowserIdentity::others.back(), "com.apple.SafariTechnologyPreview");
  // Runs every entry through the predicates, so an entry added in a form that its own matching
  // cannot find, or one that also reads as supported, fails here.
  for (const auto entry : BrowserIdentity::others) {
    EXPECT_TRUE(BrowserIdentity::isOther(entry)) << entry;
    EXPECT_FALSE(BrowserIdentity::isSupported(entry)) << entry;
  }
  for (const auto entry : BrowserIdentity::supported) {
    EXPECT_TRUE(BrowserIdentity::isSupported(entry)) << entry;
  }
}

// The bundle is null, so the adult blocker switch is the only thing that differs between the rules
// made here.
rules::FilterRules rules(bool adultBlockerOn) {
  return rules::FilterRules(nullptr, {.adultBlockerOn = adultBlockerOn});
}

// Hiding needs three things at once: the encrypted hello, a server name on the public name list
// and the adult blocker on. Each later row takes away one of them.
TEST(HiddenNames, HidesItsSite) {
  const rules::HiddenNames hidden;
  wire::ClientHello ech;
  ech.serverName = "cloudflare-ech.com";
  ech.encryptedClientHello = true;
  wire::ClientHello plain = ech;
  plain.encryptedClientHello = false;
  wire::ClientHello otherName = ech;
  otherName.serverName = "example.com";
  wire::ClientHello noName = ech;
  noName.serverName.reset();

  const struct {
    const char* what;
    wire::ClientHello hello;
    bool adult;
    bool hides;
  } cases[] = {
      {"ech to the public name", ech, true, true},
      {"adult blocker off", ech, false, false},
      {"without ech", plain, true, false},
      {"another name", otherName, true, false},
      {"no name", noName, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hidden.hidesItsSite(c.hello, rules(c.adult)), c.hides) << c.what;
  }
  EXPECT_EQ(hidden.echPublicNames().size(), 1u);
  // Checks the length of the single default name, which is that of the server name used in the
  // first hello.
  EXPECT_EQ(hidden.echPublicNames().begin()->size(), 18u);
}

// Names from the settings replace the default one. They are lower-cased and lose their final dot,
// and an entry that is not a valid host is dropped, so two settings leave one name.
TEST(HiddenNames, PublicNamesComeFromTheSettings) {
  const rules::HiddenNames hidden(
      platform::settings::HiddenNameSettings{{"ECH.Example.", "not a name"}});
  EXPECT_EQ(hidden.echPublicNames(), (rules::HostSet{"ech.example"}));
  wire::ClientHello hello;
  hello.encryptedClientHello = true;
  hello.serverName = "ech.example";
  // This call passes the adult blocker switch directly instead of the rules.
  EXPECT_TRUE(hidden.hidesItsSite(hello, true));
  hello.serverName = "cloudflare-ech.com";
  EXPECT_FALSE(hidden.hidesItsSite(hello, true));
}

}  // namespace
}  // namespace netext::verdict
