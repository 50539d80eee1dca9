/*
 * Pins the JSON wire form of the guardian key service's records and what their decoders accept.
 * Two helpers carry most tests: one encodes a record to text, the other decodes text into an
 * optional record, so literal JSON is compared in both directions. Encoded text is compared byte
 * for byte, which makes key order and the lack of whitespace part of the contract. The make
 * request has its own encode and decodeMakeRequest pair, because its password lives in
 * SecretBytes.
 */
#include "lib/ipc/guardian_key.hpp"

#include <gtest/gtest.h>

#include <string>

#include "lib/ipc/ipc_message.hpp"

namespace MacIPC::GuardianKey {
namespace {

using platform::Bytes;
using platform::toBytes;
using platform::toString;

template <class T>
std::string text(const T& value) {
  return toString(IPCMessage::encode(value));
}

// A failed decode is an empty optional, so the tests tell refusal from success by has_value and
// never see a half-filled record.
template <class T>
std::optional<T> from(std::string_view json) {
  return IPCMessage::decode<T>(toBytes(json));
}

// The quote in the password has to be escaped in JSON, while the ö has to pass through as plain
// UTF-8. The mixed-case account shows that its case is kept.
MakeRequest request() {
  return MakeRequest{"alice", platform::crypto::SecretBytes::fromText("pa\"ss wörd"), "device-1",
                     "Alice@Example.com"};
}

TEST(GuardianKey, TheServiceNameIsFixed) {
  // The name is written out in full, so a changed constant fails here until this literal is
  // changed too.
  EXPECT_EQ(machService, "in.corvella.marvane.mac.guardian.key");
}

TEST(GuardianKey, AMakeReplyWithOnlyAnOutcomeWritesOneKey) {
  MakeReply reply;
  reply.outcome = MakeReply::Outcome::busy;
  // Optional fields without a value are left out altogether; they are not written as null.
  EXPECT_EQ(text(reply), R"({"outcome":"busy"})");
}

TEST(GuardianKey, AMadeReplyWritesItsKeysSortedWithTheEnvelopeInBase64) {
  MakeReply reply;
  reply.outcome = MakeReply::Outcome::made;
  reply.account = "marvane-key";
  // The bytes 00 ff 10 fill one base64 group, AP8Q, and the lone 7f becomes the padded group fw==.
  // The leading zero would expose code that treats the envelope as a C string.
  reply.envelope = Bytes{0x00, 0xff, 0x10, 0x7f};
  reply.leftAccount = "old-key";
  EXPECT_EQ(
      text(reply),
      R"({"account":"marvane-key","envelope":"AP8Qfw==","leftAccount":"old-key","outcome":"made"})");
  EXPECT_EQ(from<MakeReply>(text(reply)), reply);

  // Swapping leftAccount for step shows that an emptied optional disappears from the text and that
  // step sorts after outcome.
  reply.leftAccount.reset();
  reply.step = "seal";
  EXPECT_EQ(text(reply),
            R"({"account":"marvane-key","envelope":"AP8Qfw==","outcome":"made","step":"seal"})");
  EXPECT_EQ(from<MakeReply>(text(reply)), reply);
}

TEST(GuardianKey, OutcomeWordsAreMatchedExactly) {
  EXPECT_EQ(from<MakeReply>(R"({"outcome":"made"})")->outcome, MakeReply::Outcome::made);
  EXPECT_EQ(from<LeaveReply>(R"({"outcome":"left"})")->outcome, LeaveReply::Outcome::left);
  // Near misses for "made": wrong case, a trailing space, an empty word, a number, and no outcome
  // key.
  for (const char* json : {R"({"outcome":"Made"})", R"({"outcome":"made "})", R"({"outcome":""})",
                           R"({"outcome":1})", R"({})"}) {
    EXPECT_FALSE(from<MakeReply>(json).has_value()) << json;
  }
  EXPECT_FALSE(from<LeaveReply>(R"({"outcome":"Left"})").has_value());
  // Checks that word and makeOutcomeFrom are inverses. The list is written by hand, so a new
  // outcome is covered only once it is added here.
  for (const auto outcome :
       {MakeReply::Outcome::made, MakeReply::Outcome::wrongPassword, MakeReply::Outcome::sealingOff,
        MakeReply::Outcome::failed, MakeReply::Outcome::busy}) {
    EXPECT_EQ(makeOutcomeFrom(word(outcome)), outcome);
  }
  EXPECT_EQ(word(MakeReply::Outcome::wrongPassword), "wrongPassword");
  EXPECT_EQ(word(MakeReply::Outcome::sealingOff), "sealingOff");
  EXPECT_EQ(word(LeaveReply::Outcome::refused), "refused");
}

TEST(GuardianKey, ALeaveReplyWithOnlyAnOutcomeHasNoReasonNorProfileAnswer) {
  const auto reply = from<LeaveReply>(R"({"outcome":"left"})");
  ASSERT_TRUE(reply.has_value());
  EXPECT_FALSE(reply->reason.has_value());
  EXPECT_FALSE(reply->profileRemoved.has_value());

  const LeaveReply refused{LeaveReply::Outcome::refused, "key_held", std::nullopt};
  EXPECT_EQ(text(refused), R"({"outcome":"refused","reason":"key_held"})");
  // A false profileRemoved is still written, because only an absent value is dropped. The receiver
  // can therefore tell "not removed" from "no answer".
  const LeaveReply left{LeaveReply::Outcome::left, std::nullopt, false};
  EXPECT_EQ(text(left), R"({"outcome":"left","profileRemoved":false})");
}

TEST(GuardianKey, RecordsWithAMissingKeyOrAWrongTypeDoNotDecode) {
  EXPECT_FALSE(from<ConfirmRequest>(R"({"account":"k"})").has_value());
  EXPECT_FALSE(from<ConfirmRequest>(R"({"account":"k","digest":5})").has_value());
  EXPECT_FALSE(from<AbandonRequest>(R"({})").has_value());
  EXPECT_FALSE(from<ConfirmReply>(R"({"demoted":"true"})").has_value());
  EXPECT_FALSE(from<ConfirmReply>(R"({"step":"x"})").has_value());
  EXPECT_FALSE(from<PlantedRequest>(R"({"me":"alice"})").has_value());
  // found is required even though inertAdmins is present; the reverse case, found alone, does
  // decode.
  EXPECT_FALSE(from<PlantedReply>(R"({"inertAdmins":[]})").has_value());
  // One element of the wrong type fails the whole record; it is not skipped to leave ["a"].
  EXPECT_FALSE(from<PlantedReply>(R"({"found":["a",1]})").has_value());
  // envelope is optional, but a value that is present has to be valid base64. A broken one fails
  // the record and does not read as absent.
  EXPECT_FALSE(from<MakeReply>(R"({"outcome":"made","envelope":"not base64!"})").has_value());
  EXPECT_FALSE(from<LeaveReply>(R"({"outcome":"left","profileRemoved":1})").has_value());
  // An array that merely lists the key names is not an object, so it has no account or digest to
  // read.
  EXPECT_FALSE(from<ConfirmRequest>(R"(["account","digest"])").has_value());
}

TEST(GuardianKey, TheOtherRecordsRoundTripAndIgnoreUnknownKeys) {
  const ConfirmRequest confirm{"marvane-key", "ab12"};
  EXPECT_EQ(text(confirm), R"({"account":"marvane-key","digest":"ab12"})");
  // The extra key x is skipped whatever its type, so a sender may add keys without breaking this
  // decoder.
  EXPECT_EQ(from<ConfirmRequest>(R"({"account":"marvane-key","digest":"ab12","x":[1]})"), confirm);

  const AbandonRequest abandon{"marvane-key"};
  EXPECT_EQ(text(abandon), R"({"account":"marvane-key"})");
  EXPECT_EQ(from<AbandonRequest>(text(abandon)), abandon);

  // The members are set in the order demoted, step, leftAccount, but the JSON is sorted by key,
  // which puts leftAccount before step.
  const ConfirmReply notDemoted{false, "digest", "marvane-key"};
  EXPECT_EQ(text(notDemoted), R"({"demoted":false,"leftAccount":"marvane-key","step":"digest"})");
  EXPECT_EQ(from<ConfirmReply>(text(notDemoted)), notDemoted);
  EXPECT_EQ(text(ConfirmReply{true, std::nullopt, std::nullopt}), R"({"demoted":true})");

  const PlantedRequest planted{"alice", "marvane-key"};
  EXPECT_EQ(text(planted), R"({"keyAccount":"marvane-key","me":"alice"})");
  EXPECT_EQ(from<PlantedRequest>(text(planted)), planted);

  const PlantedReply found{{"sudo_rights", "remote_control"}, std::vector<std::string>{"bob"}};
  EXPECT_EQ(text(found), R"({"found":["sudo_rights","remote_control"],"inertAdmins":["bob"]})");
  EXPECT_EQ(from<PlantedReply>(text(found)), found);
  // A missing inertAdmins reads as no value, which is not the same as an empty list.
  EXPECT_EQ(from<PlantedReply>(R"({"found":[]})")->inertAdmins, std::nullopt);
}

// These are the replies a service gives when it cannot read the request. MakeReply can name the
// failure through outcome and step; PlantedReply has no outcome, so it answers with an empty found
// list and no inertAdmins.
TEST(GuardianKey, UndecodableRequestsGetTheirFixedAnswers) {
  EXPECT_EQ(text(MakeReply::undecodableRequest()), R"({"outcome":"failed","step":"request"})");
  EXPECT_EQ(text(PlantedReply::undecodableRequest()), R"({"found":[]})");
}

TEST(GuardianKey, AMakeRequestTravelsAsASecretAndReadsBack) {
  const auto bytes = encode(request());
  EXPECT_EQ(
      bytes.textView(),
      R"({"account":"Alice@Example.com","device":"device-1","me":"alice","myPassword":"pa\"ss wörd"})");
  // Decoding has to undo the escaping: the password travels with a backslash before its quote and
  // must come back without it.
  const auto decoded = decodeMakeRequest(bytes.view());
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->me, "alice");
  EXPECT_EQ(decoded->myPassword.textView(), "pa\"ss wörd");
  EXPECT_EQ(decoded->device, "device-1");
  EXPECT_EQ(decoded->account, "Alice@Example.com");
}

