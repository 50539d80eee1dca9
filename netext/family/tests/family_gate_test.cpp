/*
 * Tests which host names are exempt from family checks. A name is exempt when it equals a listed
 * suffix or ends with one at a dot boundary; the first test uses the shipped list and the second a
 * list of its own.
 */
#include "netext/family/family_gate.hpp"

#include <gtest/gtest.h>

#include <string>

#include "netext/rules/filter_config.hpp"

namespace netext::family {

namespace {

TEST(FamilyGate, ShippedSuffixes) {
  const platform::settings::FamilySettings settings;
  // The settings and the default filter configuration must carry the same number of suffixes, so
  // adding or removing one means changing both expectations.
  EXPECT_EQ(settings.neverAskSuffixes.size(), 29u);
  EXPECT_EQ(rules::FilterConfig::defaults()->familyNeverAskSuffixes.size(), 29u);
  const struct {
    const char* host;
    bool never;
  } cases[] = {
      {"apple.com", true},
      {"gs.apple.com", true},
      {"a.b.c.icloud-content.com", true},
      {"ocsp.digicert.com", true},
      {"r3.o.lencr.org", true},
      {"detectportal.firefox.com", true},
      {"connectivitycheck.gstatic.com", true},
      {"notapple.com", false},  // same letters, no dot boundary
      {"apple.com.evil.example", false},
      {"firefox.com", false},  // only the probe host is listed, not its parent
      {"gstatic.com", false},
      {"com", false},
      {"site.example", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FamilyGate::neverAsks(c.host), c.never) << c.host;
}

TEST(FamilyGate, SuffixesAreConfiguration) {
  platform::settings::FamilySettings settings;
  // The capitals and the trailing dot are deliberate: the entry must still match the plain name
  // probe.example.
  settings.neverAskSuffixes = {"Probe.Example.", "vendor.test"};
  const rules::FilterConfig config({}, settings);
  EXPECT_TRUE(FamilyGate::neverAsks("probe.example", config));
  EXPECT_TRUE(FamilyGate::neverAsks("x.y.vendor.test", config));
  // A configured list replaces the shipped one instead of adding to it.
  EXPECT_FALSE(FamilyGate::neverAsks("apple.com", config));
  // A parent of a listed name is not exempt, and neither is the empty name below.
  EXPECT_FALSE(FamilyGate::neverAsks("example", config));
  EXPECT_FALSE(FamilyGate::neverAsks("", config));
}

}  // namespace
}  // namespace netext::family
