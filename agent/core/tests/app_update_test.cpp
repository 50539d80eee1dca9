#include "agent/core/app_update.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/core/tests/core_fixture.hpp"

namespace MarvaneCore {
namespace {

using V = std::vector<std::int64_t>;
const AppVersionOrder::SystemVersion kSequoia{15, 4, 0};

TEST(AppVersionOrder, Components) {
  struct Case {
    const char* text;
    V parts;
  };
  const Case cases[] = {
      {"v2.10.3", {2, 10, 3}},
      {" 1.2-beta", {1, 2}},
      {"1..2", {1}},
      {"1.2.", {1, 2}},
      {".5", {}},
      {"beta", {}},
      {"", {}},
      {"V7", {7}},
      {"\t3.1\t", {3, 1}},
      {"vv1", {}},
      {"1.\u0661", {1}},
      {"\n1.2", {}},  // line breaks are not trimmed
      {"99999999999999999999.1", {std::numeric_limits<std::int64_t>::max(), 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(AppVersionOrder::components(c.text), c.parts) << c.text;
}

TEST(AppVersionOrder, NewerAndRuns) {
  EXPECT_FALSE(AppVersionOrder::isNewer("1.2", "1.2.0"));
  EXPECT_FALSE(AppVersionOrder::isNewer("1.2.0", "1.2"));
  EXPECT_TRUE(AppVersionOrder::isNewer("1.10", "1.9"));
  EXPECT_FALSE(AppVersionOrder::isNewer("beta", "1.0"));
  EXPECT_FALSE(AppVersionOrder::isNewer("1.0", "beta"));
  EXPECT_TRUE(AppVersionOrder::isNewer("99999999999999999999", "9223372036854775806"));
  EXPECT_FALSE(AppVersionOrder::isNewer("99999999999999999999", "9223372036854775807"));
  EXPECT_TRUE(AppVersionOrder::runs(kSequoia, std::nullopt));
  EXPECT_TRUE(AppVersionOrder::runs(kSequoia, "junk"));
  EXPECT_TRUE(AppVersionOrder::runs(kSequoia, "15.4"));
  EXPECT_FALSE(AppVersionOrder::runs(kSequoia, "16.1"));
}

TEST(AppUpdateJudge, Verdicts) {
  struct Case {
    const char* name;
    AppVersionAnswer answer;
    std::optional<AppStoreListing> store;
    const char* current;
    std::optional<std::string> later;
    AppUpdateVerdict verdict;
  };
  const Case cases[] = {
      {"mandatory",
       {"Mandatory", "1.5"},
       AppStoreListing{"1.5.0", "14.0"},
       "1.4.0",
       {},
       {AppUpdateOffer{"1.5", true}, "1.5"}},
      {"listing ahead",
       {"suggested", "1.5"},
       AppStoreListing{"1.6", {}},
       "1.4",
       {},
       {AppUpdateOffer{"1.6", false}, "1.6"}},
      {"store lags", {"suggested", "1.6"}, AppStoreListing{"1.5", {}}, "1.4", {}, {}},
      {"too new for the system",
       {"suggested", "1.5"},
       AppStoreListing{"1.5", "16.1"},
       "1.4",
       {},
       {}},
      {"no listing", {"suggested", "1.5"}, std::nullopt, "1.4", {}, {}},
      {"not newer", {"mandatory", "1.4"}, AppStoreListing{"1.5", {}}, "1.4", {}, {}},
      {"none behaves as suggested",
       {"none", "1.5"},
       AppStoreListing{"1.5", {}},
       "1.4",
       {},
       {AppUpdateOffer{"1.5", false}, "1.5"}},
      {"other word",
       {"silent", "1.5"},
       AppStoreListing{"1.5", {}},
       "1.4",
       {},
       {std::nullopt, "1.5"}},
      {"put off",
       {"suggested", "1.6"},
       AppStoreListing{"1.6", {}},
       "1.4",
       "1.6 ",
       {std::nullopt, "1.6"}},
      {"put off another text",
       {"suggested", "1.6"},
       AppStoreListing{"1.6", {}},
       "1.4",
       "1.6.0",
       {AppUpdateOffer{"1.6", false}, "1.6"}},
      {"mandatory ignores later",
       {"MANDATORY", " 1.6\t"},
       AppStoreListing{"1.6", {}},
       "1.4",
       "1.6",
       {AppUpdateOffer{"1.6", true}, "1.6"}},
      {"malformed minimum",
       {"suggested", "2"},
       AppStoreListing{"2", "x.y"},
       "1",
       {},
       {AppUpdateOffer{"2", false}, "2"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AppUpdateJudge::verdict(c.answer, c.store, c.current, kSequoia, c.later), c.verdict)
        << c.name;
  }
}

TEST(AppUpdateJudge, Updated) {
  using U = AppUpdateJudge::Updated;
  EXPECT_EQ(AppUpdateJudge::updated("2.0", "1.9"), (U{true, false}));
  EXPECT_EQ(AppUpdateJudge::updated("2.0", std::nullopt), (U{false, true}));
  EXPECT_EQ(AppUpdateJudge::updated("2.0", "2.1"), (U{false, true}));
  EXPECT_EQ(AppUpdateJudge::updated("2.0", "2.0.0"), (U{false, false}));
}

TEST(AppUpdateMemory, KeysInTheGivenSuite) {
  testing::TemporaryHome home;
  AppUpdateMemory memory(*platform::Defaults::suite(home.paths, "s"));
  EXPECT_FALSE(memory.laterSaid());
  memory.answered(" 1.6\t");
  EXPECT_EQ(memory.laterSaid(), "1.6");
  memory.keepWaiting(" 1.7");
  EXPECT_EQ(platform::Defaults::suite(home.paths, "s")->string("update.latestKnown"), " 1.7");
  EXPECT_EQ(memory.waiting("1.6"), " 1.7");
  EXPECT_FALSE(memory.waiting("1.7"));
  EXPECT_EQ(memory.celebratedBuild(), 0);
  memory.celebrated("2.0", 45);
  EXPECT_EQ(memory.celebrated(), "2.0");
  EXPECT_EQ(memory.celebratedBuild(), 45);
  memory.forget();
  EXPECT_FALSE(memory.laterSaid());
  EXPECT_FALSE(memory.waiting("0"));
  memory.armUnboxing();
  EXPECT_EQ(memory.celebrated(), "0.0.1");
  EXPECT_EQ(memory.celebratedBuild(), 0);
  memory.keepWaiting(std::nullopt);
  EXPECT_FALSE(platform::Defaults::suite(home.paths, "s")->value("update.latestKnown"));
}

TEST(AppStoreLinkAndBuild, LinksAndBundleValues) {
  const AppStoreSettings settings{.appID = "123", .host = "apps.apple.com"};
  EXPECT_EQ(AppStoreLink::app(settings), "itms-apps://apps.apple.com/app/id123");
  EXPECT_EQ(AppStoreLink::web(settings), "https://apps.apple.com/app/id123");
  EXPECT_EQ(AppBuild::version("1.4.2"), "1.4.2");
  EXPECT_EQ(AppBuild::version(std::nullopt), "0");
  struct Case {
    std::optional<std::string> text;
    std::int64_t build;
  };
  const Case cases[] = {{"451", 451},
                        {"+7", 7},
                        {"-3", -3},
                        {"", 0},
                        {std::nullopt, 0},
                        {"12a", 0},
                        {" 12", 0},
                        {"+-5", 0},
                        {"+", 0},
                        {"9223372036854775807", 9223372036854775807},
                        {"9223372036854775808", 0}};
  for (const auto& c : cases) EXPECT_EQ(AppBuild::build(c.text), c.build) << c.text.value_or("-");
}

}  // namespace
}  // namespace MarvaneCore
