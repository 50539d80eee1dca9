/*
 * Checks a map from address to host name that is split into parts, each with its own share of the
 * capacity. The tests go in through with(), which picks the part for a key and hands the HostMap
 * inside to a callback. Learning and lookup use the same fixed time, so no entry runs out, and one
 * that is missing was pushed out by newer ones.
 */
#include "netext/service/host_map_parts.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace netext::service {
namespace {

using rules::HostMap;

const platform::Date kNow(1'800'000'000);

// Gives a distinct address for i from 0 to 65535: 300 becomes 10.0.1.44.
std::string address(int i) {
  return "10.0." + std::to_string(i / 256) + "." + std::to_string(i % 256);
}

std::optional<std::string> hostOf(HostMapParts& parts, const std::string& key) {
  std::optional<std::string> host;
  parts.with(key, [&](HostMap& map) { host = map.host(key, kNow); });
  return host;
}

TEST(HostMapPartsTest, AnAddressIsFoundInThePartThatLearnedIt) {
  HostMapParts parts(1600);
  for (int i = 0; i < 200; ++i) {
    parts.with(address(i), [&](HostMap& map) {
      map.learn(address(i), "host" + std::to_string(i) + ".example", 300, kNow);
    });
  }
  for (int i = 0; i < 200; ++i)
    EXPECT_EQ(hostOf(parts, address(i)), "host" + std::to_string(i) + ".example");
  EXPECT_EQ(hostOf(parts, "10.9.9.9"), std::nullopt);
}

TEST(HostMapPartsTest, EachPartHoldsItsShareAndForgetsItsOldestFirst) {
  HostMapParts parts(HostMapParts::kParts * 4);
  std::size_t capacity = 0;
  parts.with(address(0), [&](HostMap& map) { capacity = map.capacity(); });
  EXPECT_EQ(capacity, 4u);
  // Far more addresses than the whole map holds: the latest ones are all still known.
  const int learned = 2000;
  for (int i = 0; i < learned; ++i) {
    parts.with(address(i), [&](HostMap& map) { map.learn(address(i), "h.example", 300, kNow); });
  }
  std::size_t known = 0;
  for (int i = 0; i < learned; ++i) known += hostOf(parts, address(i)) ? 1 : 0;
  // The 2000 addresses fill every part, so what is left is exactly the capacity, kParts times 4.
  EXPECT_EQ(known, HostMapParts::kParts * 4);
  EXPECT_TRUE(hostOf(parts, address(learned - 1)));
  EXPECT_FALSE(hostOf(parts, address(0)));

  // A capacity below one per part still keeps one address in each.
  HostMapParts tiny(1);
  tiny.with(address(0), [&](HostMap& map) { capacity = map.capacity(); });
  EXPECT_EQ(capacity, 1u);
}

TEST(HostMapPartsTest, ThreadsTeachingAtOnceLoseNothing) {
  HostMapParts parts(64'000);
  std::vector<std::thread> threads;
  // The ranges do not overlap: thread 2 teaches 2000 to 2999. The capacity is far above the 4000
  // in total, so a missing address would be one lost between threads.
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&parts, t] {
      for (int i = t * 1000; i < (t + 1) * 1000; ++i) {
        parts.with(address(i),
                   [&](HostMap& map) { map.learn(address(i), "h.example", 300, kNow); });
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int i = 0; i < 4000; ++i) EXPECT_TRUE(hostOf(parts, address(i))) << address(i);
}

}  // namespace
}  // namespace netext::service
