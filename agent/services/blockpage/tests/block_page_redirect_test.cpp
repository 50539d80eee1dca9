// The redirect rules: usable hosts, same sites, error pages and texts, the limiter and the
// memory of blocked sites.

#include "agent/services/blockpage/block_page_redirect.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MarvaneBlockPage::BlockPageRedirect {
namespace {

// Lets the tests count seconds from zero while the dates themselves stay well away from it.
platform::Date at(double seconds) { return platform::Date(1'000'000 + seconds); }

TEST(BlockPageRedirectAsTheBlockPageUsesIt, SameSite) {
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
  for (const auto& c : cases) EXPECT_EQ(isOnHost(c.address, c.name), c.same) << c.address;
}

TEST(BlockPageRedirectAsTheBlockPageUsesIt, ErrorPagesAndTexts) {
  EXPECT_TRUE(isErrorPageURL(" chrome-error://chromewebdata/ "));
  EXPECT_TRUE(isErrorPageURL("safari-resource:/ErrorPage.html"));
  EXPECT_FALSE(isErrorPageURL("safari-resource:/other.html"));
  EXPECT_FALSE(isErrorPageURL("https://example.com/"));
  // The number is written here with a typographic minus and a thousands comma, as a localised
  // message may have it, and must still be read as -1100.
  EXPECT_TRUE(isFilterError(
      "The operation couldn\u2019t be completed. (NSURLErrorDomain error \u22121,100.)"));
  EXPECT_TRUE(isFilterError("nsurlerrordomain -1100"));
  // The digits must end after -1100; a plain search for the text would accept this one.
  EXPECT_FALSE(isFilterError("NSURLErrorDomain error -11001"));
  EXPECT_FALSE(isFilterError("error -1100"));
}

TEST(BlockPageRedirectAsTheBlockPageUsesIt, MentionsWholeNamesOnly) {
  // A dot that ends the sentence is not part of the name, whereas the dot in "example.com.au"
  // below leads on to another label and makes it a different host.
  EXPECT_TRUE(titleNamesHost("Safari can't open example.com.", "example.com"));
  EXPECT_TRUE(titleNamesHost("www.example.com refused", "example.com"));
  EXPECT_TRUE(titleNamesHost("(example.com)", "www.example.com"));
  EXPECT_FALSE(titleNamesHost("notexample.com", "example.com"));
  EXPECT_FALSE(titleNamesHost("example.com.au", "example.com"));
  EXPECT_FALSE(titleNamesHost("example.com-x", "example.com"));
  EXPECT_FALSE(titleNamesHost(std::string(4097, 'a'), "example.com"));
}

TEST(BlockPageRedirectAsTheBlockPageUsesIt, RedirectedReasons) {
  for (const std::string r :
       {"adultList", "familyResolver", "adultKeyword", "yourSite", "shortVideo", "siteSchedule"}) {
    EXPECT_TRUE(redirectedReasons().contains(r)) << r;
  }
  for (const std::string r : {"hiddenName", "tor", "needsMarvane", ""})
    EXPECT_FALSE(redirectedReasons().contains(r)) << r;
}

TEST(BlockPageRedirectAsTheBlockPageUsesIt, TheLimiter) {
  Limiter limiter;
  EXPECT_TRUE(limiter.allow("a.com", at(0)));
  // The refusal at 3 s does not restart the wait: 4 s after the allowed start the name passes
  // again.
  EXPECT_FALSE(limiter.allow("a.com", at(3)));
  EXPECT_TRUE(limiter.allow("a.com", at(4)));
  Limiter many;
  int allowed = 0;
  // Each name is new, so the gap per name plays no part. The starts at 0 to 19 s fill the minute's
  // twenty places and the one at 20 s is refused.
  for (int i = 0; i < 21; ++i)
    allowed += many.allow("s" + std::to_string(i) + ".com", at(i)) ? 1 : 0;
  EXPECT_EQ(allowed, 20);
  // At 60 s the start made at 0 s has left the window, which frees one place.
  EXPECT_TRUE(many.allow("late.com", at(60)));
}

TEST(BlockPageRedirectAsTheBlockPageUsesIt, TheMemory) {
  Memory memory;
  memory.remember("WWW.Example.COM.", at(0));
  memory.remember("1.2.3.4", at(0));
  // The site is kept under its reduced name, and the numeric address was not taken in at all.
  EXPECT_EQ(memory.hosts(at(1)), std::vector<std::string>{"example.com"});
  EXPECT_EQ(memory.watchUntil(), at(600));
  // A site is remembered for 600 s and is already gone at the 600th.
  EXPECT_TRUE(memory.hosts(at(600)).empty());
  // The sites are added at 700 to 764 s, so at 800 s none has aged out. It is the cap of 64 that
  // drops one, and the oldest goes.
  for (int i = 0; i < 65; ++i) memory.remember("s" + std::to_string(i) + ".com", at(700 + i));
  const auto names = memory.hosts(at(800));
  EXPECT_EQ(names.size(), 64u);
  EXPECT_EQ(std::count(names.begin(), names.end(), "s0.com"), 0);
}

}  // namespace
}  // namespace MarvaneBlockPage::BlockPageRedirect
