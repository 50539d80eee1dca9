#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "lib/policy/policy_document.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {
namespace {

using Kind = PolicyDocument::AppRule::Kind;
using SiteRule = PolicyDocument::SiteRule;
using YouTube = PolicyDocument::YouTube;
using Video = PolicyDocument::Video;
namespace json = platform::json;

template <class T>
std::optional<T> decodeText(const std::string& text) {
  return json::decode<T>(platform::toBytes(text));
}

std::string labels(int count, int length) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += '.';
    out += std::string(static_cast<std::size_t>(length), static_cast<char>('a' + i % 26));
  }
  return out;
}

TEST(SiteRuleTest, HostNormalisation) {
  const std::string longest = labels(3, 63) + "." + std::string(61, 'z');  // 253 characters
  const struct {
    std::string in;
    std::optional<std::string> out;
  } cases[] = {
      {"https://user@Shop.Example.com:8080/path?q=1#frag", "example.com"},
      {"ftp://Shop.Example.com/path?x=1", "example.com"},
      {"http://example.com@evil.com/", "evil.com"},
      {"  Example.COM \n", "example.com"},
      {"example.com.", "example.com"},
      {"example.com...", "example.com"},
      {"example.com:443", "example.com"},
      {"news.example.co.uk", "example.co.uk"},
      {"example.co.uk", "example.co.uk"},
      {"example.co", "example.co"},
      {"a.co", "a.co"},
      {"a.b.example.com", "example.com"},
      {"shop.example.de", "example.de"},
      {"shop.example.gov.au", "example.gov.au"},
      {"a.b.com.au", "b.com.au"},
      {"x.ac.jp", "x.ac.jp"},
      {"example.c0m", "example.c0m"},
      {"my-site.com", "my-site.com"},
      {labels(2, 63), labels(2, 63)},
      {longest, longest.substr(longest.size() - 63 - 1 - 61)},
      {"co.uk", std::nullopt},
      {"com.au", std::nullopt},
      {"localhost", std::nullopt},
      {"192.168.1.10", std::nullopt},
      {"example.123", std::nullopt},
      {"ex_ample.com", std::nullopt},
      {"-example.com", std::nullopt},
      {"example-.com", std::nullopt},
      {".example.com", std::nullopt},
      {"example..com", std::nullopt},
      {"\xC3\xA9xample.com", std::nullopt},
      {"user:pass@example.com", std::nullopt},  // cut at the colon first, leaving "user"
      {"[::1]", std::nullopt},
      {"", std::nullopt},
      {" \t\n", std::nullopt},
      {"...", std::nullopt},
      {labels(2, 64), std::nullopt},
      {"a" + longest, std::nullopt},  // 254 characters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(SiteRule::normalizeHost(c.in), c.out);
  }
}

TEST(SiteRuleTest, NormalisedHostsNormaliseToThemselves) {
  for (const char* text : {"example.co.uk", "x.ac.jp", "b.com.au", "a.co", "example.com"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(SiteRule::normalizeHost(text), text);
  }
}

TEST(SiteRuleTest, StoredHostFallsBackToLowerCasedText) {
  EXPECT_EQ(SiteRule("Shop.Example.com", Kind::always).host, "example.com");
  EXPECT_EQ(SiteRule(" My Site ", Kind::always).host, " my site ");
  const auto decoded =
      decodeText<SiteRule>(R"({"host":"Shop.Example.com","kind":"limit","limitMinutes":0})");
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->host, "example.com");
  EXPECT_EQ(decoded->limitMinutes, 0);
  EXPECT_TRUE(decoded->windows.empty());
  const auto mySite = decodeText<SiteRule>(R"({"host":"My Site","kind":"whatever"})");
  ASSERT_TRUE(mySite);
  EXPECT_EQ(mySite->host, "my site");
  EXPECT_EQ(mySite->kind, Kind::always);
  EXPECT_EQ(mySite->key(), "site:my site");
}

TEST(SiteRuleTest, CodingKeyAndLimits) {
  const SiteRule rule(
      "example.com", Kind::allowedAt, std::nullopt,
      {json::decode<DailyWindow>(platform::toBytes(R"({"from":1080,"to":1200})")).value()});
  EXPECT_EQ(rule.key(), "site:example.com");
  EXPECT_EQ(platform::toString(json::encode(rule)),
            R"({"host":"example.com","kind":"allowedAt","windows":[{"from":1080,"to":1200}]})");
  EXPECT_EQ(decodeText<SiteRule>(platform::toString(json::encode(rule))), rule);
  EXPECT_TRUE(SiteRule::limitRange.contains(5));
  EXPECT_TRUE(SiteRule::limitRange.contains(720));
  EXPECT_FALSE(SiteRule::limitRange.contains(721));
  EXPECT_EQ(SiteRule::secondLevelLabels.size(), 33u);
  for (const char* text :
       {R"({"kind":"always"})", R"({"host":"a.com"})", R"({"host":null,"kind":"always"})",
        R"({"host":"a.com","kind":"limit","limitMinutes":1.5})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(decodeText<SiteRule>(text));
  }
}

TEST(SiteRuleTest, ClosedMinutes) {
  const SiteRule allowed("example.com", Kind::allowedAt, std::nullopt, {DailyWindow(1080, 1200)});
  const auto closed = allowed.closedMinutes();
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->size(), 1440u - 120u);
  EXPECT_TRUE(closed->contains(1079));
  EXPECT_FALSE(closed->contains(1080));
  EXPECT_FALSE(closed->contains(1199));
  EXPECT_TRUE(closed->contains(1200));
  EXPECT_FALSE(SiteRule("example.com", Kind::limit, 30).closedMinutes());
  EXPECT_EQ(SiteRule("example.com", Kind::always).closedMinutes()->size(), 1440u);
}

