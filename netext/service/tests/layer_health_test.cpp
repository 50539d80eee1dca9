/*
 * Checks how the states of the net and DNS layers are worked out from the authority's state, the
 * time and two probes, and how they reach the health ledger. filterLayerState() and
 * dnsLayerState() compute a state; the started, stopped and recordLayers() calls store it with the
 * time it began. Where several states apply, the first match in a fixed order wins, so the tests
 * lay on conditions one by one. The last tests read the clock and the heartbeat facts from the
 * same state.
 */
#include "netext/service/layer_health.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "lib/policy/time_problem.hpp"
#include "netext/service/tests/authority_state_fixture.hpp"

namespace netext::service {
namespace {

using MacHealth::LayerState;
using MacHealth::ProtectionLayer;
using MacHealth::Unavailability;

class LayerHealthTest : public testing::StateTest {
 protected:
  // Adult blocking is on from the start because the net layer heeds the family check only then.
  LayerHealthTest() { state.policy.blocker.adult = true; }

  LayerState net() { return LayerHealth::filterLayerState(state, clock->now(), probes); }
  LayerState dns() { return LayerHealth::dnsLayerState(state, probes); }
  void safeMode() {
    // Five starts at one moment of the clock are enough to put the guard into its safe period.
    for (int i = 0; i < 5; ++i) state.crashLoop.started(clock->now());
  }

