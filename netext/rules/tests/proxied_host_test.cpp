/*
 * Checks how a host name under a proxy suffix is turned back into the site name carried in its
 * first label. The tests go from carried(), which matches a suffix, decodes the label and
 * normalises the result, to decodeLabel() alone, and last to the suffixes a default-built object
 * takes from the settings.
 */
#include "netext/rules/proxied_host.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace netext::rules {
namespace {

TEST(ProxiedHost, RecoversTheCarriedSite) {
  // Each suffix starts with its dot, so "blocked-comtranslate.example" is no match although it
  // ends in the same letters.
  const ProxiedHost proxied({".translate.example", ".cache.example"});
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"www-blocked-com.translate.example", "www.blocked.com"},
      {"my--site-com.translate.example", "my-site.com"},
      {"blocked-com.cache.example", "blocked.com"},
      {"blocked-com-.translate.example", "blocked.com"},  // a trailing dot is normalised away
      {"translate.example", std::nullopt},                // the suffix alone
      {".translate.example", std::nullopt},               // an empty label
      {"a.blocked-com.translate.example", std::nullopt},  // two labels in front
      {"blockedcom.translate.example", std::nullopt},     // no single hyphen: no dot
      {"my--site.translate.example", std::nullopt},       // only doubled hyphens: no dot
      {"blocked--com.translate.example", std::nullopt},
      {"bad_-x.translate.example", "bad_.x"},
      {"a--.translate.example", std::nullopt},
      {"-.translate.example", std::nullopt},  // decodes to "." alone
      {"blocked-com.other.example", std::nullopt},
      {"blocked-comtranslate.example", std::nullopt},
  };
  for (const auto& [host, expected] : cases) {
    EXPECT_EQ(proxied.carried(host), expected) << host;
  }
}

TEST(ProxiedHost, DecodesLabels) {
  EXPECT_EQ(ProxiedHost::decodeLabel("a-b-c"), "a.b.c");
  EXPECT_EQ(ProxiedHost::decodeLabel("a--b"), "a-b");
  // Hyphens are paired from the left: the first two of the three give "-", and the one left over
  // gives ".".
  EXPECT_EQ(ProxiedHost::decodeLabel("a---b"), "a-.b");
  // The trailing dot stays here; carried() is where it goes.
  EXPECT_EQ(ProxiedHost::decodeLabel("a-"), "a.");
  EXPECT_EQ(ProxiedHost::decodeLabel(""), "");
}

TEST(ProxiedHost, DefaultsComeFromTheSettings) {
  const ProxiedHost proxied;
  // Asserted because the next line indexes the list.
  ASSERT_EQ(proxied.proxySuffixes().size(), 2u);
  const std::string host = "blocked-com" + proxied.proxySuffixes()[0];
  EXPECT_EQ(proxied.carried(host), "blocked.com");
}

}  // namespace
}  // namespace netext::rules