TEST(SiteRuleTest, EqualRulesHashEqually) {
  const SiteRule a("example.com", Kind::limit, 30);
  const SiteRule b("https://www.Example.com/", Kind::limit, 30);
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<SiteRule>{}(a), std::hash<SiteRule>{}(b));
  // Composed and decomposed forms of one text are equal and hash equally.
  SiteRule composed;
  composed.host = "caf\xC3\xA9";
  SiteRule decomposed;
  decomposed.host = "cafe\xCC\x81";
  EXPECT_EQ(composed, decomposed);
  EXPECT_EQ(std::hash<SiteRule>{}(composed), std::hash<SiteRule>{}(decomposed));

  const std::unordered_set<SiteRule> set{a, b, SiteRule("example.com", Kind::limit),
                                         SiteRule("example.com", Kind::always, 30)};
  EXPECT_EQ(set.size(), 3u);
}

TEST(YouTubeTest, HandleNormalisation) {
  const struct {
    std::string in;
    std::optional<std::string> out;
  } cases[] = {
      {"  @SomeName ", "somename"},
      {"https://www.youtube.com/@SomeName/videos", "somename"},
      {"@@x.y_z-1", "x.y_z-1"},
      {"name/videos?x=1", "name"},
      {"Name#top", "name"},
      {std::string(100, 'a'), std::string(100, 'a')},
      {"https://www.youtube.com/c/name", std::nullopt},  // cut to "https:"
      {"@", std::nullopt},
      {"", std::nullopt},
      {std::string(101, 'a'), std::nullopt},
      {"na me", std::nullopt},
      {"\xC3\xBC"
       "ber",
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(YouTube::handle(c.in), c.out);
  }
}

TEST(YouTubeTest, LenientSectionReading) {
  const auto section =
      decodeText<YouTube>(R"({"channelMode":"block","channels":["@A","a","","b c","B"]})");
  ASSERT_TRUE(section);
  EXPECT_EQ(section->channelMode, YouTube::ChannelMode::block);
  EXPECT_EQ(section->channels, (std::vector<std::string>{"a", "b"}));

  for (const char* text : {R"({"channelMode":"Allow"})", R"({"channelMode":7})",
                           R"({"channelMode":{"x":1}})", R"({"channelMode":null})", "{}"}) {
    SCOPED_TRACE(text);
    const auto read = decodeText<YouTube>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->channelMode, YouTube::ChannelMode::off);
    EXPECT_TRUE(read->channels.empty());
  }
  EXPECT_FALSE(decodeText<YouTube>(R"({"channels":"a"})"));
  EXPECT_FALSE(decodeText<YouTube>(R"({"channels":[1]})"));

  json::Json many = json::Json::object();
  many["channels"] = json::Json::array();
  for (int i = 0; i < 250; ++i) many["channels"].push_back("c" + std::to_string(i));
  const auto capped = decodeText<YouTube>(json::dump(many));
  ASSERT_TRUE(capped);
  ASSERT_EQ(capped->channels.size(), YouTube::maxChannels);
  EXPECT_EQ(capped->channels.front(), "c0");
  EXPECT_EQ(capped->channels.back(), "c199");
}

TEST(YouTubeTest, DuplicatesAndInvalidEntriesDoNotCountTowardsTheCap) {
  json::Json many = json::Json::object();
  many["channels"] = json::Json::array();
  for (int i = 0; i < 300; ++i)
    many["channels"].push_back(i % 3 == 0 ? "bad entry" : "C" + std::to_string(i / 3));
  const auto read = decodeText<YouTube>(json::dump(many));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->channels.size(), 100u);
  EXPECT_EQ(read->channels.back(), "c99");
}

TEST(VideoTest, SwitchesBySubscript) {
  Video video;
  EXPECT_FALSE(video.anyOn());
  video[Video::Switch::tiktok] = true;
  EXPECT_TRUE(video.anyOn());
  EXPECT_TRUE(video.tiktok);

  Video reels;
  reels[Video::Switch::instagramReels] = true;
  EXPECT_TRUE(reels.instagramReels);
  EXPECT_FALSE(reels.youtubeShorts);
  EXPECT_FALSE(reels.tiktok);
  EXPECT_TRUE(std::as_const(reels)[Video::Switch::instagramReels]);

  EXPECT_EQ(platform::toString(json::encode(reels)),
            R"({"instagramReels":true,"tiktok":false,"youtubeShorts":false})");
  EXPECT_EQ(decodeText<Video>(R"({"youtubeShorts":true})")->youtubeShorts, true);
  EXPECT_FALSE(decodeText<Video>(R"({"tiktok":1})"));
  EXPECT_EQ(platform::fromRawValue<Video::Switch>("youtubeShorts"), Video::Switch::youtubeShorts);
  EXPECT_FALSE(platform::fromRawValue<Video::Switch>("TikTok"));
  const auto all = platform::allCases<Video::Switch>();
  EXPECT_EQ(all[0], Video::Switch::youtubeShorts);
  EXPECT_EQ(all[2], Video::Switch::tiktok);
}

}  // namespace
}  // namespace MacPolicy
