#include "lib/policy/policy_field.hpp"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "lib/policy/ratchet_decision.hpp"
#include "lib/policy/unlock_scopes.hpp"

namespace MacPolicy {
namespace {

using Switch = PolicyDocument::Video::Switch;

TEST(PolicyFieldTest, KeysOfEveryCase) {
  const std::vector<std::pair<PolicyField, std::string>> table = {
      {PolicyField::adultBlocker(), "adult"},
      {PolicyField::strict(), "strict"},
      {PolicyField::safeDNS(), "safeDNS"},
      {PolicyField::safeSearch(), "safeSearch"},
      {PolicyField::youTubeStrict(), "youTubeStrict"},
      {PolicyField::site("example.com"), "site:example.com"},
      {PolicyField::keyword("casino"), "keyword:casino"},
      {PolicyField::allow("kids.org"), "allow:kids.org"},
      {PolicyField::app("com.example.Game"), "app:com.example.Game"},
      {PolicyField::privateWindows(), "privateWindows"},
      {PolicyField::newBrowsers(), "newBrowsers"},
      {PolicyField::vpnApps(), "vpnApps"},
      {PolicyField::virtualMachines(), "virtualMachines"},
      {PolicyField::newApps(), "newApps"},
      {PolicyField::mirroring(), "mirroring"},
      {PolicyField::sleep(), "sleep"},
      {PolicyField::morning(), "morning"},
      {PolicyField::autoPanic(), "autoPanic"},
      {PolicyField::aiShield(), "aiShield"},
      {PolicyField::uninstallLock(), "uninstallLock"},
      {PolicyField::keyHolder(), "key"},
      {PolicyField::lockIn(), "lockIn"},
      {PolicyField::requireMarvane(), "requireMarvane"},
      {PolicyField::knownApp("com.example.Tool"), "knownApp:com.example.Tool"},
      {PolicyField::video(Switch::instagramReels), "video.instagramReels"},
      {PolicyField::siteRule("example.com"), "site:example.com"},
  };
  ASSERT_EQ(table.size(), 26u);
  for (const auto& [field, key] : table) EXPECT_EQ(field.key(), key) << field;
  // Keys are built from the value exactly as held.
  EXPECT_EQ(PolicyField::app("Com.Example").key(), "app:Com.Example");
}

TEST(PolicyFieldTest, SiteAndSiteRuleShareAKeyButDiffer) {
  const auto site = PolicyField::site("example.com");
  const auto rule = PolicyField::siteRule("example.com");
  EXPECT_NE(site, rule);
  EXPECT_EQ(site.key(), rule.key());
  EXPECT_EQ(site, PolicyField::site("example.com"));
  EXPECT_NE(site, PolicyField::site("example.org"));
  EXPECT_NE(PolicyField::video(Switch::tiktok), PolicyField::video(Switch::youtubeShorts));
  EXPECT_EQ(PolicyField::video(Switch::tiktok).videoSwitch(), Switch::tiktok);
  EXPECT_EQ(PolicyField::strict().videoSwitch(), std::nullopt);
}

TEST(PolicyFieldTest, EqualFieldsHashEqually) {
  std::unordered_set<PolicyField> set;
  set.insert(PolicyField::site("example.com"));
  set.insert(PolicyField::siteRule("example.com"));
  set.insert(PolicyField::video(Switch::tiktok));
  set.insert(PolicyField::video(Switch::tiktok));
  set.insert(PolicyField::strict());
  set.insert(PolicyField::strict());
  // Canonically equal text: "é" composed and decomposed.
  set.insert(PolicyField::keyword("caf\xC3\xA9"));
  set.insert(PolicyField::keyword("cafe\xCC\x81"));
  EXPECT_EQ(set.size(), 5u);
  EXPECT_TRUE(set.contains(PolicyField::siteRule("example.com")));
}

TEST(UnlockScopesTest, NoneOpensNothing) {
  EXPECT_EQ(UnlockScopes::none, UnlockScopes{});
  EXPECT_EQ((UnlockScopes{false, false, {}}), UnlockScopes::none);
  EXPECT_FALSE(UnlockScopes::none.lockOpen);
  EXPECT_FALSE(UnlockScopes::none.keyRelease);
  EXPECT_TRUE(UnlockScopes::none.loosen.empty());
  EXPECT_FALSE(UnlockScopes::none.loosens("site:example.com"));
}

TEST(UnlockScopesTest, LoosensByKeyOrStar) {
  const UnlockScopes one{false, false, {"site:example.com"}};
  EXPECT_TRUE(one.loosens("site:example.com"));
  EXPECT_FALSE(one.loosens("site:example.org"));
  EXPECT_FALSE(one.loosens("site:Example.com"));
  const UnlockScopes every{false, false, {"*"}};
  EXPECT_TRUE(every.loosens("strict"));
  EXPECT_TRUE(every.loosens("key"));
  EXPECT_NE(every, UnlockScopes::none);
}

TEST(RatchetDecisionTest, ChangesPolicyAndAccessors) {
  PolicyDocument document;
  document.version = 3;
  const platform::Date until(1000);
  const RatchetDecision accept = RatchetDecision::Accept{document};
  const RatchetDecision wait = RatchetDecision::Wait{document, until, {PolicyField::site("a.com")}};
  const RatchetDecision reject = RatchetDecision::Reject{until, {PolicyField::strict()}};

  EXPECT_TRUE(accept.changesPolicy());
  EXPECT_TRUE(wait.changesPolicy());
  EXPECT_FALSE(reject.changesPolicy());

  ASSERT_NE(wait.policy(), nullptr);
  EXPECT_EQ(wait.policy()->version, 3);
  EXPECT_EQ(reject.policy(), nullptr);
  EXPECT_EQ(accept.until(), std::nullopt);
  EXPECT_EQ(wait.until(), until);
  EXPECT_EQ(reject.until(), until);
  EXPECT_TRUE(accept.fields().empty());
  EXPECT_EQ(reject.fields(), std::vector<PolicyField>{PolicyField::strict()});
}

TEST(RatchetDecisionTest, ComparesByCaseAndValues) {
  PolicyDocument document;
  PolicyDocument other;
  other.updatedAt = platform::Date(1);
  const platform::Date until(1000);
  const auto wait = [&](std::vector<PolicyField> fields) {
    return RatchetDecision(RatchetDecision::Wait{document, until, std::move(fields)});
  };
  EXPECT_EQ(RatchetDecision(RatchetDecision::Accept{document}),
            RatchetDecision(RatchetDecision::Accept{document}));
  EXPECT_NE(RatchetDecision(RatchetDecision::Accept{document}),
            RatchetDecision(RatchetDecision::Accept{other}));
  EXPECT_NE(RatchetDecision(RatchetDecision::Accept{document}), wait({}));
  EXPECT_NE(wait({PolicyField::strict(), PolicyField::morning()}),
            wait({PolicyField::morning(), PolicyField::strict()}));
}

}  // namespace
}  // namespace MacPolicy
