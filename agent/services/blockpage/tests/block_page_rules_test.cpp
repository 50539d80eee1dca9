/*
 * Checks the plain rules behind the redirect, mostly at their exact limits, with no browser and no
 * server involved. Host names are first brought to one form, and the comparisons of addresses and
 * titles rest on that form. The memory and the limiter take the time as an argument, so their
 * windows are tested by passing dates instead of waiting. The last test turns a stored start time
 * into whole days and reads it back from a real file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "agent/services/blockpage/block_page_facts.hpp"
#include "agent/services/blockpage/block_page_redirect.hpp"
#include "platform/fs/atomic_writer.hpp"

namespace MarvaneBlockPage {
namespace {

using namespace BlockPageRedirect;
using platform::Date;

TEST(BlockPageRedirect, Hosts) {
  EXPECT_EQ(normalisedHost("WWW.Example.ORG."), "www.example.org");
  EXPECT_EQ(siteKey("..WWW.Example.ORG."), "example.org");
  EXPECT_EQ(siteKey("www.www.example.org"), "www.example.org");
  // Refused in turn: a single label, an empty label, an underscore, a numeric address, nothing at
  // all and dots alone.
  for (const char* refused : {"localhost", "a..b.org", "a_b.org", "192.168.0.1", "", "..."})
    EXPECT_FALSE(normalisedHost(refused)) << refused;
  // Three numeric labels do not make an address as long as the last one is a word.
  EXPECT_TRUE(normalisedHost("1.2.3.example"));
  const std::string label(63, 'a');
  // Three labels of 63 with their dots make 192, the 59 make 251 and ".o" makes 253, the longest
  // name accepted. One more letter gives 254 and is refused.
  std::string host = label + "." + label + "." + label + "." + std::string(59, 'b') + ".o";
  EXPECT_EQ(host.size(), 253u);
  EXPECT_TRUE(normalisedHost(host));
  EXPECT_FALSE(normalisedHost(host + "o"));
}

TEST(BlockPageRedirect, Addresses) {
  EXPECT_TRUE(isOnHost("https://www.example.org/page", "example.org"));
  EXPECT_TRUE(isOnHost("  http://Example.org  ", "www.example.org"));
  EXPECT_FALSE(isOnHost("ftp://example.org/", "example.org"));
  EXPECT_FALSE(isOnHost("https://example.org/", "localhost"));
  EXPECT_TRUE(isErrorPageURL("  chrome-error://chromewebdata/"));
  EXPECT_TRUE(isErrorPageURL("safari-resource:/ErrorPage.html"));
  EXPECT_FALSE(isErrorPageURL("safari-resource:/other.html"));
  EXPECT_FALSE(isErrorPageURL("chrome-error://" + std::string(200, 'x')));
}

TEST(BlockPageRedirect, TitlesNameTheHostAsAWord) {
  // A name may be followed by the end of the title, a space, a bracket or the dot of a sentence.
  // Letters before it, or a further label after it, make it another name.
  for (const char* named : {"Can't reach example.org.", "example.org is not available",
                            "www.example.org", "Oops (example.org)"})
    EXPECT_TRUE(titleNamesHost(named, "example.org")) << named;
  for (const char* other :
       {"notexample.org", "example.organic", "example.org.net", "xwww.example.org"})
    EXPECT_FALSE(titleNamesHost(other, "example.org")) << other;
  EXPECT_FALSE(titleNamesHost(std::string(4097, 'a'), "example.org"));
}

TEST(BlockPageRedirect, FilterError) {
  EXPECT_TRUE(isFilterError("NSURLErrorDomain error \u22121,100."));
  EXPECT_TRUE(isFilterError("(NSURLErrorDomain:-1100)"));
  EXPECT_FALSE(isFilterError("NSURLErrorDomain -11001"));
  EXPECT_FALSE(isFilterError("error -1100"));
}

TEST(BlockPageRedirect, MemoryAndLimiter) {
  Memory memory;
  memory.limit = 64;
  // The dates run from 0 to 64 s, so nothing is near its 600 s and the missing h0.org was pushed
  // out by the limit.
  for (int i = 0; i < 65; ++i) memory.remember("h" + std::to_string(i) + ".org", Date(i));
  auto hosts = memory.hosts(Date(64));
  EXPECT_EQ(hosts.size(), 64u);
  EXPECT_EQ(std::count(hosts.begin(), hosts.end(), "h0.org"), 0);
  Memory aging;
  aging.remember("old.org", Date(0));
  aging.remember("new.org", Date(1));
  // At 600 s the site from 0 s has just ended, while the one from 1 s has a second left. The watch
  // therefore runs to 601.
  EXPECT_EQ(aging.hosts(Date(600)), std::vector<std::string>{"new.org"});
  EXPECT_EQ(aging.watchUntil(), Date(601));
  aging.remember("not a host", Date(2));
  // A name that is no host must not lengthen the watch; had it been taken in, the end would be
  // 602.
  EXPECT_EQ(aging.watchUntil(), Date(601));

  Limiter limiter;
  limiter.perName = 4;
  limiter.perMinute = 20;
  EXPECT_TRUE(limiter.allow("a.org", Date(0)));
  EXPECT_FALSE(limiter.allow("a.org", Date(3.9)));
  EXPECT_TRUE(limiter.allow("a.org", Date(4)));
  // The two starts of a.org and these eighteen make twenty, so the minute is full until the start
  // at 0 s leaves it at 60 s. The names here are not hosts, which the limiter does not mind.
  for (int i = 0; i < 18; ++i) EXPECT_TRUE(limiter.allow("x" + std::to_string(i), Date(5)));
  EXPECT_FALSE(limiter.allow("late.org", Date(59)));
  EXPECT_TRUE(limiter.allow("late.org", Date(60)));
}

TEST(BlockPageFacts, StreakDaysAndDamagedFiles) {
  const Date now(1'800'000'000);
  const auto ms = static_cast<std::int64_t>(now.secondsSince1970() * 1000);
  const auto days = [&](std::int64_t start) { return BlockPageFacts{start}.streakDays(now); };
  // A start slightly in the future, as after a small clock change, counts as day zero. From a
  // minute ahead it is taken as wrong and gives no number.
  EXPECT_EQ(days(ms + 30'000), 0);
  EXPECT_FALSE(days(ms + 60'000));
  // Days are whole spans of 86,400,000 ms rounded down: 23 hours are 0 and exactly 24 are 1.
  EXPECT_EQ(days(ms - 23 * 3'600'000LL), 0);
  EXPECT_EQ(days(ms - 86'400'000LL), 1);
  // Subtracting such a start from the present could overflow a signed 64-bit number, which is
  // undefined in C++. Both extremes must give no value.
  EXPECT_FALSE(days(std::numeric_limits<std::int64_t>::min()));
  EXPECT_FALSE(days(std::numeric_limits<std::int64_t>::max()));
  EXPECT_FALSE(BlockPageFacts{}.streakDays(now));

  const auto folder = std::filesystem::temp_directory_path() / "rest-facts-test";
  std::filesystem::create_directories(folder);
  const auto write = [&](const std::string& text) {
    platform::fs::writeFileAtomically(folder / BlockPageFacts::fileName, platform::toBytes(text));
  };
  write(R"({"streakStartMs":1000})");
  EXPECT_EQ(BlockPageFacts::read(folder), BlockPageFacts{1000});
  // The number is valid JSON but far beyond 64 bits, so it has to be refused before any conversion
  // to an integer.
  write(R"({"streakStartMs":1e300})");
  EXPECT_FALSE(BlockPageFacts::read(folder));
  write(R"({"pad":")" + std::string(5000, 'x') + R"("})");
  EXPECT_FALSE(BlockPageFacts::read(folder));
  std::filesystem::remove_all(folder);
  // A missing folder reads as no facts, not as an exception.
  EXPECT_FALSE(BlockPageFacts::read(folder));
}

}  // namespace
}  // namespace MarvaneBlockPage
