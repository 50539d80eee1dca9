#include "netext/wire/ip_address.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace netext::wire {
namespace {

IPAddress parsedIP(std::string_view text) {
  const auto address = IPAddress::parse(text);
  EXPECT_TRUE(address) << text;
  return address.value_or(IPAddress{});
}

TEST(IPAddress, ReadsTextForms) {
  struct Case {
    std::string text;
    std::optional<std::string> description;
  };
  const std::vector<Case> cases = {
      {"192.0.2.1", "192.0.2.1"},
      {"::ffff:192.0.2.1", "192.0.2.1"},
      {"[2001:db8::1]", "2001:db8:0:0:0:0:0:1"},
      {"2001:DB8::1", "2001:db8:0:0:0:0:0:1"},
      {"::", "0:0:0:0:0:0:0:0"},
      {"::192.0.2.1", "0:0:0:0:0:0:c000:201"},
      {"0.0.0.0", "0.0.0.0"},
      {"255.255.255.255", "255.255.255.255"},
      {"2001:db8::1%en0", std::nullopt},
      {"192.0.2.1:80", std::nullopt},
      {" 192.0.2.1", std::nullopt},
      {"192.0.2.1 ", std::nullopt},
      {"192.0.2", std::nullopt},
      {"256.0.0.1", std::nullopt},
      {"[192.0.2.1", std::nullopt},
      {"[]", std::nullopt},
      {"", std::nullopt},
      {"example.com", std::nullopt},
      {std::string(80, '1'), std::nullopt},
  };
  for (const auto& c : cases) {
    const auto address = IPAddress::parse(c.text);
    EXPECT_EQ(address ? std::optional<std::string>(address->description()) : std::nullopt,
              c.description)
        << c.text;
  }
  EXPECT_EQ(IPAddress::parse(std::string("192.0.2.1\0", 10)), std::nullopt);
}

TEST(IPAddress, IPv4IsHeldMapped) {
  const auto plain = parsedIP("192.0.2.1");
  EXPECT_EQ(plain, parsedIP("::ffff:192.0.2.1"));
  EXPECT_EQ(plain, IPAddress::v4(192, 0, 2, 1));
  EXPECT_TRUE(plain.isIPv4());
  EXPECT_FALSE(parsedIP("::192.0.2.1").isIPv4());
  EXPECT_FALSE(parsedIP("2001:db8::1").isIPv4());
}

TEST(IPAddress, FromRawBytes) {
  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(IPAddress::raw(Bytes{192, 0, 2, 1}), parsedIP("192.0.2.1"));
  const auto mapped = parsedIP("::ffff:192.0.2.1");
  EXPECT_EQ(IPAddress::raw(Bytes(mapped.bytes.begin(), mapped.bytes.end())), parsedIP("192.0.2.1"));
  const auto compat = parsedIP("::192.0.2.1");
  const auto raw = IPAddress::raw(Bytes(compat.bytes.begin(), compat.bytes.end()));
  ASSERT_TRUE(raw);
  EXPECT_FALSE(raw->isIPv4());
  for (const std::size_t size : {0u, 3u, 5u, 15u, 17u}) {
    EXPECT_EQ(IPAddress::raw(Bytes(size, 0)), std::nullopt) << size;
  }
}

TEST(IPAddress, PublicAddresses) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"100.63.255.255", true},
      {"100.128.0.1", true},
      {"100.64.0.1", false},
      {"100.127.255.255", false},
      {"172.15.0.1", true},
      {"172.32.0.1", true},
      {"172.16.0.1", false},
      {"172.31.255.255", false},
      {"169.254.1.1", false},
      {"169.253.1.1", true},
      {"192.168.1.1", false},
      {"192.169.1.1", true},
      {"223.255.255.255", true},
      {"224.0.0.1", false},
      {"255.255.255.255", false},
      {"0.1.2.3", false},
      {"10.1.2.3", false},
      {"127.0.0.1", false},
      {"8.8.8.8", true},
      {"fe80::1", false},
      {"febf::1", false},
      {"fec0::1", true},
      {"fc00::1", false},
      {"fd12::1", false},
      {"ff02::1", false},
      {"::", false},
      {"::1", false},
      {"::2", true},
      {"2001:db8::1", true},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parsedIP(text).isPublic(), expected) << text;
}

TEST(IPAddress, OrderPutsIPv4BetweenUnspecifiedAndTheNextIPv6Block) {
  std::vector<IPAddress> sorted = {parsedIP("::1:0:0:0"), parsedIP("192.0.2.1"),
                                   parsedIP("10.0.0.2"), parsedIP("::"), parsedIP("10.0.0.1")};
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted,
            (std::vector<IPAddress>{parsedIP("::"), parsedIP("10.0.0.1"), parsedIP("10.0.0.2"),
                                    parsedIP("192.0.2.1"), parsedIP("::1:0:0:0")}));
  EXPECT_EQ(IPAddressHash{}(parsedIP("10.0.0.1")), IPAddressHash{}(parsedIP("::ffff:10.0.0.1")));
}

TEST(AddressReason, RawValues) {
  EXPECT_EQ(addressReasonFromRaw(1), AddressReason::torRelay);
  EXPECT_EQ(addressReasonFromRaw(2), AddressReason::encryptedDNS);
  EXPECT_EQ(addressReasonFromRaw(0), std::nullopt);
  EXPECT_EQ(addressReasonFromRaw(3), std::nullopt);
  EXPECT_EQ(rawValue(AddressReason::encryptedDNS), 2);
}

}  // namespace
}  // namespace netext::wire
