/*
 * Pins the JSON form of the IPC records: the exact text they encode to, and which texts decode.
 * Keys come out sorted, absent optional fields are left out, byte fields travel as base64 and
 * dates as milliseconds. Failure is whole in both directions: a value with no JSON form encodes to
 * empty bytes, and a text with a missing or mistyped field gives no record. The tables pair a text
 * with whether it should decode, and other tests look at the decoded values.
 */
#include "lib/ipc/ipc_message.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace MacIPC::IPCMessage {
namespace {

using platform::Bytes;
using platform::Date;
using platform::toBytes;
using platform::toString;

template <class T>
std::optional<T> decodeText(const std::string& text) {
  return decode<T>(toBytes(text));
}

TEST(IPCMessage, HelloBytes) {
  const Hello hello{IPCVersion::current, "net", 698};
  EXPECT_EQ(toString(encode(hello)),
            R"({"build":698,"role":"net","version":{"major":1,"minor":0}})");
  EXPECT_EQ(decode<Hello>(encode(hello)), hello);
  // A negative build and an empty role are values like any other.
  const Hello odd{IPCVersion{2, 3}, "", -4};
  EXPECT_EQ(decode<Hello>(encode(odd)), odd);
}

TEST(IPCMessage, ProposalWithOnlyItsRequiredFields) {
  // The policy is opaque bytes to this layer, so even JSON inside it is base64: the two characters
  // {} become e30=.
  const Proposal proposal{"blocker", toBytes("{}")};
  EXPECT_EQ(toString(encode(proposal)), R"({"op":"blocker","policy":"e30="})");
  const auto back = decode<Proposal>(encode(proposal));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, proposal);
  // Names the optional fields one by one, so a default slipping into any of them is caught even if
  // the equality above ignored that field.
  EXPECT_FALSE(back->unlock || back->baseVersion || back->device || back->removing || back->proof);
}

TEST(IPCMessage, ProposalWithEveryFieldKeepsKeyOrder) {
  // The values are in member order: op, policy, unlock, baseVersion, device, removing, proof.
  // policy and unlock hold different bytes, 1 as AQ== and 2 as Ag==, so swapping the two would
  // show.
  const Proposal proposal{"op", Bytes{1}, Bytes{2}, 7, "dev", true, "card"};
  EXPECT_EQ(toString(encode(proposal)),
            R"({"baseVersion":7,"device":"dev","op":"op","policy":"AQ==","proof":"card",)"
            R"("removing":true,"unlock":"Ag=="})");
  EXPECT_EQ(decode<Proposal>(encode(proposal)), proposal);
}

TEST(IPCMessage, DecisionKeyOrderAndDates) {
  // The date carries a quarter of a millisecond, which must survive the round trip. Only keys are
  // sorted; the words in fields keep their given order, with sleep before adult.
  const Decision decision{Decision::Outcome::waiting,
                          toBytes("{}"),
                          Date::fromMilliseconds(1500.25),
                          {"sleep", "adult"}};
  EXPECT_EQ(toString(encode(decision)),
            R"({"fields":["sleep","adult"],"outcome":"waiting","policy":"e30=","until":1500.25})");
  EXPECT_EQ(decode<Decision>(encode(decision)), decision);
  // An empty fields list is still written, since the decoder requires the key, while the unset
  // policy and until are dropped.
  const Decision bare{.outcome = Decision::Outcome::rejected, .fields = {}};
  EXPECT_EQ(toString(encode(bare)), R"({"fields":[],"outcome":"rejected"})");
}

TEST(IPCMessage, OutcomeAndProofWords) {
  for (const auto outcome :
       {Decision::Outcome::accepted, Decision::Outcome::waiting, Decision::Outcome::rejected,
        Decision::Outcome::refusedUnlock, Decision::Outcome::stale}) {
    EXPECT_EQ(outcomeFrom(word(outcome)), outcome);
  }
  EXPECT_EQ(word(Decision::Outcome::refusedUnlock), "refusedUnlock");
  EXPECT_EQ(word(ProofRefusal::proofWrong), "proofWrong");
  EXPECT_EQ(word(ProofRefusal::proofTooMany), "proofTooMany");
  EXPECT_EQ(word(ProofRefusal::proofNotNeeded), "proofNotNeeded");
  EXPECT_EQ(proofRefusalFrom("proofTooMany"), ProofRefusal::proofTooMany);
  // The words are matched with their case, so a capital first letter yields no value.
  EXPECT_EQ(proofRefusalFrom("ProofWrong"), std::nullopt);
  EXPECT_EQ(outcomeFrom("Accepted"), std::nullopt);
}

