#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "lib/policy/signed_envelope.hpp"
#include "lib/policy/tests/test_signer.hpp"
#include "lib/policy/time_answer.hpp"
#include "lib/policy/time_asking.hpp"
#include "lib/policy/time_problem.hpp"
#include "lib/policy/time_token.hpp"
#include "lib/policy/time_verifier.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {

// Failures name problems and refusals by their words.
void PrintTo(TimeRefusal refusal, std::ostream* out) { *out << platform::rawValue(refusal); }
void PrintTo(TimeProblem problem, std::ostream* out) { *out << platform::rawValue(problem); }

namespace {

using platform::Bytes;
using platform::Date;
using testing::TestSigner;

// --- words ------------------------------------------------------------------

TEST(TimeWords, ProblemsAndRefusalsReadBackTheirWords) {
  const std::vector<std::pair<TimeProblem, std::string>> problems = {
      {TimeProblem::offline, "offline"},         {TimeProblem::signingOff, "signing_off"},
      {TimeProblem::unreachable, "unreachable"}, {TimeProblem::notMarvane, "not_marvane"},
      {TimeProblem::refused, "refused"},
  };
  for (const auto& [problem, word] : problems) {
    EXPECT_EQ(platform::rawValue(problem), word);
    EXPECT_EQ(platform::fromRawValue<TimeProblem>(word), problem);
  }
  const std::vector<std::pair<TimeRefusal, std::string>> refusals = {
      {TimeRefusal::malformed, "malformed"},
      {TimeRefusal::badSignature, "badSignature"},
      {TimeRefusal::unknownSchema, "unknownSchema"},
      {TimeRefusal::wrongNonce, "wrongNonce"},
      {TimeRefusal::tooSlow, "tooSlow"},
      {TimeRefusal::unknownKey, "unknownKey"},
  };
  for (const auto& [refusal, word] : refusals) {
    EXPECT_EQ(platform::rawValue(refusal), word);
    EXPECT_EQ(platform::fromRawValue<TimeRefusal>(word), refusal);
  }
  for (const char* other : {"", "signingOff", "Offline", "not_marvane ", "bad_signature"}) {
    EXPECT_EQ(platform::fromRawValue<TimeProblem>(other), std::nullopt) << other;
    EXPECT_EQ(platform::fromRawValue<TimeRefusal>(other), std::nullopt) << other;
  }
}

// --- the token ----------------------------------------------------------------

TEST(TimeTokenJson, WritesSortedKeysAndMillisecondsAndRequiresAllThree) {
  const TimeToken token(Date::fromMilliseconds(1'700'000'000'123), "abc");
  EXPECT_EQ(token.schema, "time/v1");
  EXPECT_EQ(platform::toString(platform::json::encode(token)),
            R"({"nonce":"abc","schema":"time/v1","serverTime":1700000000123})");
  EXPECT_EQ(platform::json::decode<TimeToken>(platform::json::encode(token)), token);
  for (const char* text : {R"({"schema":"time/v1","serverTime":1})",
                           R"({"nonce":"a","serverTime":1})", R"({"nonce":"a","schema":"time/v1"})",
                           R"({"nonce":"a","schema":"time/v1","serverTime":"1"})",
                           R"({"nonce":"a","schema":"time/v1","serverTime":null})"}) {
    EXPECT_EQ(platform::json::decode<TimeToken>(platform::toBytes(text)), std::nullopt) << text;
  }
}

// --- the nonce and the HTTP answer ------------------------------------------

TEST(TimeAnswerNonce, Is32CharactersOfTheAlphabetAndFresh) {
  std::set<std::string> seen;
  std::set<char> used;
  for (int i = 0; i < 200; ++i) {
    const std::string nonce = TimeAnswer::nonce();
    ASSERT_EQ(nonce.size(), 32u);
    for (char c : nonce) {
      ASSERT_NE(TimeAnswer::nonceAlphabet.find(c), std::string_view::npos) << nonce;
      used.insert(c);
    }
    seen.insert(nonce);
  }
  EXPECT_EQ(seen.size(), 200u);
  // 6400 draws from 64 letters miss one with a chance far below 1e-30.
  EXPECT_EQ(used.size(), 64u);
}

TEST(TimeAnswerRead, Table) {
  const TestSigner signer;
  const SignedUnlock envelope = signer.envelope(R"({"nonce":"n","schema":"time/v1"})");
  const Bytes envelopeBody = platform::json::encode(envelope);
  const auto body = [](std::string_view text) { return std::optional(platform::toBytes(text)); };

  struct Case {
    const char* name;
    std::optional<int> status;
    std::optional<Bytes> body;
    bool failed;
    std::variant<SignedUnlock, TimeProblem> expected;
  };
  const std::vector<Case> cases = {
      {"200 with an envelope", 200, envelopeBody, false, envelope},
      {"200 with an envelope, transfer failed", 200, envelopeBody, true, TimeProblem::unreachable},
      {"no status", std::nullopt, envelopeBody, false, TimeProblem::unreachable},
      {"no status, nothing at all", std::nullopt, std::nullopt, true, TimeProblem::unreachable},
      {"200 without a body", 200, std::nullopt, false, TimeProblem::notMarvane},
      {"200 with an empty body", 200, body(""), false, TimeProblem::notMarvane},
      {"200 with {}", 200, body("{}"), false, TimeProblem::notMarvane},
      {"200 with text", 200, body("hello"), false, TimeProblem::notMarvane},
      {"200 with an empty sig", 200, body(R"({"payload":"cGF5","sig":""})"), false,
       TimeProblem::notMarvane},
      {"200 with an empty payload", 200, body(R"({"payload":"","sig":"c2ln"})"), false,
       TimeProblem::notMarvane},
      {"200 with a non-Base64 envelope", 200, body(R"({"payload":"!","sig":"?"})"), false,
       SignedUnlock{"!", "?", {}}},
      {"503 signing_off inside text", 503, body(R"({"error":"time signing_off now"})"), false,
       TimeProblem::signingOff},
      {"503 signing_off in capitals", 503, body("SIGNING_OFF"), false, TimeProblem::notMarvane},
      {"503 signing_off after invalid UTF-8", 503, body("\xff\xfe signing_off"), false,
       TimeProblem::signingOff},
      {"503 without a body", 503, std::nullopt, false, TimeProblem::notMarvane},
      {"503 with another text", 503, body("maintenance"), false, TimeProblem::notMarvane},
      {"500 with any body", 500, body("signing_off"), false, TimeProblem::notMarvane},
      {"500 with an envelope", 500, envelopeBody, false, TimeProblem::notMarvane},
      {"404", 404, std::nullopt, false, TimeProblem::notMarvane},
      {"204 with an envelope", 204, envelopeBody, false, TimeProblem::notMarvane},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeAnswer::read(c.status, c.body, c.failed), c.expected) << c.name;
  }
}

