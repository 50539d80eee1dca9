// The redirect rules: usable hosts, same sites, error pages and texts, the limiter and the
// memory of blocked sites.

#include "agent/services/blockpage/block_page_redirect.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MarvaneBlockPage::BlockPageRedirect {
namespace {

platform::Date at(double seconds) { return platform::Date(1'000'000 + seconds); }

TEST(BlockPageRedirect, SameSite) {
  struct Case {
    std::string address, name;
    bool same;
  };
  const std::vector<Case> cases{
      {"https://www.example.com/a?b", "example.com", true},
      {"HTTP://Example.com:8080/", "www.example.com.", true},
      {"  https://user@example.com/\n", "example.com", true},
      {"https://example.com.evil.io/", "example.com", false},
      {"https://notexample.com/", "example.com", false},
      {"ftp://example.com/", "example.com", false},
      {"chrome-error://chromewebdata/", "example.com", false},
      {"https://example.com/", "1.2.3.4", false},
      {"https://example.com/" + std::string(4090, 'a'), "example.com", false},
  };
  for (const auto& c : cases) EXPECT_EQ(sameSite(c.address, c.name), c.same) << c.address;
}

TEST(BlockPageRedirect, ErrorPagesAndTexts) {
  EXPECT_TRUE(isErrorAddress(" chrome-error://chromewebdata/ "));
  EXPECT_TRUE(isErrorAddress("safari-resource:/ErrorPage.html"));
  EXPECT_FALSE(isErrorAddress("safari-resource:/other.html"));
  EXPECT_FALSE(isErrorAddress("https://example.com/"));
  EXPECT_TRUE(isFilterErrorText(
      "The operation couldn\u2019t be completed. (NSURLErrorDomain error \u22121,100.)"));
  EXPECT_TRUE(isFilterErrorText("nsurlerrordomain -1100"));
  EXPECT_FALSE(isFilterErrorText("NSURLErrorDomain error -11001"));
  EXPECT_FALSE(isFilterErrorText("error -1100"));
}

TEST(BlockPageRedirect, MentionsWholeNamesOnly) {
  EXPECT_TRUE(mentions("Safari can't open example.com.", "example.com"));
  EXPECT_TRUE(mentions("www.example.com refused", "example.com"));
  EXPECT_TRUE(mentions("(example.com)", "www.example.com"));
  EXPECT_FALSE(mentions("notexample.com", "example.com"));
  EXPECT_FALSE(mentions("example.com.au", "example.com"));
  EXPECT_FALSE(mentions("example.com-x", "example.com"));
  EXPECT_FALSE(mentions(std::string(4097, 'a'), "example.com"));
}

TEST(BlockPageRedirect, RedirectedReasons) {
  for (const std::string r :
       {"adultList", "familyResolver", "adultKeyword", "yourSite", "shortVideo", "siteSchedule"}) {
    EXPECT_TRUE(redirectedReason(r)) << r;
  }
  for (const std::string r : {"hiddenName", "tor", "needsMarvane", ""})
    EXPECT_FALSE(redirectedReason(r)) << r;
}

TEST(BlockPageRedirect, TheLimiter) {
  Limiter limiter;
  EXPECT_TRUE(limiter.allow("a.com", at(0)));
  EXPECT_FALSE(limiter.allow("a.com", at(3)));
  EXPECT_TRUE(limiter.allow("a.com", at(4)));
  Limiter many;
  int allowed = 0;
  for (int i = 0; i < 21; ++i)
    allowed += many.allow("s" + std::to_string(i) + ".com", at(i)) ? 1 : 0;
  EXPECT_EQ(allowed, 20);
  EXPECT_TRUE(many.allow("late.com", at(60)));
}

TEST(BlockPageRedirect, TheMemory) {
  Memory memory;
  memory.remember("WWW.Example.COM.", at(0));
  memory.remember("1.2.3.4", at(0));
  EXPECT_EQ(memory.recentNames(at(1)), std::vector<std::string>{"example.com"});
  EXPECT_EQ(memory.watchUntil(), at(600));
  EXPECT_TRUE(memory.recentNames(at(600)).empty());
  for (int i = 0; i < 65; ++i) memory.remember("s" + std::to_string(i) + ".com", at(700 + i));
  const auto names = memory.recentNames(at(800));
  EXPECT_EQ(names.size(), 64u);
  EXPECT_EQ(std::count(names.begin(), names.end(), "s0.com"), 0);
}

}  // namespace
}  // namespace MarvaneBlockPage::BlockPageRedirect
