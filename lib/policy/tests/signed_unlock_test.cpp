#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "lib/policy/spent_unlocks.hpp"
#include "lib/policy/tests/test_signer.hpp"
#include "lib/policy/unlock_device.hpp"
#include "lib/policy/unlock_lock.hpp"
#include "lib/policy/unlock_token.hpp"
#include "lib/policy/unlock_verifier.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {

// Failures name the refusal by its word.
void PrintTo(UnlockRefusal refusal, std::ostream* out) { *out << platform::rawValue(refusal); }

namespace {

using platform::Bytes;
using platform::Date;
using testing::TestSigner;

constexpr Date kLockStart(1'700'000'000);
constexpr Date kNotBefore(1'700'100'000);
constexpr Date kExpires = kNotBefore.adding(3600);

UnlockToken baseToken() {
  return UnlockToken("device-1", "Owner@Example.com", "lock_open", UnlockToken::Reason::partner(),
                     kLockStart.adding(60), kNotBefore, kExpires, "nonce-1");
}

// --- words and the token's form ---------------------------------------------

TEST(UnlockWords, RefusalsReadBackTheirWords) {
  const std::vector<std::pair<UnlockRefusal, std::string>> table = {
      {UnlockRefusal::malformed, "malformed"},
      {UnlockRefusal::badSignature, "badSignature"},
      {UnlockRefusal::wrongDevice, "wrongDevice"},
      {UnlockRefusal::notYet, "notYet"},
      {UnlockRefusal::expired, "expired"},
      {UnlockRefusal::spent, "spent"},
      {UnlockRefusal::unknownSchema, "unknownSchema"},
      {UnlockRefusal::unknownKey, "unknownKey"},
      {UnlockRefusal::wrongAccount, "wrongAccount"},
      {UnlockRefusal::beforeLock, "beforeLock"},
  };
  for (const auto& [refusal, word] : table) {
    EXPECT_EQ(platform::rawValue(refusal), word);
    EXPECT_EQ(platform::fromRawValue<UnlockRefusal>(word), refusal);
  }
  for (const char* other : {"", "Spent", "not_yet", "wrong_device", "refused"}) {
    EXPECT_EQ(platform::fromRawValue<UnlockRefusal>(other), std::nullopt) << other;
  }
}

TEST(UnlockTokenJson, WritesEveryKeyAndLeavesAnAbsentAccountOut) {
  UnlockToken token("d", "a", "lock_open", UnlockToken::Reason::emergencyCode(),
                    Date::fromMilliseconds(1000), Date::fromMilliseconds(2000),
                    Date::fromMilliseconds(3000.5), "n");
  EXPECT_EQ(token.schema, "unlock/v1");
  EXPECT_EQ(
      platform::toString(platform::json::encode(token)),
      R"({"account":"a","device":"d","expiresAt":3000.5,"issuedAt":1000,"nonce":"n",)"
      R"("notBefore":2000,"reason":"emergency_code","schema":"unlock/v1","scope":"lock_open"})");
  EXPECT_EQ(platform::json::decode<UnlockToken>(platform::json::encode(token)), token);
  token.account.reset();
  const auto bytes = platform::json::encode(token);
  EXPECT_EQ(platform::toString(bytes).find("account"), std::string::npos);
  EXPECT_EQ(platform::json::decode<UnlockToken>(bytes), token);
}

TEST(UnlockTokenJson, ReadingTable) {
  const std::string tail =
      R"("device":"d","expiresAt":3,"issuedAt":1,"nonce":"n","notBefore":2,"schema":"unlock/v1")";
  struct Case {
    std::string text;
    bool reads;
  };
  const std::vector<Case> cases = {
      {R"({"scope":"s","reason":"partner",)" + tail + "}", true},
      {R"({"account":null,"scope":"s","reason":"partner",)" + tail + "}", true},
      {R"({"account":"x","scope":"s","reason":"a_new_word","more":[1],)" + tail + "}", true},
      {R"({"reason":"partner",)" + tail + "}", false},         // no scope
      {R"({"scope":"s",)" + tail + "}", false},                // no reason
      {R"({"scope":"s","reason":null,)" + tail + "}", false},  // null reason
      {R"({"scope":"s","reason":7,)" + tail + "}", false},     // reason not text
      {R"({"scope":"s","reason":{"raw":"partner"},)" + tail + "}", false},
      {R"({"account":5,"scope":"s","reason":"partner",)" + tail + "}", false},
      {R"({"scope":"s","reason":"partner","device":"d","expiresAt":"3","issuedAt":1,)"
       R"("nonce":"n","notBefore":2,"schema":"unlock/v1"})",
       false},  // a date as text
      {R"({"scope":"s","reason":"partner","expiresAt":3,"issuedAt":1,"nonce":"n",)"
       R"("notBefore":2,"schema":"unlock/v1"})",
       false},  // no device
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::json::decode<UnlockToken>(platform::toBytes(c.text)).has_value(), c.reads)
        << c.text;
  }
  const auto token = platform::json::decode<UnlockToken>(platform::toBytes(cases[2].text));
  ASSERT_TRUE(token);
  EXPECT_EQ(token->reason.rawValue, "a_new_word");
  EXPECT_EQ(platform::toString(platform::json::encode(token->reason)), R"("a_new_word")");
}

TEST(UnlockTokenScopes, Table) {
  struct Case {
    const char* scope;
    bool lockOpen;
    bool keyRelease;
    std::set<std::string> loosen;
  };
  const std::vector<Case> cases = {
      {"lock_open", true, false, {}},
      {"key_release", false, true, {}},
      {"loosen:blocker.adult", false, false, {"blocker.adult"}},
      {"loosen:*", false, false, {"*"}},
      {"loosen:", false, false, {""}},
      {"loosen:loosen:x", false, false, {"loosen:x"}},
      {"LOCK_OPEN", false, false, {}},
      {"Loosen:x", false, false, {}},
      {"lock_open ", false, false, {}},
      {"", false, false, {}},
  };
  for (const auto& c : cases) {
    UnlockToken token = baseToken();
    token.scope = c.scope;
    const UnlockScopes scopes = token.scopes();
    EXPECT_EQ(scopes.lockOpen, c.lockOpen) << c.scope;
    EXPECT_EQ(scopes.keyRelease, c.keyRelease) << c.scope;
    EXPECT_EQ(scopes.loosen, c.loosen) << c.scope;
  }
  UnlockToken other = baseToken();
  other.scope = "everything";
  EXPECT_EQ(other.scopes(), UnlockScopes::none);
}

// --- verification ------------------------------------------------------------

struct Presented {
  SignedUnlock envelope;
  std::string device = "device-1";
  TrustedNow now = TrustedNow::trusted(kNotBefore.adding(10));
  std::set<std::string> spent = {"older-nonce"};
  UnlockLock lock{kLockStart, "owner@example.com"};
};

class UnlockVerify : public ::testing::Test {
 protected:
  SignedUnlock sign(const UnlockToken& token, bool namingKey = true) const {
    return signer.envelope(platform::toString(platform::json::encode(token)), namingKey);
  }
  // The base case with one change to the token.
  Presented with(const std::function<void(UnlockToken&)>& change) const {
    UnlockToken token = baseToken();
    change(token);
    return Presented{sign(token)};
  }
  std::optional<UnlockRefusal> refusal(const Presented& p) const {
    try {
      verifier.verify(p.envelope, p.device, p.now, p.spent, p.lock);
      return std::nullopt;
    } catch (const UnlockVerifier::Failure& failure) {
      return failure.kind();
    }
  }

  TestSigner signer;
  TestSigner stranger;
  UnlockVerifier verifier{std::vector<Bytes>{signer.publicKey()}};
};

TEST_F(UnlockVerify, GivesTheTokenThatWasSigned) {
  for (bool namingKey : {true, false}) {
    const Presented p{sign(baseToken(), namingKey)};
    EXPECT_EQ(verifier.verify(p.envelope, p.device, p.now, p.spent, p.lock), baseToken());
  }
}

TEST_F(UnlockVerify, RefusalOrderTable) {
  const auto provisional = TrustedNow::provisional(kNotBefore.adding(10));
  // Everything wrong that comes after the step under test, so that the table
  // shows which check decides first.
  const auto allLater = [](UnlockToken& t) {
    t.account = "someone-else";
    t.issuedAt = kLockStart.adding(-10'000);
    t.nonce = "older-nonce";  // spent
  };

  struct Case {
    const char* name;
    Presented presented;
    std::optional<UnlockRefusal> expected;
  };
  std::vector<Case> cases;
  const auto add = [&](const char* name, Presented p, std::optional<UnlockRefusal> expected) {
    cases.push_back({name, std::move(p), expected});
  };

  add("good", Presented{sign(baseToken())}, std::nullopt);
  {
    Presented p{sign(baseToken())};
    p.envelope.payload.insert(4, "\n");
    p.envelope.kid = "0000000000000000";
    p.device = "other";
    p.now = provisional;
    add("payload not Base64 before all else", p, UnlockRefusal::malformed);
  }
  {
    Presented p{sign(baseToken())};
    p.envelope.sig += "=";
    add("signature not Base64", p, UnlockRefusal::malformed);
  }
  {
    Presented p{stranger.envelope(platform::toString(platform::json::encode(baseToken())))};
    p.now = provisional;
    add("key id not pinned", p, UnlockRefusal::unknownKey);
  }
  {
    Presented p{stranger.envelope("not json", false)};
    add("unnamed stranger's signature over junk", p, UnlockRefusal::badSignature);
  }
  {
    Presented p{sign(baseToken())};
    UnlockToken forged = baseToken();
    forged.scope = "key_release";
    p.envelope.payload = sign(forged).payload;
    add("payload changed after signing", p, UnlockRefusal::badSignature);
  }
  add("signed, not JSON", Presented{signer.envelope("not json")}, UnlockRefusal::malformed);
  add("signed, wrong shape", Presented{signer.envelope(R"({"schema":"unlock/v1"})")},
      UnlockRefusal::malformed);
  {
    Presented p = with([&](UnlockToken& t) {
      t.schema = "unlock/v2";
      t.device = "other";
      allLater(t);
    });
    p.now = provisional;
    add("other schema", p, UnlockRefusal::unknownSchema);
  }
  {
    Presented p = with([&](UnlockToken& t) {
      t.device = "Device-1";
      allLater(t);
    });
    p.now = provisional;
    add("device differs in case, clock provisional", p, UnlockRefusal::wrongDevice);
  }
  {
    Presented p = with(allLater);
    p.now = provisional;
    add("provisional clock", p, UnlockRefusal::notYet);
  }
  {
    Presented p = with([](UnlockToken&) {});
    p.now = TrustedNow::provisional(kNotBefore);
    add("provisional clock at a time within the window", p, UnlockRefusal::notYet);
  }
  {
    Presented p = with(allLater);
    p.now = TrustedNow::trusted(kNotBefore.adding(-0.001));
    add("a moment before notBefore", p, UnlockRefusal::notYet);
  }
  {
    Presented p{sign(baseToken())};
    p.now = TrustedNow::trusted(kNotBefore);
    add("exactly notBefore", p, std::nullopt);
  }
  {
    Presented p = with(allLater);
    p.now = TrustedNow::trusted(kExpires);
    add("exactly expiresAt, also spent", p, UnlockRefusal::expired);
  }
  {
    Presented p{sign(baseToken())};
    p.now = TrustedNow::trusted(kExpires.adding(-0.001));
    add("just before expiresAt", p, std::nullopt);
  }
  add("spent, also wrong account and before the lock", with(allLater), UnlockRefusal::spent);
  add("wrong account, also before the lock", with([](UnlockToken& t) {
        t.account = "someone-else";
        t.issuedAt = kLockStart.adding(-10'000);
      }),
      UnlockRefusal::wrongAccount);
  add("account differs only in case", with([](UnlockToken& t) { t.account = "OWNER@example.COM"; }),
      std::nullopt);
  add("no account for an owned lock", with([](UnlockToken& t) { t.account.reset(); }),
      UnlockRefusal::wrongAccount);
  {
    Presented p = with([](UnlockToken& t) { t.account.reset(); });
    p.lock.owner.reset();
    add("no account, lock without owner", p, std::nullopt);
  }
  {
    Presented p = with([](UnlockToken& t) { t.account = "someone-else"; });
    p.lock = UnlockLock::none;
    add("any account, no lock at all", p, std::nullopt);
  }
  add("issued at start less 300 s",
      with([](UnlockToken& t) { t.issuedAt = kLockStart.adding(-300); }), std::nullopt);
  add("issued at start less 301 s",
      with([](UnlockToken& t) { t.issuedAt = kLockStart.adding(-301); }),
      UnlockRefusal::beforeLock);
  {
    Presented p = with([](UnlockToken& t) { t.issuedAt = kLockStart.adding(-100'000); });
    p.lock.startedAt.reset();
    add("issued long before, lock without start", p, std::nullopt);
  }

  for (const auto& c : cases) {
    EXPECT_EQ(refusal(c.presented), c.expected) << c.name;
  }
}

TEST_F(UnlockVerify, ATokenWorksOnceAcrossARestart) {
  SpentUnlocks table;
  const Presented p{sign(baseToken())};
  const UnlockToken token = verifier.verify(p.envelope, p.device, p.now, table.all(), p.lock);
  table.spend(token);
  table.prune(p.now);

  // The table is written and read back, as at the next start.
  const auto reread = platform::json::decode<SpentUnlocks>(platform::json::encode(table));
  ASSERT_TRUE(reread);
  try {
    verifier.verify(p.envelope, p.device, p.now, reread->all(), p.lock);
    ADD_FAILURE() << "a spent token was honoured again";
  } catch (const UnlockVerifier::Failure& failure) {
    EXPECT_EQ(failure.kind(), UnlockRefusal::spent);
  }
}

// --- the spent table ----------------------------------------------------------

UnlockToken tokenWith(std::string nonce, Date expiresAt) {
  UnlockToken token = baseToken();
  token.nonce = std::move(nonce);
  token.expiresAt = expiresAt;
  return token;
}

TEST(SpentUnlocks, SpendingANonceAgainKeepsTheLaterCallsExpiry) {
  SpentUnlocks table;
  EXPECT_TRUE(table.all().empty());
  table.spend(tokenWith("a", Date(500)));
  table.spend(tokenWith("b", Date(100)));
  table.spend(tokenWith("a", Date(200)));
  EXPECT_EQ(table.nonces, (std::map<std::string, Date>{{"a", Date(200)}, {"b", Date(100)}}));
  EXPECT_EQ(table.all(), (std::set<std::string>{"a", "b"}));
}

TEST(SpentUnlocks, PruneKeepsTheLatestExpiriesUpToTheCap) {
  SpentUnlocks table;
  // Expiries run against the nonces' text order, so keeping the first 2000
  // by name would keep the wrong ones.
  for (int i = 0; i < 2001; ++i) {
    table.spend(tokenWith("n" + std::to_string(10000 + i), Date(1'000'000 - i)));
  }
  const SpentUnlocks full = table;
  table.prune(TrustedNow::trusted(Date(5'000'000)));  // all expired: only the cap counts
  ASSERT_EQ(table.nonces.size(), 2000u);
  EXPECT_FALSE(table.nonces.contains("n12000"));  // the earliest expiry went
  EXPECT_TRUE(table.nonces.contains("n10000"));
  EXPECT_TRUE(table.nonces.contains("n11999"));

  SpentUnlocks atCap = full;
  atCap.nonces.erase("n10500");
  const SpentUnlocks before = atCap;
  atCap.prune(TrustedNow::provisional(Date(0)));
  EXPECT_EQ(atCap, before);
}

TEST(SpentUnlocks, PruneOnAFarLargerTableKeepsExactlyTheLatest) {
  SpentUnlocks table;
  for (int i = 0; i < 5000; ++i) {
    // A scattered order of expiries, each distinct.
    table.spend(tokenWith("x" + std::to_string(i), Date((i * 7919) % 5000)));
  }
  table.prune(TrustedNow::trusted(Date(0)));
  ASSERT_EQ(table.nonces.size(), 2000u);
  for (const auto& [nonce, expiry] : table.nonces) EXPECT_GE(expiry, Date(3000)) << nonce;
}

TEST(SpentUnlocks, JsonForm) {
  SpentUnlocks table;
  table.spend(tokenWith("b", Date::fromMilliseconds(2000)));
  table.spend(tokenWith("a", Date::fromMilliseconds(1000.5)));
  EXPECT_EQ(platform::toString(platform::json::encode(table)),
            R"({"nonces":{"a":1000.5,"b":2000}})");
  EXPECT_EQ(platform::toString(platform::json::encode(SpentUnlocks{})), R"({"nonces":{}})");
  EXPECT_EQ(platform::json::decode<SpentUnlocks>(platform::json::encode(table)), table);
  for (const char* text :
       {"{}", R"({"nonces":null})", R"({"nonces":[]})", R"({"nonces":{"a":"1"}})", R"([])", ""}) {
    EXPECT_EQ(platform::json::decode<SpentUnlocks>(platform::toBytes(text)), std::nullopt) << text;
  }
}

// --- the device binding -----------------------------------------------------

TEST(UnlockDevice, BoundTable) {
  using Id = std::optional<std::string>;
  struct Case {
    Id stored;
    Id asked;
    bool lockHolds;
    Id expected;
  };
  const std::vector<Case> cases = {
      {"A", "B", true, "A"},
      {"A", "B", false, "B"},
      {std::nullopt, "B", true, "B"},
      {std::nullopt, "B", false, "B"},
      {"A", "", false, "A"},
      {"A", "", true, "A"},
      {"A", std::nullopt, false, "A"},
      {std::nullopt, "", false, std::nullopt},
      {std::nullopt, std::nullopt, true, std::nullopt},
      {"A", "A", true, "A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnlockDevice::bound(c.stored, c.asked, c.lockHolds), c.expected)
        << c.stored.value_or("-") << " " << c.asked.value_or("-") << " " << c.lockHolds;
  }
}

TEST(UnlockLock, NoneHasNeitherStartNorOwner) {
  EXPECT_EQ(UnlockLock::none.startedAt, std::nullopt);
  EXPECT_EQ(UnlockLock::none.owner, std::nullopt);
  EXPECT_EQ(UnlockLock::slack, 300);
}

}  // namespace
}  // namespace MacPolicy
