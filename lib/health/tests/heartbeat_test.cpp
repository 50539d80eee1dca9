/*
 * Tests how a heartbeat is built from its inputs, how it is written as a JSON body and read back,
 * and which word names a stop of the filter. Two sets of inputs serve most tests: a minimal one
 * without optional values, layers or events, and a full one derived from it. Comparing the two
 * shows which keys are always in the body and which appear only with a value. Reading is held to
 * the same split, so a body that lacks an always written key is rejected.
 */
#include "lib/health/heartbeat.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/bytes.hpp"

namespace MacHealth {
namespace {

using platform::Date;
using platform::json::Json;

std::string bodyText(const Heartbeat& heartbeat) { return platform::toString(heartbeat.body()); }

// trustedTime, rulesVersion, onGuardAt and bootTime are not set here, so they stay empty. Tests
// that need one special value change a copy of this.
Heartbeat::Inputs minimalInputs() {
  return Heartbeat::Inputs{
      .device = "dev-1",
      .edition = MacEdition::direct,
      .app = "1.2 (34)",
      .os = "14.5.0",
      .bootSession = "boot-A",
      .policyVersion = 7,
      .policyHash = "0123456789abcdef",
      .ledger = HealthLedger{},
      .events = {},
      .sender = "net",
      .sentAt = Date(1'700'000'000.0),
  };
}

Heartbeat::Inputs fullInputs() {
  HealthLedger ledger;
  // The layers are recorded as net, dns, agent, while the body lists agent, dns, net, so the order
  // of recording cannot pass for the sorted one.
  ledger.record(ProtectionLayer::net, LayerState::on(), Date(10));
  ledger.record(ProtectionLayer::dns, LayerState::lost("dns_proxy_stopped_3"), Date(20));
  ledger.record(ProtectionLayer::agent, LayerState::settingUp("permissions"), Date(30));
  auto inputs = minimalInputs();
  inputs.edition = MacEdition::store;
  inputs.trustedTime = Date(1'700'000'001.0);
  inputs.rulesVersion = 42;
  inputs.ledger = ledger;
  inputs.events = {Heartbeat::Event{.kind = "woke", .at = Date(1.5)},
                   Heartbeat::Event{.kind = "filter_off", .at = Date(2), .detail = "reason_5"}};
  inputs.onGuardAt = Date(1'600'000'000.0);
  inputs.bootTime = Date(1'699'990'000.25);
  return inputs;
}

TEST(HeartbeatTest, BuildingSetsSchemaPlatformEditionWordAndLayerWords) {
  const Heartbeat heartbeat(fullInputs());
  EXPECT_EQ(heartbeat.schema, "heartbeat/v1");
  EXPECT_EQ(heartbeat.platform, "macos");
  EXPECT_EQ(heartbeat.edition, "store");
  EXPECT_EQ(Heartbeat(minimalInputs()).edition, "direct");
  // Only the word of each state is carried over. The reason of dns, the step of agent and the
  // times of recording are left behind in the ledger.
  const std::map<std::string, std::string> layers{
      {"agent", "setting_up"}, {"dns", "lost"}, {"net", "on"}};
  EXPECT_EQ(heartbeat.layers, layers);
  EXPECT_EQ(heartbeat.rulesVersion, 42);
  EXPECT_EQ(heartbeat.sender, "net");
  EXPECT_EQ(Heartbeat::interval, 300.0);
}

TEST(HeartbeatTest, FullBodyIsCompactWithSortedKeysAndMillisecondDates) {
  // The text is compared byte for byte, so a new, renamed or reordered key fails here.
  // 1699990000.25 seconds becomes 1699990000250. The first piece needs the raw string delimiter j
  // because the app version ends in a bracket and a quote, which would close a plain raw string.
  EXPECT_EQ(
      bodyText(Heartbeat(fullInputs())),
      R"j({"app":"1.2 (34)","bootSession":"boot-A","bootTime":1699990000250,)j"
      R"("device":"dev-1","edition":"store",)"
      R"("events":[{"at":1500,"kind":"woke"},{"at":2000,"detail":"reason_5","kind":"filter_off"}],)"
      R"("layers":{"agent":"setting_up","dns":"lost","net":"on"},)"
      R"("onGuardAt":1600000000000,"os":"14.5.0","platform":"macos",)"
      R"("policyHash":"0123456789abcdef","policyVersion":7,"rulesVersion":42,)"
      R"("schema":"heartbeat/v1","sender":"net","sentAt":1700000000000,)"
      R"("trustedTime":1700000001000})");
}

TEST(HeartbeatTest, MinimalBodyLeavesOutAbsentOptionalsAndKeepsEmptyCollections) {
  const Json body = platform::json::parse(Heartbeat(minimalInputs()).body());
  for (const char* key : {"trustedTime", "rulesVersion", "onGuardAt", "bootTime"}) {
    EXPECT_FALSE(body.contains(key)) << key;
  }
  for (const char* key : {"schema", "device", "platform", "edition", "app", "os", "bootSession",
                          "policyVersion", "policyHash", "layers", "events", "sender", "sentAt"}) {
    EXPECT_TRUE(body.contains(key)) << key;
  }
  // The 13 keys above are the whole body, so the count also catches a key that nobody listed.
  EXPECT_EQ(body.size(), 13u);
  EXPECT_EQ(platform::json::dump(body["layers"]), "{}");
  EXPECT_EQ(platform::json::dump(body["events"]), "[]");
}

TEST(HeartbeatTest, EventJson) {
  EXPECT_EQ(platform::json::dump(platform::json::toJson(Heartbeat::Event{"woke", Date(1.5)})),
            R"({"at":1500,"kind":"woke"})");
  // Fractions of a millisecond are kept.
  const Json fractional = platform::json::toJson(Heartbeat::Event{"woke", Date(1.0000005)});
  // 1.0000005 seconds is 1000.0005 milliseconds. The tolerance allows for rounding in the
  // conversion but is far smaller than the fraction being checked.
  EXPECT_NEAR(fractional["at"].get<double>(), 1000.0005, 1e-9);

  const auto read = platform::json::decode<Heartbeat::Event>(
      platform::toBytes(R"({"kind":"x","at":2500,"detail":"d","extra":1})"));
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, (Heartbeat::Event{"x", Date(2.5), "d"}));
  // The texts lack the kind, lack the time, give the time as text and give the detail as a number.
  // The detail may be absent, but a detail of the wrong type still fails the event.
  for (const char* bad : {R"({"at":1})", R"({"kind":"x"})", R"({"kind":"x","at":"1"})",
                          R"({"kind":"x","at":1,"detail":3})"}) {
    EXPECT_FALSE(platform::json::decode<Heartbeat::Event>(platform::toBytes(bad))) << bad;
  }
}

TEST(HeartbeatTest, EventEqualityDistinguishesAbsentAndPresentDetail) {
  const Heartbeat::Event plain{"woke", Date(1)};
  EXPECT_EQ(plain, (Heartbeat::Event{"woke", Date(1)}));
  // An empty detail is a value and differs from none at all, so the two must not be merged.
  EXPECT_NE(plain, (Heartbeat::Event{"woke", Date(1), ""}));
  EXPECT_NE(plain, (Heartbeat::Event{"woke", Date(1.001)}));
  EXPECT_NE(plain, (Heartbeat::Event{"will_sleep", Date(1)}));
}

TEST(HeartbeatTest, DecodingRoundTripsAndAcceptsMissingOptionals) {
  // The minimal inputs cover empty optionals and collections, the full ones cover values in all of
  // them.
  for (const auto& inputs : {minimalInputs(), fullInputs()}) {
    const Heartbeat heartbeat(inputs);
    const auto read = platform::json::decode<Heartbeat>(heartbeat.body());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, heartbeat);
  }
}

TEST(HeartbeatTest, DecodingRequiresEveryKeyThatIsAlwaysInTheBody) {
  const Json full = platform::json::parse(Heartbeat(fullInputs()).body());
  for (const char* key : {"schema", "device", "platform", "edition", "app", "os", "bootSession",
                          "policyVersion", "policyHash", "layers", "events", "sender", "sentAt"}) {
    // Each round erases one key from a fresh copy, so a failure can only come from that key. Even
    // layers and events must be there, since the writer puts them in when they are empty.
    Json body = full;
    body.erase(key);
    EXPECT_FALSE(platform::json::decode<Heartbeat>(platform::toBytes(platform::json::dump(body))))
        << key;
  }
  for (const char* key : {"trustedTime", "rulesVersion", "onGuardAt", "bootTime"}) {
    Json body = full;
    body.erase(key);
    const auto read =
        platform::json::decode<Heartbeat>(platform::toBytes(platform::json::dump(body)));
    ASSERT_TRUE(read) << key;
  }
  Json noBootTime = full;
  noBootTime.erase("bootTime");
  // A missing optional is read as no value, not as a date of zero.
  EXPECT_FALSE(platform::json::get<Heartbeat>(noBootTime).bootTime);
}

TEST(HeartbeatTest, BodyFailsWithTheEncodersErrorForADateThatIsNotFinite) {
  auto inputs = minimalInputs();
  // JSON has no number for NaN or infinity, so the body cannot be written.
  inputs.sentAt = Date(std::numeric_limits<double>::quiet_NaN());
  EXPECT_THROW(Heartbeat(inputs).body(), platform::json::EncodeError);
  // The inputs are reset so that sentAt is valid again and the second failure can only come from
  // the date inside the event.
  inputs = minimalInputs();
  inputs.events = {Heartbeat::Event{"woke", Date(std::numeric_limits<double>::infinity())}};
  EXPECT_THROW(Heartbeat(inputs).body(), platform::json::EncodeError);
}

TEST(FilterStopTest, NamesTheStopFirstMatchWins) {
  struct Case {
    FilterStop::Inputs inputs;
    std::string_view kind;
  };
  // The order of precedence is removing, then shutdownAnnounced or noReturn, then updating, then
  // the general word. The first row sets all four flags and must still give removing; the third
  // shows that a shutdown outranks an update.
  const Case cases[] = {
      {{.shutdownAnnounced = true, .noReturn = true, .updating = true, .removing = true},
       "removing"},
      {{.removing = true}, "removing"},
      {{.shutdownAnnounced = true, .updating = true}, "will_power_off"},
      {{.noReturn = true}, "will_power_off"},
      {{.updating = true}, "updating"},
      {{}, "filter_stopping"},
  };
  for (const auto& c : cases) {
    // The rows have no names, so a failure prints the flags in the order shutdownAnnounced,
    // noReturn, updating, removing.
    EXPECT_EQ(FilterStop::kind(c.inputs), c.kind) << c.inputs.shutdownAnnounced << c.inputs.noReturn
                                                  << c.inputs.updating << c.inputs.removing;
  }
  EXPECT_EQ(HeartbeatKind::filterOff, "filter_off");
  EXPECT_EQ(FilterStop::switchedOffAfter, 30.0);
}

}  // namespace
}  // namespace MacHealth
