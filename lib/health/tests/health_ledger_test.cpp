/*
 * Checks HealthLedger, which keeps for each protection layer its last state and the time since
 * when it holds. Tests record states at chosen times and then ask for what is derived from them:
 * the layers lost for too long, one guard state for a set of expected layers, and the short words
 * for the wire. The remaining tests cover the JSON form, which keeps the reasons and times that
 * the wire words leave out.
 */
#include "lib/health/health_ledger.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/json/json.hpp"

namespace MacHealth {
namespace {

using platform::Date;
using platform::json::DecodeError;
using platform::json::Json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using L = ProtectionLayer;

const Date kTen(1'700'000'000.0);

// Uses get, which throws DecodeError on bad input, so the tests can tell a failed read from an
// empty ledger.
HealthLedger readLedger(std::string_view text) {
  return platform::json::get<HealthLedger>(platform::json::parse(text));
}

// Asking for a layer that was never recorded answers unknown without adding a record; the wire
// still holds net alone.
TEST(HealthLedgerTest, AnUnrecordedLayerIsUnknownAndHasNoWireEntry) {
  HealthLedger ledger;
  ledger.record(L::net, LayerState::on(), kTen);
  EXPECT_EQ(ledger.state(L::dns), LayerState::unknown());
  EXPECT_THAT(ledger.wire(), ElementsAre(Pair("net", "on")));
}

// A recorded unknown differs from no record: state() answers the same for both, but this one has a
// time and appears on the wire.
TEST(HealthLedgerTest, RecordingUnknownCreatesARecord) {
  HealthLedger ledger;
  ledger.record(L::key, LayerState::unknown(), kTen);
  EXPECT_EQ(ledger.records.at(L::key), (HealthLedger::Record{LayerState::unknown(), kTen}));
  EXPECT_THAT(ledger.wire(), ElementsAre(Pair("key", "unknown")));
}

TEST(HealthLedgerTest, SinceMovesOnlyWhenTheStateChanges) {
  HealthLedger ledger;
  ledger.record(L::net, LayerState::on(), kTen);
  // Repeating the same state must keep the first time. If each report moved it, a layer that is
  // lost and reported regularly would never get past the grace.
  ledger.record(L::net, LayerState::on(), kTen.adding(300));
  EXPECT_EQ(ledger.records.at(L::net).since, kTen);

  ledger.record(L::agent, LayerState::lost("extension_missing"), kTen);
  // The reason is part of the state, so going from one lost reason to another is a change and
  // restarts the time.
  ledger.record(L::agent, LayerState::lost("extension_silent"), kTen.adding(60));
  EXPECT_EQ(ledger.records.at(L::agent),
            (HealthLedger::Record{LayerState::lost("extension_silent"), kTen.adding(60)}));
  // The other layer was not touched.
  EXPECT_EQ(ledger.records.at(L::net).since, kTen);
}

TEST(HealthLedgerTest, LostPastGraceFromExactlySixHundredSeconds) {
  HealthLedger ledger;
  const Date at = kTen.adding(10'000);
  ledger.record(L::net, LayerState::lost("stopped_1"), at.adding(-600));
  // The limit is inclusive: 600 seconds is past the grace and 599.9 is not. The degraded layer is
  // far older than both but isn't lost, so its age doesn't matter.
  ledger.record(L::dns, LayerState::lost("x"), at.adding(-599.9));
  ledger.record(L::safari, LayerState::degraded("extension_off"), at.adding(-5000));
  EXPECT_THAT(ledger.lostPastGrace(at), ElementsAre(L::net));
  EXPECT_THAT(HealthLedger().lostPastGrace(at), IsEmpty());
}

// The layers are recorded in another order than the expected one, so the result can't simply
// repeat the order of recording. An hour puts all five well past the grace.
TEST(HealthLedgerTest, LostPastGraceIsSortedByWord) {
  HealthLedger ledger;
  ledger.record(L::net, LayerState::lost("a"), kTen);
  ledger.record(L::screenGuard, LayerState::lost("b"), kTen);
  ledger.record(L::agent, LayerState::lost("c"), kTen);
  ledger.record(L::dns, LayerState::lost("d"), kTen);
  ledger.record(L::lockInProfile, LayerState::lost("e"), kTen);
  EXPECT_THAT(ledger.lostPastGrace(kTen.adding(3600)),
              ElementsAre(L::agent, L::dns, L::lockInProfile, L::net, L::screenGuard));
}

TEST(HealthLedgerTest, GuardStateRules) {
  struct Case {
    const char* name;
    std::vector<std::pair<L, LayerState>> records;
    std::set<L> expected;
    GuardState result;
  };
  // Lost outranks checking, checking outranks degraded, and guarding is left when none of them
  // applies. A layer that is setting up or has no record counts as checking, while one that is
  // unavailable because it is off does no harm. An empty set has nothing to fault and is guarding,
  // even with a lost layer on record.
  const Case cases[] = {
      {"empty set", {{L::net, LayerState::lost("x")}}, {}, GuardState::guarding},
      {"on and off",
       {{L::net, LayerState::on()}, {L::dns, LayerState::unavailable(Unavailability::off)}},
       {L::net, L::dns},
       GuardState::guarding},
      {"lost and unrecorded",
       {{L::net, LayerState::lost("x")}},
       {L::net, L::dns},
       GuardState::lost},
      {"degraded and setting up",
       {{L::net, LayerState::degraded("x")}, {L::dns, LayerState::settingUp("dns_proxy")}},
       {L::net, L::dns},
       GuardState::checking},
      {"degraded and on",
       {{L::net, LayerState::degraded("x")}, {L::dns, LayerState::on()}},
       {L::net, L::dns},
       GuardState::degraded},
      {"unrecorded is checking",
       {{L::net, LayerState::on()}},
       {L::net, L::dns},
       GuardState::checking},
      {"lost beats checking",
       {{L::net, LayerState::settingUp("s")}, {L::agent, LayerState::lost("x")}},
       {L::net, L::agent, L::dns},
       GuardState::lost},
      {"layers outside the set play no part",
       {{L::net, LayerState::on()}, {L::chrome, LayerState::lost("x")}},
       {L::net},
       GuardState::guarding},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HealthLedger ledger;
    // All records get the same time, since guardState takes no time: a layer counts as lost at
    // once, without the grace of lostPastGrace.
    for (const auto& [layer, state] : c.records) ledger.record(layer, state, kTen);
    EXPECT_EQ(ledger.guardState(c.expected), c.result);
  }
}

TEST(HealthLedgerTest, GuardStateWords) {
  EXPECT_EQ(rawValue(GuardState::guarding), "guarding");
  EXPECT_EQ(fromRawValue<GuardState>("checking"), GuardState::checking);
  // A word outside the list gives no value instead of falling back to some default state.
  EXPECT_EQ(fromRawValue<GuardState>("ok"), std::nullopt);
}

TEST(HealthLedgerTest, WireDropsPayloads) {
  HealthLedger ledger;
  ledger.record(L::dns, LayerState::settingUp("dns_proxy"), kTen);
  ledger.record(L::key, LayerState::unavailable(Unavailability::notInstalled), kTen);
  // The step and the cause are gone and just the kind of state is left, spelled with an underscore
  // as setting_up.
  EXPECT_THAT(ledger.wire(), ElementsAre(Pair("dns", "setting_up"), Pair("key", "unavailable")));
}

TEST(HealthLedgerTest, AnEmptyLedgerWritesOnlyAnEmptyRecordsArray) {
  // The records key is written even when empty, because reading requires it, while clock,
  // heartbeat and features are left out when unset.
  EXPECT_EQ(platform::json::dump(platform::json::toJson(HealthLedger())), R"({"records":[]})");
}

// Records form one flat array in which a layer's word is followed by its record, and not an object
// keyed by layer. A reader has to take the elements two at a time.
TEST(HealthLedgerTest, JsonAlternatesLayerWordAndRecord) {
  HealthLedger ledger;
  ledger.record(L::net, LayerState::on(), Date(1.5));
  ledger.record(L::lockInProfile, LayerState::lost("removed"), Date(2));
  ledger.clock = ClockReading{false, Date(3), std::nullopt, "offline", std::nullopt};
  ledger.heartbeat = HeartbeatStatus(HeartbeatStatus::Need::fine, 2);
  ledger.features = {std::string(HealthLedger::lockProofs), std::string(HealthLedger::sleepStrict),
                     std::string(HealthLedger::browsingControls)};
  const Json json = platform::json::toJson(ledger);
  // The times are milliseconds, so 1.5 seconds becomes 1500. The state is an object whose single
  // key names the kind and whose value holds the reason, or nothing for on.
  EXPECT_EQ(json.at("records"),
            platform::json::parse(
                R"(["net",{"since":1500,"state":{"on":{}}},)"
                R"("lockInProfile",{"since":2000,"state":{"lost":{"reason":"removed"}}}])"));
  EXPECT_EQ(json.at("clock"),
            platform::json::parse(R"({"now":3000,"problem":"offline","trusted":false})"));
  EXPECT_EQ(json.at("heartbeat"), platform::json::parse(R"({"need":"fine","pending":2})"));
  EXPECT_EQ(json.at("features"),
            platform::json::parse(R"(["lock_proof/v1","sleep_strict/v1","browsing/v1"])"));
  EXPECT_EQ(platform::json::get<HealthLedger>(json), ledger);
}

TEST(HealthLedgerTest, ReadsPairsInAnyOrderAndTheLaterPairWins) {
  // The dns pair comes twice with net in between, and the keys inside the records come in both
  // orders. Neither may matter to the reader.
  const HealthLedger ledger =
      readLedger(R"({"unknownKey":1,"records":["dns",{"state":{"on":{}},"since":1000},)"
                 R"("net",{"since":2000,"state":{"lost":{"reason":"a"}}},)"
                 R"("dns",{"since":3000.5,"state":{"degraded":{"reason":"b"}}}]})");
  EXPECT_EQ(ledger.records.size(), 2u);
  // The second dns pair replaces the first whole, both state and time, so two records remain. Its
  // 3000.5 milliseconds keep their fraction as 3.0005 seconds.
  EXPECT_EQ(ledger.records.at(L::dns),
            (HealthLedger::Record{LayerState::degraded("b"), Date(3.0005)}));
  EXPECT_EQ(ledger.state(L::net), LayerState::lost("a"));
  EXPECT_FALSE(ledger.clock);
  EXPECT_FALSE(ledger.heartbeat);
  EXPECT_FALSE(ledger.features);
}

TEST(HealthLedgerTest, AMalformedPartFailsTheWholeLedger) {
  // These cover a missing list, a word without its record, an object in place of the array, an
  // unknown layer, records lacking a part, and a pair in the wrong order. The last three show that
  // an optional part may be absent but, once present, must be well formed.
  for (const char* text : {
           R"({})",
           R"({"records":["net",{"since":1,"state":{"on":{}}},"dns"]})",
           R"({"records":{"net":{"since":1,"state":{"on":{}}}}})",
           R"({"records":["wifi",{"since":1,"state":{"on":{}}}]})",
           R"({"records":["net",{"state":{"on":{}}}]})",
           R"({"records":["net",{"since":1,"state":{}}]})",
           R"({"records":[{"since":1,"state":{"on":{}}},"net"]})",
           R"({"records":[],"features":"lock_proof/v1"})",
           R"({"records":[],"heartbeat":{"need":"later","pending":0}})",
           R"({"records":[],"clock":{"now":1}})",
       }) {
    SCOPED_TRACE(text);
    EXPECT_THROW(readLedger(text), DecodeError);
  }
}

}  // namespace
}  // namespace MacHealth
