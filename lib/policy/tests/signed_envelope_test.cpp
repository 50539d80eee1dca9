#include "lib/policy/signed_envelope.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "lib/policy/pinned_keys.hpp"
#include "lib/policy/tests/test_signer.hpp"
#include "platform/json/base64.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {
namespace {

using platform::Bytes;
using testing::TestSigner;

bool isLowerHex(const std::string& text) {
  return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string upperCased(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST(SigningKeys, PinnedIsOneKeyOf32Bytes) {
  ASSERT_EQ(SigningKeys::pinned().size(), 1u);
  EXPECT_EQ(SigningKeys::pinned().front().size(), 32u);
  EXPECT_EQ(&SigningKeys::pinned(), &SigningKeys::pinned());
  EXPECT_EQ(PinnedSigningKeys(SigningKeys::pinned()).keys.size(), 1u);
}

TEST(SigningKeys, KidIsTheFirstEightDigestBytesInLowerHex) {
  // SHA-256 of the empty message starts e3b0c44298fc1c14.
  EXPECT_EQ(SigningKeys::kid(Bytes{}), "e3b0c44298fc1c14");
  // SHA-256("abc") starts ba7816bf8f01cfea.
  EXPECT_EQ(SigningKeys::kid(platform::toBytes("abc")), "ba7816bf8f01cfea");
  for (int i = 0; i < 8; ++i) {
    const std::string kid = SigningKeys::kid(TestSigner().publicKey());
    EXPECT_EQ(kid.size(), 16u);
    EXPECT_TRUE(isLowerHex(kid)) << kid;
  }
}

TEST(PinnedSigningKeys, KeepsOnlyKeysOf32BytesInOrderWithDuplicates) {
  const TestSigner a, b;
  const PinnedSigningKeys keys(
      {a.publicKey(), Bytes(31, 1), b.publicKey(), Bytes{}, Bytes(33, 1), a.publicKey()});
  ASSERT_EQ(keys.keys.size(), 3u);
  EXPECT_EQ(keys.keys[0].kid, a.kid());
  EXPECT_EQ(keys.keys[1].kid, b.kid());
  EXPECT_EQ(keys.keys[2].kid, a.kid());
  EXPECT_EQ(Bytes(keys.keys[1].key.begin(), keys.keys[1].key.end()), b.publicKey());
}

struct CheckCase {
  const char* name;
  std::vector<int> listed;             // which signers are pinned, by index
  int signer;                          // who signs the message
  std::optional<int> named;            // whose key id the check names, if any
  std::optional<std::string> kidText;  // a literal key id instead
  KeyCheck expected;
};

TEST(PinnedSigningKeys, CheckTable) {
  const std::vector<TestSigner> signers(3);
  const Bytes message = platform::toBytes("{\"schema\":\"time/v1\"}");
  const std::vector<CheckCase> cases = {
      {"named key verifies", {0, 1}, 1, 1, {}, KeyCheck::valid},
      {"unnamed: second key of the list", {0, 1}, 1, {}, {}, KeyCheck::valid},
      {"unnamed: nobody pinned signed", {0, 1}, 2, {}, {}, KeyCheck::badSignature},
      {"named key did not sign", {0, 1}, 1, 0, {}, KeyCheck::badSignature},
      {"named key is not pinned", {0, 1}, 2, 2, {}, KeyCheck::unknownKey},
      {"empty list with a key id", {}, 0, 0, {}, KeyCheck::unknownKey},
      {"empty list without a key id", {}, 0, {}, {}, KeyCheck::badSignature},
      {"empty key id matches nothing", {0}, 0, {}, "", KeyCheck::unknownKey},
  };
  for (const auto& c : cases) {
    std::vector<Bytes> raw;
    for (int i : c.listed) raw.push_back(signers[i].publicKey());
    std::optional<std::string> kid = c.kidText;
    if (c.named) kid = signers[*c.named].kid();
    EXPECT_EQ(PinnedSigningKeys(raw).check(signers[c.signer].sign(message), message, kid),
              c.expected)
        << c.name;
  }
}

TEST(PinnedSigningKeys, KeyIdLetterCaseCounts) {
  const TestSigner signer;
  const Bytes message = platform::toBytes("hello");
  const PinnedSigningKeys keys({signer.publicKey()});
  std::string shouted = upperCased(signer.kid());
  if (shouted == signer.kid()) shouted = "X" + shouted.substr(1);  // all digits: still differs
  EXPECT_EQ(keys.check(signer.sign(message), message, shouted), KeyCheck::unknownKey);
  EXPECT_EQ(keys.check(signer.sign(message), message, signer.kid()), KeyCheck::valid);
}

TEST(PinnedSigningKeys, OnlyTheFirstPairOfAKeyIdIsTried) {
  const TestSigner first, second;
  const Bytes message = platform::toBytes("hello");
  PinnedSigningKeys keys({first.publicKey(), second.publicKey()});
  keys.keys[1].kid = keys.keys[0].kid;  // two pairs share one key id
  EXPECT_EQ(keys.check(second.sign(message), message, first.kid()), KeyCheck::badSignature);
  EXPECT_EQ(keys.check(first.sign(message), message, first.kid()), KeyCheck::valid);
}

TEST(PinnedSigningKeys, SignatureOfAnyOtherLengthDoesNotVerify) {
  const TestSigner signer;
  const Bytes message = platform::toBytes("hello");
  Bytes signature = signer.sign(message);
  signature.push_back(0);
  EXPECT_EQ(PinnedSigningKeys({signer.publicKey()}).check(signature, message, std::nullopt),
            KeyCheck::badSignature);
  signature.resize(63);
  EXPECT_EQ(PinnedSigningKeys({signer.publicKey()}).check(signature, message, std::nullopt),
            KeyCheck::badSignature);
}

TEST(SignedUnlockJson, ReadsAndWritesItsThreeKeys) {
  const SignedUnlock full{"cGF5", "c2ln", "0123456789abcdef"};
  EXPECT_EQ(platform::toString(platform::json::encode(full)),
            R"({"kid":"0123456789abcdef","payload":"cGF5","sig":"c2ln"})");
  EXPECT_EQ(platform::toString(platform::json::encode(SignedUnlock{"cGF5", "c2ln", {}})),
            R"({"payload":"cGF5","sig":"c2ln"})");
  EXPECT_EQ(platform::json::decode<SignedUnlock>(platform::json::encode(full)), full);

  struct Case {
    const char* text;
    std::optional<SignedUnlock> expected;
  };
  const std::vector<Case> cases = {
      {R"({"payload":"a","sig":"b"})", SignedUnlock{"a", "b", {}}},
      {R"({"payload":"a","sig":"b","kid":null})", SignedUnlock{"a", "b", {}}},
      {R"({"payload":"a","sig":"b","kid":"k","extra":1})", SignedUnlock{"a", "b", "k"}},
      {R"({"payload":"","sig":""})", SignedUnlock{"", "", {}}},
      {R"({"sig":"b"})", std::nullopt},
      {R"({"payload":"a"})", std::nullopt},
      {R"({"payload":null,"sig":"b"})", std::nullopt},
      {R"({"payload":1,"sig":"b"})", std::nullopt},
      {R"({"payload":"a","sig":"b","kid":7})", std::nullopt},
      {R"(["a","b"])", std::nullopt},
      {R"("payload")", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::json::decode<SignedUnlock>(platform::toBytes(c.text)), c.expected)
        << c.text;
  }
}

TEST(SignedUnlockJson, EqualityTakesAllThreeFields) {
  const SignedUnlock base{"a", "b", "k"};
  EXPECT_EQ(base, (SignedUnlock{"a", "b", "k"}));
  EXPECT_NE(base, (SignedUnlock{"x", "b", "k"}));
  EXPECT_NE(base, (SignedUnlock{"a", "x", "k"}));
  EXPECT_NE(base, (SignedUnlock{"a", "b", std::nullopt}));
}

class OpenEnvelope : public ::testing::Test {
 protected:
  static constexpr const char* kStatement = R"({"nonce":"n1","schema":"time/v1"})";

  std::variant<Bytes, EnvelopeRefusal> open(const SignedUnlock& envelope) const {
    return openEnvelope(envelope, PinnedSigningKeys({signer.publicKey()}));
  }

  TestSigner signer;
};

TEST_F(OpenEnvelope, GivesTheSignedBytesExactly) {
  for (bool namingKey : {true, false}) {
    const auto opened = open(signer.envelope(kStatement, namingKey));
    ASSERT_TRUE(std::holds_alternative<Bytes>(opened));
    EXPECT_EQ(platform::toString(std::get<Bytes>(opened)), kStatement);
  }
}

TEST_F(OpenEnvelope, BadBase64IsMalformedEvenWhenTheSignatureWouldVerify) {
  const SignedUnlock good = signer.envelope(kStatement);
  const std::string payload = good.payload;
  ASSERT_GE(payload.size(), 8u);
  ASSERT_EQ(payload.find('='), std::string::npos);  // the statement is 33 bytes: no padding

  // A statement whose Base64 contains "+" and "/" and ends with padding.
  const Bytes binary{0xfb, 0xff, 0xbf, 0x3e, 0x00};
  const std::string binaryText = platform::json::base64Encode(binary);
  ASSERT_NE(binaryText.find('+'), std::string::npos);
  ASSERT_NE(binaryText.find('/'), std::string::npos);
  ASSERT_EQ(binaryText.back(), '=');
  const SignedUnlock binaryEnvelope{binaryText, platform::json::base64Encode(signer.sign(binary)),
                                    signer.kid()};
  ASSERT_TRUE(std::holds_alternative<Bytes>(open(binaryEnvelope)));

  auto urlSafe = binaryText;
  for (auto& c : urlSafe) c = c == '+' ? '-' : c == '/' ? '_' : c;
  const std::vector<std::pair<const char*, SignedUnlock>> cases = {
      {"line break in payload",
       {payload.substr(0, 4) + "\n" + payload.substr(4), good.sig, good.kid}},
      {"space in payload", {payload.substr(0, 4) + " " + payload.substr(4), good.sig, good.kid}},
      {"padding dropped",
       {binaryText.substr(0, binaryText.size() - 1), binaryEnvelope.sig, binaryEnvelope.kid}},
      {"URL-safe letters", {urlSafe, binaryEnvelope.sig, binaryEnvelope.kid}},
      {"signature not Base64", {good.payload, good.sig.substr(1), good.kid}},
      {"signature with line break", {good.payload, good.sig + "\n", good.kid}},
      // A malformed payload is refused before an unknown key id is looked at.
      {"bad payload and unknown key", {payload + "!", good.sig, "0000000000000000"}},
  };
  for (const auto& [name, envelope] : cases) {
    const auto opened = open(envelope);
    ASSERT_TRUE(std::holds_alternative<EnvelopeRefusal>(opened)) << name;
    EXPECT_EQ(std::get<EnvelopeRefusal>(opened), EnvelopeRefusal::malformed) << name;
  }
}

TEST_F(OpenEnvelope, AnyChangeToTheSignedBytesBreaksTheSignature) {
  const SignedUnlock good = signer.envelope(kStatement);
  const auto refusal = [&](std::string_view statement) {
    const SignedUnlock changed{platform::json::base64Encode(platform::toBytes(statement)), good.sig,
                               good.kid};
    const auto opened = open(changed);
    return std::holds_alternative<EnvelopeRefusal>(opened)
               ? std::optional(std::get<EnvelopeRefusal>(opened))
               : std::nullopt;
  };
  EXPECT_EQ(refusal(R"({"nonce":"n2","schema":"time/v1"})"), EnvelopeRefusal::badSignature);
  // The same JSON value, laid out with one more space, is different bytes.
  EXPECT_EQ(refusal(R"({"nonce": "n1","schema":"time/v1"})"), EnvelopeRefusal::badSignature);
  EXPECT_EQ(refusal(kStatement), std::nullopt);
}

TEST_F(OpenEnvelope, KeyRefusals) {
  const TestSigner stranger;
  const auto refusalOf = [&](const SignedUnlock& envelope) {
    const auto opened = open(envelope);
    return std::holds_alternative<EnvelopeRefusal>(opened)
               ? std::optional(std::get<EnvelopeRefusal>(opened))
               : std::nullopt;
  };
  EXPECT_EQ(refusalOf(stranger.envelope(kStatement)), EnvelopeRefusal::unknownKey);
  EXPECT_EQ(refusalOf(stranger.envelope(kStatement, false)), EnvelopeRefusal::badSignature);
  SignedUnlock misnamed = stranger.envelope(kStatement);
  misnamed.kid = signer.kid();
  EXPECT_EQ(refusalOf(misnamed), EnvelopeRefusal::badSignature);
}

}  // namespace
}  // namespace MacPolicy