TEST(GuardianKey, AMakeRequestWithoutEveryKeyDoesNotDecode) {
  for (const char* json : {
           R"({"account":"a","me":"alice","myPassword":"p"})",             // no device
           R"({"account":"a","device":"d","me":"alice"})",                 // no password
           R"({"account":"a","device":"d","me":"alice","myPassword":7})",  // not text
           R"({"device":"d","me":"alice","myPassword":"p"})",              // no account
           R"(not json)",
       }) {
    EXPECT_FALSE(decodeMakeRequest(toBytes(json)).has_value()) << json;
  }
  // An empty password decodes, since the decoder checks that the key is there and holds text, not
  // how long the text is. The unknown key extra is ignored here as well.
  EXPECT_TRUE(decodeMakeRequest(toBytes(R"({"account":"a","device":"d","me":"m","myPassword":"",)"
                                        R"("extra":true})"))
                  .has_value());
}

TEST(GuardianKey, APasswordThatIsNotTextEncodesToNothing) {
  MakeRequest bad = request();
  // The bytes ff and fe cannot occur in UTF-8, so this password has no JSON string form. The whole
  // encoding comes back empty, not as a request lacking its password.
  bad.myPassword = platform::crypto::SecretBytes(Bytes{0xff, 0xfe});
  EXPECT_TRUE(encode(bad).empty());
}

}  // namespace
}  // namespace MacIPC::GuardianKey
