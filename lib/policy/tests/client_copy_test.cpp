// The client copy of a document and equality of documents and sections.
#include <gtest/gtest.h>

#include <string>

#include "lib/policy/policy_document.hpp"
#include "platform/json/base64.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {
namespace {

using platform::Date;
using Kind = PolicyDocument::AppRule::Kind;
namespace json = platform::json;

PolicyDocument lockedDocument() {
  PolicyDocument document;
  document.version = 7;
  document.op = "lock";
  document.updatedAt = Date(1700000000);
  document.locks.uninstallUntil = PolicyDocument::Locks::noDate;
  document.locks.uninstallStartedAt = Date(1699999000);
  document.locks.owner = "self";
  document.locks.cooldowns["blocker.adult"] = {Date(1), Date(2), false};
  document.locks.opener = LockOpener{LockOpener::Form::card,
                                     json::base64Encode(platform::Bytes(16, 1)),
                                     json::base64Encode(platform::Bytes(32, 2)),
                                     100000,
                                     "TAG2",
                                     Date(1699999000)};
  document.key.holder = PolicyDocument::Key::Holder::ally;
  document.lists.sites = {"a.com"};
  document.sites = {PolicyDocument::SiteRule("example.com", Kind::limit, 30)};
  return document;
}

TEST(ClientCopyTest, WithoutOpenerTheCopyEqualsTheDocument) {
  PolicyDocument document = lockedDocument();
  document.locks.opener.reset();
  EXPECT_EQ(document.forClients(), document);
  EXPECT_EQ(PolicyDocument{}.forClients(), PolicyDocument{});
}

TEST(ClientCopyTest, EmptiesOnlySaltAndDigest) {
  const PolicyDocument document = lockedDocument();
  const PolicyDocument copy = document.forClients();
  ASSERT_TRUE(copy.locks.opener);
  EXPECT_TRUE(copy.locks.opener->salt.empty());
  EXPECT_TRUE(copy.locks.opener->digest.empty());
  EXPECT_FALSE(copy.locks.opener->canCheck());
  EXPECT_EQ(copy.locks.opener->form, LockOpener::Form::card);
  EXPECT_EQ(copy.locks.opener->rounds, 100000);
  EXPECT_EQ(copy.locks.opener->tag, "TAG2");
  EXPECT_EQ(copy.locks.opener->madeAt, Date(1699999000));
  // The original keeps its secret material.
  EXPECT_TRUE(document.locks.opener->canCheck());
  EXPECT_NE(copy, document);

  // Nothing else differs.
  PolicyDocument expected = document;
  expected.locks.opener->salt.clear();
  expected.locks.opener->digest.clear();
  EXPECT_EQ(copy, expected);
  EXPECT_EQ(copy.forClients(), copy);
}

TEST(ClientCopyTest, CopyDecodesWithoutLoss) {
  const PolicyDocument copy = lockedDocument().forClients();
  const platform::Bytes bytes = json::encode(copy);
  ASSERT_FALSE(bytes.empty());
  const std::string text = platform::toString(bytes);
  EXPECT_NE(text.find(R"("salt":"")"), std::string::npos);
  EXPECT_NE(text.find(R"("digest":"")"), std::string::npos);
  EXPECT_EQ(json::decode<PolicyDocument>(bytes), copy);
}

TEST(DocumentEqualityTest, EveryFieldTakesPart) {
  const PolicyDocument base = lockedDocument();
  const std::pair<const char*, std::function<void(PolicyDocument&)>> changes[] = {
      {"schema", [](PolicyDocument& d) { d.schema = "policy/v2"; }},
      {"version", [](PolicyDocument& d) { d.version += 1; }},
      {"op absent", [](PolicyDocument& d) { d.op.reset(); }},
      {"updatedAt", [](PolicyDocument& d) { d.updatedAt = d.updatedAt.adding(0.001); }},
      {"blocker", [](PolicyDocument& d) { d.blocker.youTubeStrict = true; }},
      {"list order",
       [](PolicyDocument& d) {
         d.lists.sites = {"b.com", "a.com"};
       }},
      {"apps", [](PolicyDocument& d) { d.apps.emplace_back("com.a", std::nullopt, Kind::always); }},
      {"workarounds", [](PolicyDocument& d) { d.workarounds.mirroring = true; }},
      {"sleep window", [](PolicyDocument& d) { d.sleep.window = DailyWindow(1380, 361); }},
      {"morning", [](PolicyDocument& d) { d.morning.on = true; }},
      {"sosUntil", [](PolicyDocument& d) { d.sosUntil = Date(0); }},
      {"autoPanic", [](PolicyDocument& d) { d.autoPanic.windowMinutes = 3; }},
      {"aiShield", [](PolicyDocument& d) { d.aiShield.on = true; }},
      {"cooldown",
       [](PolicyDocument& d) { d.locks.cooldowns["blocker.adult"].provisional = true; }},
      {"cooldown key", [](PolicyDocument& d) { d.locks.cooldowns["sleep"] = {}; }},
      {"opener tag", [](PolicyDocument& d) { d.locks.opener->tag.reset(); }},
      {"key kind", [](PolicyDocument& d) { d.key.kind = "other"; }},
      {"browsers", [](PolicyDocument& d) { d.browsers.lockIn = true; }},
      {"knownApps", [](PolicyDocument& d) { d.knownApps.push_back("com.a"); }},
      {"video", [](PolicyDocument& d) { d.video.youtubeShorts = true; }},
      {"youtube", [](PolicyDocument& d) { d.youtube.channels.push_back("x"); }},
      {"site limit", [](PolicyDocument& d) { d.sites[0].limitMinutes.reset(); }},
  };
  EXPECT_EQ(base, lockedDocument());
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    PolicyDocument changed = base;
    change(changed);
    EXPECT_NE(changed, base);
    EXPECT_FALSE(changed == base);
  }
}

TEST(DocumentEqualityTest, TextComparesByCanonicalEquivalence) {
  const std::string composed = "caf\xC3\xA9";     // é as one code point
  const std::string decomposed = "cafe\xCC\x81";  // e followed by a combining acute
  PolicyDocument a;
  PolicyDocument b;
  a.lists.keywords = {composed};
  b.lists.keywords = {decomposed};
  a.locks.cooldowns["site:" + composed] = {Date(1), Date(2), false};
  b.locks.cooldowns["site:" + decomposed] = {Date(1), Date(2), false};
  a.op = composed;
  b.op = decomposed;
  EXPECT_EQ(a, b);
  b.lists.keywords = {"cafe"};
  EXPECT_NE(a, b);

  const PolicyDocument::AppRule ruleA(composed, std::nullopt, Kind::always);
  const PolicyDocument::AppRule ruleB(decomposed, std::nullopt, Kind::always);
  EXPECT_EQ(ruleA, ruleB);
  EXPECT_EQ(std::hash<PolicyDocument::AppRule>{}(ruleA),
            std::hash<PolicyDocument::AppRule>{}(ruleB));
  EXPECT_NE(ruleA, PolicyDocument::AppRule(composed, "T", Kind::always));
}

}  // namespace
}  // namespace MacPolicy
