#include "netext/rules/host_map.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace netext::rules {
namespace {

using platform::Date;

const Date kStart(1'700'000'000);

TEST(HostMap, TimeToLiveIsClampedAndExpiryIsExclusive) {
  struct Case {
    std::uint32_t ttl;
    double kept;
  };
  for (const auto& c : std::vector<Case>{
           {0, 60}, {59, 60}, {61, 61}, {3600, 3600}, {86400, 3600}, {0xffffffffu, 3600}}) {
    HostMap map(10);
    map.learn("192.0.2.1", "example.com", c.ttl, kStart);
    EXPECT_EQ(map.host("192.0.2.1", kStart.adding(c.kept - 0.001)), "example.com") << c.ttl;
    EXPECT_EQ(map.host("192.0.2.1", kStart.adding(c.kept)), std::nullopt) << c.ttl;
  }
}

TEST(HostMap, ExpiredEntriesStayUntilRefreshedOrEvicted) {
  HostMap map(10);
  map.learn("192.0.2.1", "old.example", 60, kStart);
  EXPECT_EQ(map.host("192.0.2.1", kStart.adding(120)), std::nullopt);
  EXPECT_EQ(map.size(), 1u);
  map.learn("192.0.2.1", "new.example", 60, kStart.adding(120));
  EXPECT_EQ(map.host("192.0.2.1", kStart.adding(150)), "new.example");
  EXPECT_EQ(map.host("192.0.2.2", kStart), std::nullopt);
}

// Eviction follows first insertion: refreshing an address renews its lifetime, not its place.
TEST(HostMap, EvictsFirstInsertedNotLeastRecentlyRefreshed) {
  HostMap map(2);
  map.learn("A", "a.example", 600, kStart);
  map.learn("B", "b.example", 600, kStart);
  map.learn("A", "a2.example", 600, kStart);
  map.learn("C", "c.example", 600, kStart);
  EXPECT_EQ(map.host("A", kStart), std::nullopt);
  EXPECT_EQ(map.host("B", kStart), "b.example");
  EXPECT_EQ(map.host("C", kStart), "c.example");
  EXPECT_EQ(map.size(), 2u);
  // An evicted address learned again goes to the back of the line.
  map.learn("A", "a3.example", 600, kStart);
  map.learn("D", "d.example", 600, kStart);
  EXPECT_EQ(map.host("B", kStart), std::nullopt);
  EXPECT_EQ(map.host("C", kStart), std::nullopt);
  EXPECT_EQ(map.host("A", kStart), "a3.example");
  EXPECT_EQ(map.host("D", kStart), "d.example");
}

TEST(HostMap, StaysWithinCapacityAndCompactsItsOrder) {
  HostMap map(100);
  for (int i = 0; i < 20'000; ++i) {
    map.learn("10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256), "h.example", 60,
              kStart);
    ASSERT_LE(map.size(), 100u);
  }
  EXPECT_EQ(map.size(), 100u);
  // The consumed front of the line is dropped once it is both long and most of the line.
  EXPECT_LE(map.head(), HostMap::compactionThreshold + 1);
  EXPECT_LT(map.order().size(), 2 * (HostMap::compactionThreshold + 1) + 100);
  // The newest hundred are the ones kept, and each is in the line.
  for (int i = 19'900; i < 20'000; ++i) {
    const auto address = "10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256);
    EXPECT_EQ(map.host(address, kStart), "h.example") << address;
  }
}

TEST(HostMap, ZeroCapacityStillBoundsTheMap) {
  HostMap map(0);
  EXPECT_EQ(map.capacity(), 1u);
  map.learn("A", "a.example", 60, kStart);
  map.learn("B", "b.example", 60, kStart);
  map.learn("C", "c.example", 60, kStart);
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(map.host("C", kStart), "c.example");
}

TEST(HostMap, KeysOfRawAddresses) {
  using Bytes = std::vector<std::uint8_t>;
  EXPECT_EQ(HostMap::key(Bytes{192, 0, 2, 1}), "192.0.2.1");
  EXPECT_EQ(HostMap::key(Bytes{0, 0, 0, 0}), "0.0.0.0");
  Bytes loopback(16, 0);
  loopback[15] = 1;
  EXPECT_EQ(HostMap::key(loopback), "0:0:0:0:0:0:0:1");
  const Bytes v6{0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0xab, 0xcd, 0x00, 0x0f};
  EXPECT_EQ(HostMap::key(v6), "2001:db8:0:0:0:0:abcd:f");
  // 16 bytes are always written as eight groups, even for an IPv4-mapped address.
  const Bytes mapped{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 192, 0, 2, 1};
  EXPECT_EQ(HostMap::key(mapped), "0:0:0:0:0:ffff:c000:201");
  for (const std::size_t size : {0u, 3u, 5u, 15u, 17u}) {
    EXPECT_EQ(HostMap::key(Bytes(size, 1)), std::nullopt) << size;
  }
}

}  // namespace
}  // namespace netext::rules
