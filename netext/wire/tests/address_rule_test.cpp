#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netext/wire/ip_address.hpp"

namespace netext::wire {
namespace {

IPAddress ip(std::string_view text) { return IPAddress::parse(text).value(); }

TEST(AddressRule, MakeClampsThePrefixAndClearsHostBits) {
  const auto rule = AddressRule::make(ip("10.1.2.3"), 8, {}, AddressReason::torRelay);
  EXPECT_EQ(rule.network, ip("10.0.0.0"));
  EXPECT_EQ(rule.prefix, 8);
  EXPECT_EQ(rule.family(), 4);
  EXPECT_EQ(rule.last(), ip("10.255.255.255"));

  EXPECT_EQ(AddressRule::make(ip("10.1.2.3"), 40, {}, AddressReason::torRelay).prefix, 32);
  EXPECT_EQ(AddressRule::make(ip("10.1.2.3"), -3, {}, AddressReason::torRelay).prefix, 0);
  EXPECT_EQ(AddressRule::make(ip("10.1.2.3"), -3, {}, AddressReason::torRelay).last(),
            ip("255.255.255.255"));
  EXPECT_EQ(AddressRule::make(ip("2001:db8::1"), 200, {}, AddressReason::torRelay).prefix, 128);

  const auto single = AddressRule::make(ip("10.1.2.3"), std::nullopt, {}, AddressReason::torRelay);
  EXPECT_EQ(single.prefix, 32);
  EXPECT_EQ(single.first(), single.last());
  EXPECT_TRUE(single.covers(ip("10.1.2.3"), 1));
  EXPECT_FALSE(single.covers(ip("10.1.2.4"), 1));

  const auto v6 = AddressRule::make(ip("2001:db8:ffff::1"), 33, {}, AddressReason::encryptedDNS);
  EXPECT_EQ(v6.family(), 6);
  EXPECT_EQ(v6.network, ip("2001:db8:8000::"));
  EXPECT_EQ(v6.last(), ip("2001:db8:ffff:ffff:ffff:ffff:ffff:ffff"));
}

struct ParseCase {
  std::string line;
  std::optional<std::string> network;  // description
  int prefix = 0;
  PortRange ports = {};
};

TEST(AddressRule, ParsesRuleLines) {
  const std::vector<ParseCase> cases = {
      {"198.51.100.7/24", "198.51.100.0", 24, {0, 65535}},
      {"198.51.100.7", "198.51.100.7", 32, {0, 65535}},
      {"2001:db8::/32 443", "2001:db8:0:0:0:0:0:0", 32, {443, 443}},
      {"[2001:db8::1]:853", "2001:db8:0:0:0:0:0:1", 128, {853, 853}},
      {"[2001:db8::]/32", "2001:db8:0:0:0:0:0:0", 32, {0, 65535}},
      {"10.0.0.0/8 1000-2000", "10.0.0.0", 8, {1000, 2000}},
      {"10.0.0.0/8 *", "10.0.0.0", 8, {0, 65535}},
      {"  10.0.0.0/8\t53   # resolvers", "10.0.0.0", 8, {53, 53}},
      {"10.0.0.0/+8 +53-+54", "10.0.0.0", 8, {53, 54}},
      {"10.0.0.0/-0", "0.0.0.0", 0, {0, 65535}},
      {"10.0.0.0/0 0-65535", "0.0.0.0", 0, {0, 65535}},
      {"::ffff:10.0.0.0/8", "10.0.0.0", 8, {0, 65535}},
      {"10.0.0.0/33", std::nullopt},
      {"10.0.0.0/", std::nullopt},
      {"10.0.0.0/x", std::nullopt},
      {"10.0.0.0/-1", std::nullopt},
      {"10.0.0.0/99999999999999999999999", std::nullopt},
      {"2001:db8::/129", std::nullopt},
      {"10.0.0.0/8 2000-1000", std::nullopt},
      {"10.0.0.0/8 1-2-3", std::nullopt},
      {"10.0.0.0/8 70000", std::nullopt},
      {"10.0.0.0/8 53-", std::nullopt},
      {"10.0.0.0/8 -53", std::nullopt},
      {"10.0.0.0/8 5x", std::nullopt},
      {"10.0.0.0/8 53 extra", std::nullopt},
      {"# only a comment", std::nullopt},
      {"", std::nullopt},
      {"[2001:db8::1]:", std::nullopt},
      {"[2001:db8::1]:x", std::nullopt},
      {"[2001:db8::1]/64:853", std::nullopt},
      {"2001:db8::1:853", "2001:db8:0:0:0:0:1:853", 128, {0, 65535}},  // no brackets: all address
      {"192.0.2.1:80", std::nullopt},
      {"example.com 80", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto rule = AddressRule::parse(c.line, AddressReason::encryptedDNS);
    ASSERT_EQ(rule.has_value(), c.network.has_value()) << '"' << c.line << '"';
    if (!rule) continue;
    EXPECT_EQ(rule->network.description(), *c.network) << c.line;
    EXPECT_EQ(rule->prefix, c.prefix) << c.line;
    EXPECT_EQ(rule->ports, c.ports) << c.line;
    EXPECT_EQ(rule->reason, AddressReason::encryptedDNS);
  }
  EXPECT_EQ(AddressRule::parse("10.0.0.0/8 *", AddressReason::torRelay),
            AddressRule::parse("10.0.0.0/8", AddressReason::torRelay));
}

// Rules over overlapping and nested ranges: each covers exactly its own range and ports.
TEST(AddressRule, OverlappingRulesCoverTheirOwnRanges) {
  const auto wide = AddressRule::parse("10.0.0.0/8 53", AddressReason::encryptedDNS).value();
  const auto narrow = AddressRule::parse("10.1.0.0/16 1-1024", AddressReason::torRelay).value();
  const auto host = AddressRule::parse("10.1.2.3 853", AddressReason::encryptedDNS).value();
  struct Case {
    std::string address;
    long port;
    bool wide, narrow, host;
  };
  const std::vector<Case> cases = {
      {"10.0.0.0", 53, true, false, false},       {"10.255.255.255", 53, true, false, false},
      {"10.1.0.0", 53, true, true, false},        {"10.1.255.255", 1024, false, true, false},
      {"10.1.2.3", 853, false, true, true},       {"10.1.2.3", 53, true, true, false},
      {"10.1.2.3", 1025, false, false, false},    {"11.0.0.0", 53, false, false, false},
      {"9.255.255.255", 53, false, false, false}, {"10.1.2.3", -1, false, false, false},
      {"10.1.2.3", 70000, false, false, false},   {"::ffff:10.1.2.3", 853, false, true, true},
      {"::a01:203", 853, false, false, false},  // the same bits, but not IPv4-mapped
  };
  for (const auto& c : cases) {
    const auto address = ip(c.address);
    EXPECT_EQ(wide.covers(address, c.port), c.wide) << c.address << " " << c.port;
    EXPECT_EQ(narrow.covers(address, c.port), c.narrow) << c.address << " " << c.port;
    EXPECT_EQ(host.covers(address, c.port), c.host) << c.address << " " << c.port;
  }
  // An IPv6 /0 spans the whole space, IPv4-mapped addresses included; an IPv4 /0 only IPv4.
  const auto all6 = AddressRule::parse("::/0", AddressReason::torRelay).value();
  const auto all4 = AddressRule::parse("0.0.0.0/0", AddressReason::torRelay).value();
  EXPECT_TRUE(all6.covers(ip("10.0.0.1"), 80));
  EXPECT_TRUE(all4.covers(ip("10.0.0.1"), 80));
  EXPECT_FALSE(all4.covers(ip("2001:db8::1"), 80));
}

}  // namespace
}  // namespace netext::wire