TEST(IPCMessage, BlockEventDoorsAndRest) {
  // This time in milliseconds does not fit in 32 bits and has to be written in full, with no
  // exponent or decimal point.
  const BlockEvent event{"adultList", true, Date::fromMilliseconds(1700000000123), "x.test"};
  EXPECT_EQ(toString(encode(event)),
            R"({"at":1700000000123,"fromBrowser":true,"host":"x.test","reason":"adultList"})");
  EXPECT_EQ(decode<BlockEvent>(encode(event)), event);
  EXPECT_EQ(toString(encode(Doors{{"brave", "chrome"}})), R"({"shut":["brave","chrome"]})");
  // With nothing but hosts set, no other key is written, so the text is the same as that of a
  // sender without the later fields.
  EXPECT_EQ(toString(encode(SiteRest{{}})), R"({"hosts":[]})");
  // The order of the list counts in equality.
  EXPECT_NE((Doors{{"brave", "chrome"}}), (Doors{{"chrome", "brave"}}));
}

// What decodes and what does not, record by record.
TEST(IPCMessage, DecodeTable) {
  // One row of a table; the text is also printed on failure, as the row has no other name.
  struct Case {
    const char* text;
    bool decodes;
  };
  // Key order is free and unknown keys are ignored. A version without its minor fails the whole
  // Hello, and null does not satisfy a required key.
  const Case hellos[] = {
      {R"({"build":1,"role":"app","version":{"major":1,"minor":0}})", true},
      {R"({"role":"app","version":{"major":1,"minor":0},"build":1,"extra":[1]})", true},
      {R"({"build":1,"role":"app","version":{"major":1}})", false},
      {R"({"build":1,"role":"app"})", false},
      {R"({"build":"1","role":"app","version":{"major":1,"minor":0}})", false},
      {R"({"build":1,"role":null,"version":{"major":1,"minor":0}})", false},
      {"", false},
      {"null", false},
  };
  for (const auto& c : hellos)
    EXPECT_EQ(decodeText<Hello>(c.text).has_value(), c.decodes) << c.text;

  // Null in an optional key counts as absent, and empty strings are valid values. Base64 is
  // strict: e30 without its padding is refused, as is a stray character. Numbers and booleans are
  // not converted, so 1 is no boolean and 1.5 is no baseVersion.
  const Case proposals[] = {
      {R"({"op":"x","policy":"e30="})", true},
      {R"({"op":"","policy":""})", true},
      {R"({"op":"x","policy":"e30=","removing":null,"unlock":null})", true},
      {R"({"op":"x"})", false},
      {R"({"policy":"e30="})", false},
      {R"({"op":"x","policy":"e30*"})", false},
      {R"({"op":"x","policy":"e30"})", false},
      {R"({"op":"x","policy":"e30=","unlock":"!!"})", false},
      {R"({"op":"x","policy":"e30=","removing":"yes"})", false},
      {R"({"op":"x","policy":"e30=","removing":1})", false},
      {R"({"op":"x","policy":"e30=","baseVersion":1.5})", false},
      {R"({"op":"x","policy":{}})", false},
  };
  for (const auto& c : proposals) {
    EXPECT_EQ(decodeText<Proposal>(c.text).has_value(), c.decodes) << c.text;
  }

  // fields is required even when there is nothing to list, and an unknown outcome word fails the
  // record; there is no fallback outcome.
  const Case decisions[] = {
      {R"({"outcome":"accepted","fields":[]})", true},
      {R"({"outcome":"stale","fields":[],"policy":"e30=","until":5})", true},
      {R"({"outcome":"accepted"})", false},
      {R"({"outcome":"maybe","fields":[]})", false},
      {R"({"outcome":"accepted","fields":[1]})", false},
      {R"({"outcome":"accepted","fields":[],"until":"5"})", false},
  };
  for (const auto& c : decisions) {
    EXPECT_EQ(decodeText<Decision>(c.text).has_value(), c.decodes) << c.text;
  }

  // host may be missing or null, but at is required and must be a number, not text holding one.
  const Case events[] = {
      {R"({"reason":"tor","fromBrowser":true,"at":1})", true},
      {R"({"reason":"tor","fromBrowser":true,"at":1,"host":null})", true},
      {R"({"reason":"tor","fromBrowser":true})", false},
      {R"({"reason":"tor","fromBrowser":1,"at":1})", false},
      {R"({"reason":"tor","fromBrowser":true,"at":"1"})", false},
  };
  for (const auto& c : events) {
    EXPECT_EQ(decodeText<BlockEvent>(c.text).has_value(), c.decodes) << c.text;
  }
  // Neither null nor a missing key reads as an empty list, so a malformed message cannot pass for
  // one that names nothing.
  EXPECT_FALSE(decodeText<Doors>(R"({"shut":null})"));
  EXPECT_FALSE(decodeText<SiteRest>(R"({})"));
}

