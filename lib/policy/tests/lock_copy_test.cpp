#include "lib/policy/lock_copy.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/json.hpp"

namespace MacPolicy {
namespace {

using platform::Date;

std::optional<LockCopy> decodeText(const std::string& text) {
  return platform::json::decode<LockCopy>(platform::toBytes(text));
}

PolicyDocument lockCopyLockedDocument() {
  PolicyDocument document;
  document.version = 12;
  document.blocker.adult = true;
  document.locks.uninstallUntil = Date(32503680000);
  document.locks.uninstallStartedAt = Date(1746057600.5);
  document.locks.owner = "owner@example.com";
  document.locks.cooldowns["site:bad.com"] = {Date(1746057600), Date(1746316800), true};
  LockOpener opener;
  opener.form = LockOpener::Form::card;
  opener.salt = "AAAAAAAAAAAAAAAAAAAAAA==";
  opener.digest = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
  opener.rounds = 100000;
  opener.tag = "AB12";
  document.locks.opener = opener;
  document.key.holder = PolicyDocument::Key::Holder::ally;
  document.key.account = "keeper";
  return document;
}

TEST(LockCopyTest, TakesVersionLocksAndKeyWhole) {
  const PolicyDocument document = lockCopyLockedDocument();
  const LockCopy copy(document);
  EXPECT_EQ(copy.version, 12);
  EXPECT_EQ(copy.locks, document.locks);
  EXPECT_EQ(copy.key, document.key);
  EXPECT_EQ(copy.locks.opener->salt, "AAAAAAAAAAAAAAAAAAAAAA==") << "not the client copy";
}

TEST(LockCopyTest, WritesThreeSortedKeys) {
  const std::string expected =
      R"({"key":{"account":"keeper","holder":"ally","kind":"mac_admin"},)"
      R"("locks":{"cooldowns":{"site:bad.com":{"endsAt":1746316800000,"provisional":true,)"
      R"("startedAt":1746057600000}},)"
      R"("opener":{"digest":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=","form":"card",)"
      R"("rounds":100000,"salt":"AAAAAAAAAAAAAAAAAAAAAA==","tag":"AB12"},)"
      R"("owner":"owner@example.com","uninstallStartedAt":1746057600500,)"
      R"("uninstallUntil":32503680000000},"version":12})";
  const LockCopy copy(lockCopyLockedDocument());
  const std::string written = platform::toString(platform::json::encode(copy));
  EXPECT_EQ(written, expected);
  EXPECT_EQ(decodeText(written), copy);

  EXPECT_EQ(platform::toString(platform::json::encode(LockCopy(PolicyDocument{}))),
            R"({"key":{"kind":"mac_admin"},"locks":{"cooldowns":{}},"version":0})");
}

TEST(LockCopyTest, Decoding) {
  const std::string key = R"("key":{"kind":"mac_admin"})";
  const std::string locks = R"("locks":{"uninstallUntil":1748736000000})";
  struct Case {
    const char* name;
    std::string text;
    bool readable;
  };
  const std::vector<Case> cases = {
      {"all three keys", "{" + key + "," + locks + R"(,"version":3})", true},
      {"other keys ignored", "{" + key + "," + locks + R"(,"version":3,"extra":[1]})", true},
      {"a whole-number fraction is an integer", "{" + key + "," + locks + R"(,"version":3.0})",
       true},
      {"empty sections take their defaults", R"({"key":{},"locks":{},"version":0})", true},
      {"a damaged opener reads as none", "{" + key + R"(,"locks":{"opener":3},"version":3})", true},
      {"version missing", "{" + key + "," + locks + "}", false},
      {"locks missing", "{" + key + R"(,"version":3})", false},
      {"key missing", "{" + locks + R"(,"version":3})", false},
      {"version null", "{" + key + "," + locks + R"(,"version":null})", false},
      {"version as text", "{" + key + "," + locks + R"(,"version":"3"})", false},
      {"version with a fraction", "{" + key + "," + locks + R"(,"version":3.5})", false},
      {"locks not an object", "{" + key + R"(,"locks":[],"version":3})", false},
      {"locks refused by its reader",
       "{" + key + R"(,"locks":{"uninstallUntil":"June"},"version":3})", false},
      {"cooldown without its end",
       "{" + key + R"(,"locks":{"cooldowns":{"x":{"startedAt":1}}},"version":3})", false},
      {"key refused by its reader", R"({"key":{"holder":5},)" + locks + R"(,"version":3})", false},
      {"not an object", "[]", false},
      {"not JSON", "{\"key\":", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decodeText(c.text).has_value(), c.readable) << c.name;
  }
  const auto read = decodeText("{" + key + "," + locks + R"(,"version":3})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->version, 3);
  EXPECT_EQ(read->locks.uninstallUntil, Date(1748736000));
}

}  // namespace
}  // namespace MacPolicy
