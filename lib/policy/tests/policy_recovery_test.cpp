#include "lib/policy/policy_recovery.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.hpp"

namespace MacPolicy {
namespace {

using platform::Bytes;
using platform::Date;
using PolicyRecovery::Loaded;
using PolicyRecovery::Source;

std::optional<Bytes> text(const std::string& value) { return platform::toBytes(value); }

template <class T>
std::optional<Bytes> encoded(const T& value) {
  return platform::json::encode(value);
}

PolicyDocument documentAt(std::int64_t version) {
  PolicyDocument document;
  document.version = version;
  document.lists.sites = {"site-of-version-" + std::to_string(version) + ".com"};
  document.locks.uninstallUntil = Date(1748736000 + static_cast<double>(version));
  document.key.account = "account " + std::to_string(version);
  return document;
}

LockCopy lockCopyAt(std::int64_t version) {
  LockCopy copy;
  copy.version = version;
  copy.locks.uninstallUntil = Date(1800000000);
  copy.locks.owner = "lock owner";
  copy.key.holder = PolicyDocument::Key::Holder::ember;
  return copy;
}

PolicyDocument laidOver(PolicyDocument document, const LockCopy& copy, bool withVersion) {
  if (withVersion) document.version = copy.version;
  document.locks = copy.locks;
  document.key = copy.key;
  return document;
}

const std::optional<Bytes> absent;
const std::optional<Bytes> notJSON = text("{\"version\": 5,");
const std::optional<Bytes> rejected = text(R"({"blocker":true})");

TEST(PolicyRecoveryTest, SourceWords) {
  for (const auto source :
       {Source::policy, Source::lastGood, Source::lock, Source::unknown, Source::fresh}) {
    EXPECT_EQ(platform::fromRawValue<Source>(platform::rawValue(source)), source);
  }
  EXPECT_EQ(platform::rawValue(Source::lastGood), "lastGood");
  EXPECT_EQ(platform::fromRawValue<Source>("LastGood"), std::nullopt);
  EXPECT_EQ(platform::fromRawValue<Source>("last-good"), std::nullopt);
}

TEST(PolicyRecoveryTest, FallbackDocumentBlocksAdultSitesOnly) {
  PolicyDocument expected;
  expected.blocker.adult = true;
  EXPECT_EQ(PolicyRecovery::fallbackDocument(), expected);
}

TEST(PolicyRecoveryTest, RecoveryMatrix) {
  struct Case {
    const char* name;
    std::optional<Bytes> policy;
    std::optional<Bytes> lastGood;
    std::optional<Bytes> lockCopy;
    Loaded expected;
  };
  const auto fallback = PolicyRecovery::fallbackDocument();
  const std::vector<Case> cases = {
      {"nothing at all", absent, absent, absent, {PolicyDocument(), Source::fresh, false}},
      {"document readable",
       encoded(documentAt(3)),
       encoded(documentAt(2)),
       encoded(lockCopyAt(9)),
       {documentAt(3), Source::policy, false}},
      {"empty document object is the default document, lock copy not consulted",
       text("{}"),
       absent,
       encoded(lockCopyAt(9)),
       {PolicyDocument(), Source::policy, false}},
      {"document absent, last good readable",
       absent,
       encoded(documentAt(5)),
       absent,
       {documentAt(5), Source::lastGood, false}},
      {"document damaged, last good with a newer lock copy",
       notJSON,
       encoded(documentAt(5)),
       encoded(lockCopyAt(6)),
       {laidOver(documentAt(5), lockCopyAt(6), false), Source::lastGood, true}},
      {"document damaged, lock copy of the same version",
       rejected,
       encoded(documentAt(5)),
       encoded(lockCopyAt(5)),
       {documentAt(5), Source::lastGood, true}},
      {"document damaged, older lock copy",
       rejected,
       encoded(documentAt(5)),
       encoded(lockCopyAt(-1)),
       {documentAt(5), Source::lastGood, true}},
      {"both damaged, lock copy readable",
       notJSON,
       rejected,
       encoded(lockCopyAt(12)),
       {laidOver(fallback, lockCopyAt(12), true), Source::lock, true}},
      {"both absent, lock copy readable",
       absent,
       absent,
       encoded(lockCopyAt(12)),
       {laidOver(fallback, lockCopyAt(12), true), Source::lock, true}},
      {"document damaged, nothing to salvage",
       rejected,
       absent,
       absent,
       {fallback, Source::unknown, true}},
      {"document not JSON", notJSON, absent, absent, {fallback, Source::unknown, true}},
      {"document empty file", text(""), absent, absent, {fallback, Source::unknown, true}},
      {"document absent, last good damaged",
       absent,
       notJSON,
       absent,
       {fallback, Source::unknown, true}},
      {"both absent, lock copy damaged",
       absent,
       absent,
       text(R"({"locks":{},"version":1})"),
       {PolicyDocument(), Source::fresh, false}},
      {"a lock copy without its key is no lock copy",
       rejected,
       absent,
       text(R"({"locks":{"uninstallUntil":1800000000000},"version":4})"),
       {fallback, Source::unknown, true}},
  };
  for (const auto& c : cases) {
    const Loaded loaded = PolicyRecovery::load(c.policy, c.lastGood, c.lockCopy);
    EXPECT_EQ(loaded.source, c.expected.source) << c.name;
    EXPECT_EQ(loaded.unreadable, c.expected.unreadable) << c.name;
    EXPECT_EQ(loaded.policy, c.expected.policy) << c.name;
    EXPECT_EQ(loaded.lockUnknown(), c.expected.source == Source::unknown) << c.name;
  }
}

PolicyDocument::Locks salvagedLocks() {
  PolicyDocument::Locks locks;
  locks.uninstallUntil = Date(1800000000);
  locks.owner = std::string("o");
  return locks;
}

PolicyDocument::Key keyOfAlly() {
  PolicyDocument::Key key;
  key.holder = PolicyDocument::Key::Holder::ally;
  key.account = std::string("a");
  return key;
}

TEST(PolicyRecoveryTest, SalvagesTheLockPartOfARejectedDocument) {
  const std::string locks = R"("locks":{"uninstallUntil":1800000000000,"owner":"o"})";
  const PolicyDocument::Locks expectedLocks = salvagedLocks();
  const PolicyDocument::Key allyKey = keyOfAlly();
  const PolicyDocument::Key defaultKey;

  struct Case {
    const char* name;
    std::string text;
    std::optional<LockCopy> expected;
  };
  const auto copy = [&](std::int64_t version, const PolicyDocument::Key& key) {
    return std::optional(LockCopy(version, expectedLocks, key));
  };
  const std::vector<Case> cases = {
      {"locks and version", R"({"blocker":true,"version":7,)" + locks + "}", copy(7, defaultKey)},
      {"version as text", R"({"blocker":true,"version":"7",)" + locks + "}", copy(0, defaultKey)},
      {"version with a fraction", R"({"version":7.5,)" + locks + "}", copy(0, defaultKey)},
      {"version as a whole fraction", R"({"version":7.0,)" + locks + "}", copy(7, defaultKey)},
      {"version too large", R"({"version":1e30,)" + locks + "}", copy(0, defaultKey)},
      {"version as a truth value", R"({"version":true,)" + locks + "}", copy(0, defaultKey)},
      {"negative version", R"({"version":-3,)" + locks + "}", copy(-3, defaultKey)},
      {"a readable key", R"({"version":1,"key":{"holder":"ally","account":"a"},)" + locks + "}",
       copy(1, allyKey)},
      {"a key that does not read", R"({"version":1,"key":{"holder":5},)" + locks + "}",
       copy(1, defaultKey)},
      {"a key that is text", R"({"version":1,"key":"ally",)" + locks + "}", copy(1, defaultKey)},
      {"no locks member", R"({"version":7})", std::nullopt},
      {"locks null", R"({"version":7,"locks":null})", std::nullopt},
      {"locks text", R"({"version":7,"locks":"yes"})", std::nullopt},
      {"locks an array", R"({"version":7,"locks":[]})", std::nullopt},
      {"locks that do not read", R"({"version":7,"locks":{"uninstallUntil":"x"}})", std::nullopt},
      {"top level an array", R"([{"locks":{}}])", std::nullopt},
      {"not JSON", R"({"locks":{})", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PolicyRecovery::salvageLockCopy(platform::toBytes(c.text)), c.expected) << c.name;
  }
}

TEST(PolicyRecoveryTest, SalvagedLocksAreLaidOverTheFallbackDocument) {
  const auto bytes = text(R"({"blocker":true,"version":7,"sites":"x",)"
                          R"("locks":{"uninstallUntil":1800000000000}})");
  const Loaded loaded = PolicyRecovery::load(bytes, absent, absent);
  EXPECT_EQ(loaded.source, Source::lock);
  EXPECT_TRUE(loaded.unreadable);
  EXPECT_FALSE(loaded.lockUnknown());
  EXPECT_TRUE(loaded.policy.blocker.adult);
  EXPECT_EQ(loaded.policy.version, 7);
  EXPECT_EQ(loaded.policy.locks.uninstallUntil, Date(1800000000));
  EXPECT_EQ(loaded.policy.key, PolicyDocument::Key());

  // A readable lock copy wins over the salvage.
  const Loaded withCopy = PolicyRecovery::load(bytes, absent, encoded(lockCopyAt(3)));
  EXPECT_EQ(withCopy.policy.version, 3);
  EXPECT_EQ(withCopy.policy.locks, lockCopyAt(3).locks);
}

}  // namespace
}  // namespace MacPolicy
