/*
 * Pins down the fixed facts about the family routes: their raw numbers, names and endpoints, which
 * requests carry the family id, and which answer data counts as a block. The tests hand plain
 * values to free functions and compare the results, so they share no state and can run in any
 * order. Expectations come from a FamilySettings value, either the defaults or one filled in by
 * the test, which shows that endpoints and block signals follow the settings. The last test covers
 * the set type that keeps track of routes.
 */
#include "netext/family/family_resolver.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netext/family/family_check.hpp"
#include "netext/rules/filter_config.hpp"
#include "netext/rules/host_set.hpp"
#include "netext/wire/tests/dns_wire.hpp"

namespace netext::family {
namespace {

using platform::Bytes;
using platform::settings::FamilySettings;
using Resolver = FamilyResolver;

TEST(FamilyResolver, CasesRawValuesAndNames) {
  // Asserted, not expected: the loop below indexes positions 0 to 4, so a shorter list must end
  // the test here.
  ASSERT_EQ(allFamilyResolvers.size(), 5u);
  for (int raw = 0; raw < 5; ++raw) {
    // A route's position in the list is also its raw value, so reordering the list or renumbering
    // a case breaks this.
    EXPECT_EQ(rawValue(allFamilyResolvers[static_cast<std::size_t>(raw)]), raw);
    EXPECT_EQ(familyResolverFromRawValue(raw), allFamilyResolvers[static_cast<std::size_t>(raw)]);
  }
  // The first number past the end and the first below zero both give nothing, not the nearest
  // route.
  EXPECT_EQ(familyResolverFromRawValue(5), std::nullopt);
  EXPECT_EQ(familyResolverFromRawValue(-1), std::nullopt);
  EXPECT_EQ(name(Resolver::cloudflareByName), "cloudflareByName");
  EXPECT_EQ(name(Resolver::openDNSFamilyShield), "openDNSFamilyShield");
  EXPECT_EQ(name(Resolver::marvaneServer), "marvaneServer");
  for (const auto resolver : allFamilyResolvers) {
    // Exactly one route is the last resort; a second one would fail here.
    EXPECT_EQ(isLastResort(resolver), resolver == Resolver::marvaneServer);
  }
}

TEST(FamilyResolver, EndpointsComeFromTheSettings) {
  FamilySettings settings;
  // Five different URLs, so two routes swapped in the lookup cannot go unnoticed.
  settings.cloudflareByName = "https://one.example/dns-query";
  settings.cloudflareByAddress = "https://192.0.2.1/dns-query";
  settings.openDNSFamilyShield = "https://two.example/dns-query";
  settings.adGuardFamily = "https://three.example/dns-query";
  settings.marvaneServer = "https://api.example/api/v1/family/classify";
  EXPECT_EQ(endpoint(Resolver::cloudflareByName, settings), "https://one.example/dns-query");
  EXPECT_EQ(endpoint(Resolver::cloudflareByAddress, settings), "https://192.0.2.1/dns-query");
  EXPECT_EQ(endpoint(Resolver::openDNSFamilyShield, settings), "https://two.example/dns-query");
  EXPECT_EQ(endpoint(Resolver::adGuardFamily, settings), "https://three.example/dns-query");
  EXPECT_EQ(endpoint(Resolver::marvaneServer, settings),
            "https://api.example/api/v1/family/classify");
}

TEST(FamilyResolver, ShippedEndpointsHaveTheirPathsAndHosts) {
  const FamilySettings settings;
  for (const auto resolver : allFamilyResolvers) {
    const std::string& url = endpoint(resolver, settings);
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a prefix test.
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    const std::string path = isLastResort(resolver) ? "/api/v1/family/classify" : "/dns-query";
    EXPECT_TRUE(url.ends_with(path)) << url;
  }
  // The five hosts: lookups of them and flows to them never wait behind a family check.
  const rules::FilterConfig config;
  // Compared as a whole set: a missing host fails, and so does an extra one. The route asked by
  // address is listed by its address literal.
  EXPECT_EQ(config.familyResolverHosts,
            (rules::HostSet{"family.cloudflare-dns.com", "1.1.1.3", "doh.familyshield.opendns.com",
                            "family.adguard-dns.com", "api.marvane.corvella.in"}));
}

TEST(FamilyResolver, ResolverHostsAreNormalised) {
  FamilySettings settings;
  // Capitals and the root dot at the end are both dropped, so "Family.One.Example." is found as
  // "family.one.example". A lookup for the plain name would otherwise miss the host.
  settings.cloudflareByName = "https://Family.One.Example./dns-query";
  const rules::FilterConfig config({}, settings);
  EXPECT_TRUE(config.familyResolverHosts.contains("family.one.example"));
}

TEST(FamilyResolver, FamilyIDHeaderOnlyForAValidIDOnTheClassifyEndpoint) {
  // 21 characters, with '-' and '_' among them: valid, so an empty result further down is due to
  // the route and not to the id.
  const std::string id = "abcdefghij-KLMNOP_123";
  EXPECT_EQ(headers(Resolver::marvaneServer, id),
            (platform::http::Headers{{"X-Marvane-Family-Id", id}}));
  EXPECT_TRUE(headers(Resolver::marvaneServer, std::nullopt).empty());
  // Five characters is too short for an id; the request then carries no header at all, just as
  // with no id.
  EXPECT_TRUE(headers(Resolver::marvaneServer, "short").empty());
  // A line break could add header fields of its own: such an id is never sent.
  EXPECT_TRUE(headers(Resolver::marvaneServer, "abcdefghijklmnop\r\nX-Evil: 1").empty());
  // The DoH resolvers get no id even when it is valid, so it goes to the classify endpoint alone.
  for (const auto resolver : {Resolver::cloudflareByName, Resolver::cloudflareByAddress,
                              Resolver::openDNSFamilyShield, Resolver::adGuardFamily}) {
    EXPECT_TRUE(headers(resolver, id).empty()) << name(resolver);
  }
}

// One answer's address bytes from one route, and whether they mean that the name is blocked.
struct BlockCase {
  Resolver resolver;
  Bytes data;
  bool blocked;
};

TEST(FamilyResolver, MeansBlocked) {
  const FamilySettings settings;  // block prefix 146.112.61, AdGuard 94.140.14.35
  const Bytes zero16(16, 0);
  // Fifteen zero bytes and a final 1, which is ::1. It differs from the zero address in the last
  // byte alone, so a comparison that stops early would fail.
  Bytes mappedZero(16, 0);
  mappedZero[15] = 1;
  // The signal differs by route. For cloudflareByName it is an all-zero address or no data.
  // OpenDNS needs exactly four bytes, the prefix and a last byte from 104 to 110, so 103 and 111
  // sit just outside. AdGuard needs its one address in full. The classify endpoint signals with
  // zeros, but there empty data does not mean blocked.
  const std::vector<BlockCase> cases = {
      {Resolver::cloudflareByName, {0, 0, 0, 0}, true},
      {Resolver::cloudflareByName, zero16, true},
      {Resolver::cloudflareByName, {}, true},
      {Resolver::cloudflareByName, {0, 0, 0, 1}, false},
      {Resolver::cloudflareByAddress, zero16, true},
      {Resolver::cloudflareByAddress, mappedZero, false},
      {Resolver::openDNSFamilyShield, {146, 112, 61, 104}, true},
      {Resolver::openDNSFamilyShield, {146, 112, 61, 110}, true},
      {Resolver::openDNSFamilyShield, {146, 112, 61, 103}, false},
      {Resolver::openDNSFamilyShield, {146, 112, 61, 111}, false},
      {Resolver::openDNSFamilyShield, {146, 112, 62, 106}, false},
      {Resolver::openDNSFamilyShield, {146, 112, 61, 106, 0}, false},
      {Resolver::openDNSFamilyShield, {0, 0, 0, 0}, false},
      {Resolver::adGuardFamily, {94, 140, 14, 35}, true},
      {Resolver::adGuardFamily, {94, 140, 14, 36}, false},
      {Resolver::adGuardFamily, {95, 140, 14, 35}, false},
      {Resolver::adGuardFamily, {94, 140, 14}, false},
      {Resolver::adGuardFamily, {}, false},
      {Resolver::adGuardFamily, {0, 0, 0, 0}, false},
      {Resolver::marvaneServer, {0, 0, 0, 0}, true},
      {Resolver::marvaneServer, zero16, true},
      {Resolver::marvaneServer, {}, false},
      {Resolver::marvaneServer, {0, 0, 0, 2}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(meansBlocked(c.resolver, c.data, settings), c.blocked)
        << name(c.resolver) << " with " << c.data.size() << " bytes";
  }
}

TEST(FamilyResolver, BlockSignalsAreConfigurable) {
  FamilySettings settings;
  // The configured values replace the defaults instead of adding to them. The last byte 107 is
  // inside the accepted range in both OpenDNS checks, so the prefix alone decides.
  settings.openDNSBlockPrefix = {192, 0, 2};
  settings.adGuardBlockAddress = {198, 51, 100, 7};
  EXPECT_TRUE(meansBlocked(Resolver::openDNSFamilyShield, Bytes{192, 0, 2, 107}, settings));
  EXPECT_FALSE(meansBlocked(Resolver::openDNSFamilyShield, Bytes{146, 112, 61, 107}, settings));
  EXPECT_TRUE(meansBlocked(Resolver::adGuardFamily, Bytes{198, 51, 100, 7}, settings));
  EXPECT_FALSE(meansBlocked(Resolver::adGuardFamily, Bytes{94, 140, 14, 35}, settings));
}

TEST(FamilyResolverSet, HoldsEachRouteOnce) {
  FamilyResolverSet set;
  EXPECT_TRUE(set.empty());
  set.insert(Resolver::adGuardFamily);
  set.insert(Resolver::adGuardFamily);
  set.insert(Resolver::marvaneServer);
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(set.contains(Resolver::marvaneServer));
  EXPECT_FALSE(set.contains(Resolver::cloudflareByName));
  // Equality ignores the order of insertion: this set was filled with adGuardFamily first.
  EXPECT_EQ(set, (FamilyResolverSet{Resolver::marvaneServer, Resolver::adGuardFamily}));
}

}  // namespace
}  // namespace netext::family
