#include "agent/core/small_records.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "agent/core/app_language.hpp"
#include "agent/core/landing_and_legal.hpp"
#include "agent/core/tests/core_fixture.hpp"
#include "platform/json/json.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneCore {
namespace {

namespace json = platform::json;
using json::Json;

TEST(ChallengeFinish, AllEightKeys) {
  const ChallengeFinish finish{"abc", "Thirty days", true, 30, 41, 1000, 2000, false};
  EXPECT_EQ(finish.key(), "challenge:abc");
  EXPECT_EQ(ChallengeFinish::key("abc"), "challenge:abc");
  EXPECT_EQ(json::decode<ChallengeFinish>(json::encode(finish)), finish);
  Json missing = json::toJson(finish);
  missing.erase("official");
  EXPECT_FALSE(json::decode<ChallengeFinish>(json::encode(missing)));
  Json wrong = json::toJson(finish);
  wrong["days"] = "30";
  EXPECT_FALSE(json::decode<ChallengeFinish>(json::encode(wrong)));
}

TEST(PartnerGlance, Unknown) {
  EXPECT_EQ(PartnerGlance::unknown, (PartnerGlance{false, std::nullopt, false, 0}));
}

TEST(ChatFaces, Initials) {
  struct Case {
    const char* name;
    const char* initials;
  };
  const Case cases[] = {
      {"anna maria lee", "AM"},
      {"  \u00E9mile  ", "\u00C9"},
      {"   ", "?"},
      {"", "?"},
      {"\u674E \u5C0F\u9F99", "\u674E\u5C0F"},
      {"e\u0301va\nzed", "E\u0301Z"},
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467 fam",
       "\U0001F468\u200D\U0001F469\u200D\U0001F467F"},
      {"\u0633\u0627\u0631\u0629 \u0639\u0644\u064A", "\u0633\u0639"},
      {"stra\u00DFe x", "SX"},
      {"\u00DF", "SS"},
  };
  for (const auto& c : cases) EXPECT_EQ(ChatFaces::initials(c.name), c.initials) << c.name;
}

TEST(ChatFaces, Hues) {
  EXPECT_EQ(ChatFaces::hue(""), std::nullopt);
  EXPECT_EQ(ChatFaces::hue("a"), 4);
  EXPECT_EQ(ChatFaces::hue("abc"), 3);
  EXPECT_EQ(ChatFaces::hue("abc"), ChatFaces::hue("abc"));
  // Outside the basic plane the two UTF-16 units are hashed.
  std::uint32_t h = 2166136261u;
  for (std::uint32_t unit : {0xD83Du, 0xDE00u}) {
    h ^= unit;
    h *= 16777619u;
  }
  EXPECT_EQ(ChatFaces::hue("\U0001F600"), static_cast<std::int64_t>(h % 8));
}

class LandingTest : public ::testing::Test {
 protected:
  testing::TemporaryHome home;
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  platform::Defaults own = *platform::Defaults::suite(home.paths, "in.corvella.marvane.mac.agent");
  LandingTrail trail{own, platform::Logger(sink, "in.corvella.marvane", "landing")};
};

TEST_F(LandingTest, TheTrailKeepsTheNewestThirty) {
  for (int i = 0; i < 31; ++i) trail.note("step " + std::to_string(i), platform::Date(50607 + i));
  const auto lines = trail.lines();
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines.front(), "14:03:28 step 1");
  EXPECT_EQ(lines.back(), "14:03:57 step 30");
  EXPECT_EQ(sink->texts().size(), 31u);
  EXPECT_EQ(sink->texts().back(), "step 30");
}

TEST_F(LandingTest, AValueThatIsNotAListIsReplaced) {
  own.set(LandingTrail::kKey, Json{{"x", 1}});
  EXPECT_TRUE(trail.lines().empty());
  trail.note("first", platform::Date(-1));
  EXPECT_EQ(trail.lines(), std::vector<std::string>{"23:59:59 first"});
}

TEST(LegalLinks, FollowTheInAppLanguage) {
  testing::TemporaryHome home;
  AppLanguage language({.resources = home.root.path(), .preferredLocalizations = {"de"}});
  const LegalLinks links;
  EXPECT_EQ(links.privacy(language), "https://marvane.corvella.in/privacy-policy?hl=de");
  language.pin("uk");
  EXPECT_EQ(links.terms(language), "https://marvane.corvella.in/terms-of-service?hl=uk");
  language.pin("zh-Hans");
  EXPECT_EQ(links.refunds(language), "https://marvane.corvella.in/refund-policy?hl=zh-Hans");
  EXPECT_EQ(DevicePlatform::current, "macos");
  EXPECT_EQ(DevicePlatform::osName, "macOS");
}

}  // namespace
}  // namespace MarvaneCore