  bool familyDown = false;
  bool safeDNSDown = false;
  // The probes read the flags when called, so a test can flip one and ask again without building
  // them anew.
  LayerProbes probes{[this] { return safeDNSDown; }, [this] { return familyDown; }};
};

TEST_F(LayerHealthTest, TheNetLayerTakesTheFirstMatchingState) {
  EXPECT_EQ(net(), LayerState::unknown()) << "never started: the ledger's unknown";

  LayerHealth::filterStarted(state, clock->now(), probes);
  EXPECT_TRUE(state.filterRunning);
  EXPECT_EQ(state.ledger.state(ProtectionLayer::net), LayerState::on());

  familyDown = true;
  EXPECT_EQ(net(), LayerState::degraded("family_check_unavailable"));
  state.policy.blocker.adult = false;
  EXPECT_EQ(net(), LayerState::on()) << "family checks matter only while adult blocking is on";
  state.policy.blocker.adult = true;
  familyDown = false;

  // Both standings hold at once, and the unreadable policy is the one reported.
  state.addStanding(Standing::policyUnreadable);
  state.addStanding(Standing::noRules);
  EXPECT_EQ(net(), LayerState::degraded("policy_unreadable"));

  safeMode();
  EXPECT_EQ(net(), LayerState::degraded("crash_loop")) << "the safe period goes first";
  // Nothing clears the guard here: once the quiet time has passed, the next reading falls through
  // to the standing underneath.
  clock->advance(MacHealth::CrashLoopGuard::quiet);
  EXPECT_EQ(net(), LayerState::degraded("policy_unreadable")) << "safe mode ended by itself";
}

TEST_F(LayerHealthTest, AStoppedFilterStaysLostWhateverThePolicy) {
  LayerHealth::filterStarted(state, clock->now(), probes);
  LayerHealth::filterStopped(state, 5, clock->now());
  EXPECT_FALSE(state.filterRunning);
  EXPECT_EQ(net(), LayerState::lost("stopped_5"));
  state.policy.blocker.adult = false;
  // A later recordLayers() must not replace the stop with a state worked out from the policy:
  // reason 5 stays in the ledger.
  LayerHealth::recordLayers(
      state, [this] { return clock->now(); }, probes);
  EXPECT_EQ(state.ledger.state(ProtectionLayer::net), LayerState::lost("stopped_5"));
}

TEST_F(LayerHealthTest, TheDNSLayerFollowsTheProxyAndWhetherItIsNeeded) {
  const auto off = LayerState::unavailable(Unavailability::off);
  struct Case {
    std::optional<bool> running;
    bool safeSearch, safeDNS, failing;
    LayerState expected;
  };
  // An unset running reads as setting up when safe search needs the proxy and as off when nothing
  // does; false reads as lost or off by the same rule. No stop reason is set in this test, which
  // shows as 0.
  const Case cases[] = {
      {std::nullopt, true, false, false, LayerState::settingUp("dns_proxy")},
      {std::nullopt, false, false, false, off},
      {true, true, false, false, LayerState::on()},
      {true, false, false, false, LayerState::on()},  // the running proxy answers all the same
      {true, false, true, true, LayerState::degraded("safe_dns_unreachable")},
      {true, true, false, true, LayerState::on()},  // failures matter only with safe DNS on
      {false, true, false, false, LayerState::lost("dns_proxy_stopped_0")},
      {false, false, false, false, off},
  };
  for (const auto& each : cases) {
    state.dnsProxyRunning = each.running;
    state.policy.blocker.safeSearch = each.safeSearch;
    state.policy.blocker.safeDNS = each.safeDNS;
    safeDNSDown = each.failing;
    EXPECT_EQ(dns(), each.expected)
        << each.running.value_or(false) << each.safeSearch << each.safeDNS << each.failing;
  }
}

TEST_F(LayerHealthTest, TheProxysStartAndStopAreRecorded) {
  state.policy.blocker.safeSearch = true;
  LayerHealth::dnsProxyStarted(state, clock->now(), probes);
  EXPECT_EQ(state.ledger.state(ProtectionLayer::dns), LayerState::on());
  clock->advance(10);
  // The clock has moved 10 s since the start, so the record shows that a change of state takes the
  // time of the stop.
  LayerHealth::dnsProxyStopped(state, 7, clock->now(), probes);
  EXPECT_EQ(state.dnsProxyStopReason, 7);
  EXPECT_EQ(
      state.ledger.records.at(ProtectionLayer::dns),
      (MacHealth::HealthLedger::Record{LayerState::lost("dns_proxy_stopped_7"), clock->now()}));
}

TEST_F(LayerHealthTest, RecordingAgainKeepsTheSinceTime) {
  LayerHealth::filterStarted(state, clock->now(), probes);
  const auto since = state.ledger.records.at(ProtectionLayer::net).since;
  clock->advance(100);
  // The state is still on, so the record keeps its first time although 100 s have passed.
  LayerHealth::recordLayers(
      state, [this] { return clock->now(); }, probes);
  EXPECT_EQ(state.ledger.records.at(ProtectionLayer::net).since, since);
}

TEST_F(LayerHealthTest, AProvisionalClockIsReadWithItsProblem) {
  state.timeProblem = MacPolicy::TimeProblem::signingOff;
  const auto reading = LayerHealth::clockReading(state);
  EXPECT_FALSE(reading.trusted);
  // Without trusted time the plain clock reading is used and the problem is named with it; anchor
  // and offset stay empty.
  EXPECT_EQ(reading.now, clock->now());
  EXPECT_EQ(reading.problem, "signing_off");
  EXPECT_FALSE(reading.anchoredAt);
  EXPECT_FALSE(reading.wallOffset);

  const auto facts = LayerHealth::heartbeatFacts(
      state, [this] { return clock->now(); }, probes, "boot-1");
  EXPECT_FALSE(facts.trustedTime);
  EXPECT_FALSE(facts.rulesVersion) << "no bundle";
  EXPECT_EQ(facts.bootSession, "boot-1");
  EXPECT_EQ(facts.policyHash, policyHashOf(state.policy));
  EXPECT_EQ(facts.ledger.state(ProtectionLayer::net), LayerState::unknown());
  EXPECT_FALSE(facts.netOn);
}

TEST_F(LayerHealthTest, ATrustedClockIsReadWithItsAnchor) {
  // The server's time is 30 s behind the local clock, so the offset, local minus server, is +30.
  const auto server = clock->now().adding(-30);
  ASSERT_TRUE(state.clock.adopt(server, "k1"));
  state.timeProblem = MacPolicy::TimeProblem::offline;
  const auto reading = LayerHealth::clockReading(state);
  EXPECT_TRUE(reading.trusted);
  EXPECT_EQ(reading.anchoredAt, server);
  EXPECT_FALSE(reading.problem) << "a trusted clock names no problem";
  ASSERT_TRUE(reading.wallOffset);
  EXPECT_NEAR(*reading.wallOffset, 30, 1e-6);

  LayerHealth::filterStarted(state, clock->now(), probes);
  const auto facts = LayerHealth::heartbeatFacts(
      state, [this] { return clock->now(); }, probes, "boot-1");
  // The clock has not moved since adopt(), so the trusted time is still the anchor itself.
  EXPECT_EQ(facts.trustedTime, server);
  EXPECT_TRUE(facts.netOn);
}

TEST_F(LayerHealthTest, AHugeRulesVersionIsCappedInTheFacts) {
  testing::BundleSigner signer;
  // The version is unsigned and the fact signed, both of 64 bits: a plain conversion of the
  // largest value would give -1, so it is capped instead.
  state.bundle = rules::RuleBundle::read(signer.bundle(std::numeric_limits<std::uint64_t>::max()),
                                         signer.keys());
  const auto facts = LayerHealth::heartbeatFacts(
      state, [this] { return clock->now(); }, probes, "b");
  EXPECT_EQ(facts.rulesVersion, std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace netext::service