// --- the schedule -----------------------------------------------------------

TEST(TimeAsking, RetryDelays) {
  const std::vector<std::pair<std::int64_t, double>> table = {
      {-5, 10},
      {0, 10},
      {1, 10},
      {2, 20},
      {3, 40},
      {4, 80},
      {5, 160},
      {6, 320},
      {7, 640},
      {8, 900},
      {9, 900},
      {100, 900},
      {std::numeric_limits<std::int64_t>::max(), 900},
      {std::numeric_limits<std::int64_t>::min(), 10},
  };
  for (const auto& [failures, delay] : table) {
    EXPECT_EQ(TimeAsking::retry(failures), delay) << failures;
  }
}

TEST(TimeAsking, StartsDueAndAsksOncePerMoment) {
  TimeAsking asking(100);
  EXPECT_EQ(asking.dueAt, 100.0);
  EXPECT_FALSE(asking.shouldAsk(99.9));
  EXPECT_TRUE(asking.shouldAsk(100));
  EXPECT_TRUE(asking.asking);
  EXPECT_EQ(asking.lastAskAt, 100.0);
  EXPECT_FALSE(asking.shouldAsk(100));
  EXPECT_FALSE(asking.shouldAsk(5000));  // still in flight
}

TEST(TimeAsking, NeverAsksAtATimeThatIsNotANumber) {
  TimeAsking asking(100);
  EXPECT_FALSE(asking.shouldAsk(std::nan("")));
  EXPECT_FALSE(asking.asking);
  asking.dueAt.reset();
  EXPECT_FALSE(asking.shouldAsk(1e9));
}

