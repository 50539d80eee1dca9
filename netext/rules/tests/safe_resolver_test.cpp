/*
 * Checks the table of filtering DNS resolvers: their raw names, the parsing of their addresses,
 * and the host names, DoH endpoints and address keys derived from the settings. The address keys
 * must have the same form as those HostMap makes from raw flow bytes, since that is how a
 * connection to a resolver is recognized.
 */
#include "netext/rules/safe_resolver.hpp"

#include <gtest/gtest.h>

#include "netext/rules/host_map.hpp"

namespace netext::rules {
namespace {

TEST(SafeResolver, RawValues) {
  EXPECT_EQ(platform::rawValue(SafeResolver::cloudflare), "cloudflare");
  EXPECT_EQ(platform::rawValue(SafeResolver::adguard), "adguard");
  EXPECT_EQ(platform::fromRawValue<SafeResolver>("adguard"), SafeResolver::adguard);
  // Raw values match by exact case.
  EXPECT_EQ(platform::fromRawValue<SafeResolver>("AdGuard"), std::nullopt);
  EXPECT_EQ(allSafeResolvers.front(), SafeResolver::cloudflare);
}

TEST(SafeResolver, AddressBytes) {
  EXPECT_EQ(SafeResolvers::addressBytes("1.1.1.3"), (std::vector<std::uint8_t>{1, 1, 1, 3}));
  EXPECT_EQ(SafeResolvers::addressBytes("2606:4700::1113")->size(), 16u);
  // An IPv4-mapped address keeps its 16 bytes and is not reduced to the 4 of 1.1.1.3. Shortened
  // IPv4 forms and bracketed IPv6 are rejected.
  EXPECT_EQ(SafeResolvers::addressBytes("::ffff:1.1.1.3")->size(), 16u);
  EXPECT_EQ(SafeResolvers::addressBytes("family.example"), std::nullopt);
  EXPECT_EQ(SafeResolvers::addressBytes("1.1.1"), std::nullopt);
  EXPECT_EQ(SafeResolvers::addressBytes("[2606:4700::1113]"), std::nullopt);
  EXPECT_EQ(SafeResolvers::addressBytes(""), std::nullopt);
}

TEST(SafeResolver, NamesAndAddressKeysComeFromTheSettings) {
  platform::settings::FilterSettings settings;
  // The entries bad and x are not addresses and yield no key, so eight configured entries give six
  // keys. The capitals in the host name must come out lowered.
  settings.cloudflare = {"Family.One.Example", {"192.0.2.1", "192.0.2.2", "2001:db8::1", "bad"}};
  settings.adguard = {"family.two.example", {"198.51.100.1", "x", "2001:db8::2", "2001:db8::3"}};
  const SafeResolvers resolvers(settings);
  EXPECT_EQ(resolvers.hosts(), (HostSet{"family.one.example", "family.two.example"}));
  EXPECT_EQ(resolvers.dohEndpoint(SafeResolver::adguard), "https://family.two.example/dns-query");
  EXPECT_EQ(resolvers.servers(SafeResolver::cloudflare)[1], "192.0.2.2");
  // The keys are those of the address map, so a flow's key finds them.
  EXPECT_EQ(resolvers.addressKeys(),
            (HostSet{"192.0.2.1", "192.0.2.2", "2001:db8:0:0:0:0:0:1", "198.51.100.1",
                     "2001:db8:0:0:0:0:0:2", "2001:db8:0:0:0:0:0:3"}));
  // The raw bytes of 2001:db8::2, which the settings give in compressed form; both must lead to
  // the same expanded key.
  const std::vector<std::uint8_t> flow{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
  EXPECT_TRUE(resolvers.addressKeys().contains(*HostMap::key(flow)));
}

TEST(SafeResolver, ShippedDefaultsParse) {
  const SafeResolvers resolvers;
  EXPECT_EQ(resolvers.hosts().size(), 2u);
  // An address that failed to parse would be dropped and a repeated one would merge in the set, so
  // either mistake in the defaults lowers this count.
  EXPECT_EQ(resolvers.addressKeys().size(), 8u);
  EXPECT_EQ(resolvers.dohEndpoint(SafeResolver::cloudflare),
            "https://" + resolvers.host(SafeResolver::cloudflare) + "/dns-query");
}

}  // namespace
}  // namespace netext::rules