// A rest carries the sender's totals of today; an older sender's rest, without them, still reads,
// and so does an older extension's answer.
TEST(IPCMessage, SiteRestCarriesTheDaysTotals) {
  const SiteRest rest{{"a.test"}, DayUsage{"2026-03-07", {{"org.sample.editor", 330.5}}}, true};
  EXPECT_EQ(toString(encode(rest)),
            R"({"hosts":["a.test"],"ledgerFailing":true,)"
            R"("usage":{"day":"2026-03-07","seconds":{"org.sample.editor":330.5}}})");
  EXPECT_EQ(decode<SiteRest>(encode(rest)), rest);
  const auto old = decodeText<SiteRest>(R"({"hosts":["a.test"]})");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->usage, std::nullopt);
  EXPECT_FALSE(old->ledgerFailing);
  // usage as a whole may be absent, but once present it has to be sound: the text "1" in place of
  // a number fails the entire rest.
  EXPECT_FALSE(decodeText<SiteRest>(R"({"hosts":[],"usage":{"day":"x","seconds":{"a":"1"}}})"));

  const auto answer = decodeText<RestTaken>(R"({"taken":2})");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->taken, 2);
  EXPECT_EQ(answer->usage, std::nullopt);
  // A count of zero is a real answer and must survive the round trip together with its usage.
  const RestTaken kept{0, DayUsage{"2026-03-07", {{"k", 5}}}};
  EXPECT_EQ(decode<RestTaken>(encode(kept)), kept);
  // Seconds that are not finite have no JSON form: nothing is sent rather than a wrong total.
  EXPECT_TRUE(encode(SiteRest{{}, DayUsage{"d", {{"k", std::nan("")}}}}).empty());
}

TEST(IPCMessage, AbsentHostReadsAsNone) {
  // The table above shows only that a null host decodes; this checks that it gives no value and
  // not an empty string.
  const auto event =
      decodeText<BlockEvent>(R"({"reason":"tor","fromBrowser":true,"at":1,"host":null})");
  ASSERT_TRUE(event);
  EXPECT_EQ(event->host, std::nullopt);
}

TEST(IPCMessage, WholeAndFractionalMillisecondsAreTheSameDate) {
  const auto whole = decodeText<BlockEvent>(R"({"reason":"r","fromBrowser":true,"at":1500})");
  const auto fraction = decodeText<BlockEvent>(R"({"reason":"r","fromBrowser":true,"at":1500.0})");
  ASSERT_TRUE(whole && fraction);
  EXPECT_EQ(whole->at, fraction->at);
  // Date's constructor counts in seconds and the wire in milliseconds, so 1500 on the wire is
  // Date(1.5).
  EXPECT_EQ(whole->at, Date(1.5));
}

// The two halves fit together: a failed encode yields empty bytes, and empty bytes decode to
// nothing, so the failure cannot reach the other side looking like a record.
TEST(IPCMessage, EncodingIsAllOrNothing) {
  // Text that is not UTF-8 has no JSON form: the whole result is empty.
  const Proposal bad{"op", Bytes{}, std::nullopt, std::nullopt, std::string("\xff")};
  // Only device is at fault here; op and policy could have been written, yet no partial object
  // comes out.
  EXPECT_TRUE(encode(bad).empty());
  // Empty bytes never read as any record.
  EXPECT_FALSE(decode<Hello>(Bytes{}));
  EXPECT_FALSE(decode<Decision>(Bytes{}));
  EXPECT_FALSE(decode<Doors>(Bytes{}));
}

}  // namespace
}  // namespace MacIPC::IPCMessage