TEST(TimeAsking, FailuresDoubleTheDelayAndASuccessResetsThem) {
  TimeAsking asking(0);
  double t = 0;
  for (double delay : {10.0, 20.0, 40.0}) {
    ASSERT_TRUE(asking.shouldAsk(t));
    t += 1;
    asking.failed(t);
    EXPECT_FALSE(asking.asking);
    EXPECT_EQ(asking.dueAt, t + delay);
    t = *asking.dueAt;
  }
  EXPECT_EQ(asking.failures, 3);
  ASSERT_TRUE(asking.shouldAsk(t));
  asking.answered(t + 2);
  EXPECT_EQ(asking.failures, 0);
  EXPECT_FALSE(asking.asking);
  EXPECT_EQ(asking.dueAt, t + 2 + 21600);
}

TEST(TimeAsking, PokeMakesItDueButKeepsTheGapBetweenStarts) {
  TimeAsking asking(0);
  const double t = 50;
  asking.poke(t);  // due at 50
  ASSERT_TRUE(asking.shouldAsk(t));
  asking.failed(t);
  asking.poke(t);
  EXPECT_EQ(asking.dueAt, t);
  EXPECT_EQ(asking.failures, 0);
  EXPECT_FALSE(asking.shouldAsk(t + 4.9));
  EXPECT_TRUE(asking.shouldAsk(t + 5));
}

TEST(TimeAsking, PokeLeavesARequestInFlight) {
  TimeAsking asking(0);
  ASSERT_TRUE(asking.shouldAsk(0));
  asking.poke(10);
  EXPECT_TRUE(asking.asking);
  EXPECT_FALSE(asking.shouldAsk(20));
}

TEST(TimeAsking, OfflineStopsAskingAndAReturningPathMakesItDue) {
  TimeAsking asking(0);
  ASSERT_TRUE(asking.shouldAsk(0));
  asking.failed(1);
  asking.failed(2);  // two failures: due at 22
  asking.network(false, 30);
  EXPECT_TRUE(asking.offline);
  EXPECT_FALSE(asking.shouldAsk(100));
  asking.network(false, 40);  // still down: nothing moves
  EXPECT_EQ(asking.dueAt, 22.0);
  asking.network(true, 200);
  EXPECT_FALSE(asking.offline);
  EXPECT_EQ(asking.dueAt, 200.0);
  EXPECT_EQ(asking.failures, 0);
  asking.network(true, 300);  // online while online: not "came back"
  EXPECT_EQ(asking.dueAt, 200.0);
  EXPECT_TRUE(asking.shouldAsk(200));
}

// --- verification ------------------------------------------------------------

std::string tokenText(std::string_view schema, std::string_view nonce,
                      std::string_view serverTime = "1700000000123") {
  return R"({"nonce":")" + std::string(nonce) + R"(","schema":")" + std::string(schema) +
         R"(","serverTime":)" + std::string(serverTime) + "}";
}

class TimeVerify : public ::testing::Test {
 protected:
  std::optional<TimeRefusal> refusal(const SignedUnlock& envelope, std::string_view nonce,
                                     double roundTrip) const {
    try {
      verifier.verify(envelope, nonce, roundTrip);
      return std::nullopt;
    } catch (const TimeVerifier::Failure& failure) {
      return failure.kind();
    }
  }

  TestSigner signer;
  TestSigner stranger;
  TimeVerifier verifier{std::vector<Bytes>{signer.publicKey()}};
};

TEST_F(TimeVerify, GivesTheServerTimeOfAGoodReading) {
  const std::string nonce = TimeAnswer::nonce();
  for (bool namingKey : {true, false}) {
    EXPECT_EQ(verifier.verify(signer.envelope(tokenText("time/v1", nonce), namingKey), nonce, 0.4),
              Date::fromMilliseconds(1'700'000'000'123));
  }
}

TEST_F(TimeVerify, RefusalOrderTable) {
  const std::string n = "nonce-1";
  const std::string good = tokenText("time/v1", n);
  SignedUnlock badBase64 = signer.envelope(good);
  badBase64.payload += "\n";
  SignedUnlock tampered = signer.envelope(good);
  tampered.payload = signer.envelope(tokenText("time/v1", n, "1800000000000")).payload;
  SignedUnlock tamperedNotJson = signer.envelope(good);
  tamperedNotJson.payload = signer.envelope("not json").payload;
  const double nan = std::numeric_limits<double>::quiet_NaN();

  struct Case {
    const char* name;
    SignedUnlock envelope;
    std::string nonce;
    double roundTrip;
    std::optional<TimeRefusal> expected;
  };
  const std::vector<Case> cases = {
      {"good", signer.envelope(good), n, 1, std::nullopt},
      {"payload not Base64, key unknown too",
       {badBase64.payload, badBase64.sig, "ffff"},
       "x",
       99,
       TimeRefusal::malformed},
      {"payload not Base64", badBase64, n, 1, TimeRefusal::malformed},
      {"key id not pinned, also slow", stranger.envelope(good), n, 99, TimeRefusal::unknownKey},
      {"unnamed stranger's key", stranger.envelope(good, false), n, 1, TimeRefusal::badSignature},
      {"tampered payload", tampered, n, 1, TimeRefusal::badSignature},
      {"tampered payload that is not JSON", tamperedNotJson, n, 1, TimeRefusal::badSignature},
      {"signed, not JSON", signer.envelope("not json"), n, 1, TimeRefusal::malformed},
      {"signed, nonce missing", signer.envelope(R"({"schema":"time/v1","serverTime":1})"), n, 1,
       TimeRefusal::malformed},
      {"signed, schema missing", signer.envelope(R"({"nonce":"nonce-1","serverTime":1})"), n, 1,
       TimeRefusal::malformed},
      {"signed, time as text", signer.envelope(tokenText("time/v1", n, "\"1\"")), n, 1,
       TimeRefusal::malformed},
      {"signed, ISO date", signer.envelope(tokenText("time/v1", n, "\"2023-11-14T22:13:20Z\"")), n,
       1, TimeRefusal::malformed},
      {"other schema, wrong nonce, slow", signer.envelope(tokenText("time/v2", "other")), n, 99,
       TimeRefusal::unknownSchema},
      {"schema in capitals", signer.envelope(tokenText("TIME/V1", n)), n, 1,
       TimeRefusal::unknownSchema},
      {"another request's nonce, slow", signer.envelope(tokenText("time/v1", "nonce-2")), n, 99,
       TimeRefusal::wrongNonce},
      {"nonce differs in case", signer.envelope(tokenText("time/v1", "NONCE-1")), n, 1,
       TimeRefusal::wrongNonce},
      {"both nonces empty", signer.envelope(tokenText("time/v1", "")), "", 1,
       TimeRefusal::wrongNonce},
      {"round trip 0", signer.envelope(good), n, 0, std::nullopt},
      {"round trip 20.0", signer.envelope(good), n, 20.0, std::nullopt},
      {"round trip 20.001", signer.envelope(good), n, 20.001, TimeRefusal::tooSlow},
      {"round trip -0.001", signer.envelope(good), n, -0.001, TimeRefusal::tooSlow},
      {"round trip NaN", signer.envelope(good), n, nan, TimeRefusal::tooSlow},
      {"round trip infinite", signer.envelope(good), n, INFINITY, TimeRefusal::tooSlow},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(refusal(c.envelope, c.nonce, c.roundTrip), c.expected) << c.name;
  }
}

TEST_F(TimeVerify, AVerifierWithoutKeysBelievesNothing) {
  const TimeVerifier empty{std::vector<Bytes>{}};
  const std::string good = tokenText("time/v1", "n");
  try {
    empty.verify(signer.envelope(good), "n", 1);
    ADD_FAILURE() << "verified without keys";
  } catch (const TimeVerifier::Failure& failure) {
    EXPECT_EQ(failure.kind(), TimeRefusal::unknownKey);
  }
  try {
    empty.verify(signer.envelope(good, false), "n", 1);
    ADD_FAILURE() << "verified without keys";
  } catch (const TimeVerifier::Failure& failure) {
    EXPECT_EQ(failure.kind(), TimeRefusal::badSignature);
  }
}

}  // namespace
}  // namespace MacPolicy
