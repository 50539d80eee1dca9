/*
 * Holds the flow verdict, the shared-work and app rules and the open-flow record to fixed
 * expectations, using the small rule world of the fixture. Two tables carry the broad cases: a row
 * gives a flow's facts, the rules in force and the expected result, and a parameterised test runs
 * decide or rejudge on it. Separate tests follow the later steps, once a name has been read from
 * the flow's start, a hello or a peek. The helpers at the top build facts by nesting, as in
 * at(address, app(facts)). Expectations rest on the hosts, addresses and closed minute chosen in
 * the fixture, so a change there moves rows here.
 */
#include "netext/verdict/flow_verdict.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "netext/verdict/shared_work.hpp"
#include "netext/verdict/tests/flow_fixture.hpp"

namespace netext::verdict {
namespace {

using testing::FlowWorld;
using testing::ip;
using testing::Rules;
using Decision = FlowDecision;
using Reason = rules::BlockReason;
using Transport = FlowFacts::Transport;

// Rows that name no transport count on the FlowFacts default being TCP, as
// ShutDoorWithoutHostOverTCPIsPeeked does.
constexpr auto udp = Transport::udp;

// An ordinary app, and the facts of a flow from it to a public address.
FlowFacts app(FlowFacts facts) {
  // Only a missing ID is filled in, so a row can name its own app and still pass through here. The
  // default ID is neither denied, scheduled nor own in FlowWorld::apps, which leaves the host,
  // address and port to settle the case.
  if (!facts.signingID) facts.signingID = "com.example.app";
  return facts;
}

// Overwrites the ID and user whatever the row says. User 501 has the chrome door shut in
// FlowWorld::apps and 502 does not, so the uid alone decides whether the door rules take part.
FlowFacts chrome(std::optional<std::uint32_t> uid, FlowFacts facts) {
  facts.signingID = "com.google.Chrome";
  facts.uid = uid;
  return facts;
}

FlowFacts at(std::string_view address, FlowFacts facts) {
  facts.ip = ip(address);
  facts.address = FlowFacts::addressKey(*facts.ip);
  return facts;
}

// Rows fill these fields by position, so a field added in the middle would shift the values after
// it. The two with defaults stand last so that a row can leave them out.
struct DecideCase {
  const char* name;
  FlowFacts facts;
  Rules rules;
  // Whether the caller is able to look at the flow's first bytes. The same flow can end
  // differently without it: a shut door with no host is peeked when true and dropped with
  // needsMarvane when false, while MappedOpenHost goes from peek to allow.
  bool peek;
  Decision expected;
  // The one minute at which com.sched.app is closed, so a scheduled app is refused unless the row
  // says otherwise; 601 is the open counterpart.
  int minute = 600;
  // Feeds both blocksOtherBrowsers and blocksVPNApps, so false lifts the two refusals together.
  bool strictApps = true;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on failure; without
// it the parameter would be shown as raw bytes. It has to stay in the namespace of DecideCase.
std::ostream& operator<<(std::ostream& out, const DecideCase& c) { return out << c.name; }

// One test instance is made per row of decideCases, so anything costly is kept out of the instance
// and shared through world().
class Decide : public ::testing::TestWithParam<DecideCase> {
 protected:
  static const FlowWorld& world() {
    // Built on first use and then kept for all rows, since making the world generates a key pair
    // and signs a bundle. It is const, so no row can change what a later one sees.
    static const FlowWorld shared;
    return shared;
  }
};

// Runs both forms of the decision on the same inputs, so the plain form and the one that hands on
// a host verdict cannot drift apart. Rules and app rules are built anew for each row from its own
// settings.
TEST_P(Decide, FollowsTheTableRowByRow) {
  const DecideCase& c = GetParam();
  const FlowWorld& w = world();
  const auto rules = w.rules(c.rules);
  const auto apps = FlowWorld::apps(c.minute, c.strictApps);
  EXPECT_EQ(w.verdict.decide(c.facts, rules, apps, c.peek), c.expected);
  // The verdict handed on is the rules' own on the flow's host, when one was made.
  const auto judged = w.verdict.decideWithVerdict(c.facts, rules, apps, c.peek);
  EXPECT_EQ(judged.decision, c.expected);
  // Having no verdict is a valid answer, for example when the address or the app settled the flow
  // before its host was looked at.
  if (judged.hostVerdict) {
    // Stops the row before the dereference below. It also fixes a rule: a verdict may be handed on
    // only for the flow's own host. MappedAdultHost is dropped because of mappedHost while host is
    // empty, so a verdict returned there would fail here.
    ASSERT_TRUE(c.facts.host);
    EXPECT_EQ(*judged.hostVerdict, rules.verdict(*c.facts.host));
  }
}

// Leaves every other field of the hello at its default, so a case differs only in the name and in
// whether the hello is encrypted.
wire::ClientHello hello(std::optional<std::string> serverName, bool encryptedClientHello = false) {
  wire::ClientHello out;
  out.serverName = std::move(serverName);
  out.encryptedClientHello = encryptedClientHello;
  return out;
}

// The tables below copy these values while they are initialised, and initialisation within one
// source file follows the order of definition. Keep both constants above the tables.
const Decision allow = Decision::allow();
// The answer expected for streams. Datagrams without a host have their own kinds: peekDNS on port
// 53 and peekDatagram on a port such as 5000.
const Decision peek = Decision::peek();

// clang-format off
const DecideCase decideCases[] = {
    // Own programs.
    {"OwnAppReachesABlockedSite",
     {.signingID = "in.corvella.marvane.agent", .teamID = "OWNTEAM", .host = "mine.example", .port = 443},
     Rules::adult, true, allow},
    {"OwnPrefixOfAnotherTeamIsJudged",
     {.signingID = "in.corvella.marvane.agent", .teamID = "OTHER", .host = "mine.example", .port = 443},
     Rules::adult, true, Decision::drop(Reason::yourSite)},
    // App rules and shared work.
    {"DeniedApp", app({.signingID = "com.denied.app", .host = "ok.example", .port = 443}),
     Rules::nothing, false, Decision::drop(Reason::blockedApp)},
    {"DeniedAppDottedDescendant", app({.signingID = "com.denied.app.helper", .host = "ok.example", .port = 443}),
     Rules::nothing, false, Decision::drop(Reason::blockedApp)},
    {"DeniedAppSameLettersNoDot", app({.signingID = "com.denied.apper", .host = "ok.example", .port = 443}),
     Rules::nothing, false, allow},
    {"DeniedAppDNSWithHostIsSharedWork", app({.signingID = "com.denied.app", .host = "adult.example", .port = 53}),
     Rules::adult, true, allow},
    {"DeniedAppDNSToATorRelayIsStillRefused",
     at("198.51.100.7", app({.signingID = "com.denied.app", .host = "ok.example", .port = 53})),
     Rules::adult, true, Decision::drop(Reason::tor)},
    {"TrustdForADeniedAppIsJudgedByHost",
     app({.signingID = "com.denied.app", .host = "adult.example", .port = 443, .processSigningID = "com.apple.trustd"}),
     Rules::adult, false, Decision::drop(Reason::adultList)},
    {"TrustdForADeniedAppToAnOpenHost",
     app({.signingID = "com.denied.app", .host = "ok.example", .port = 443, .processSigningID = "com.apple.trustd"}),
     Rules::adult, false, allow},
    {"ScheduledAppAtAClosedMinute", app({.signingID = "com.sched.app.x", .host = "ok.example", .port = 443}),
     Rules::nothing, false, Decision::drop(Reason::blockedApp), 600},
    {"ScheduledAppAtAnOpenMinute", app({.signingID = "com.sched.app.x", .host = "ok.example", .port = 443}),
     Rules::nothing, false, allow, 601},
    {"OtherBrowser", app({.signingID = "com.google.Chrome.beta", .host = "ok.example", .port = 443}),
     Rules::nothing, false, Decision::drop(Reason::unsupportedBrowser)},
    {"OtherBrowserWhileOthersAreAllowed", app({.signingID = "com.google.Chrome.beta", .host = "ok.example", .port = 443}),
     Rules::nothing, false, allow, 600, false},
    {"WebLinkAppCountsAsABrowser",
     app({.signingID = "com.example.reader", .host = "ok.example", .port = 443, .traits = {.opensWebLinks = true}}),
     Rules::nothing, false, Decision::drop(Reason::unsupportedBrowser)},
    {"WebLinkAppOfAppleIsNoOtherBrowser",
     app({.signingID = "com.example.reader", .host = "ok.example", .port = 443, .traits = {.opensWebLinks = true}, .apple = true}),
     Rules::nothing, false, allow},
    {"KnownVPNApp", app({.signingID = "com.nordvpn.macos", .host = "ok.example", .port = 443}),
     Rules::nothing, false, Decision::drop(Reason::vpnApp)},
    {"AppleAppCarryingAVPNIsNotRefused",
     app({.signingID = "com.apple.vpnish", .host = "ok.example", .port = 443, .traits = {.carriesVPN = true}, .apple = true}),
     Rules::nothing, false, allow},
    {"TorWhileTheAdultBlockerIsOn", app({.signingID = "org.torproject.torbrowser", .host = "ok.example", .port = 443}),
     Rules::adult, false, Decision::drop(Reason::tor)},
    {"TorWhileTheAdultBlockerIsOff", app({.signingID = "org.torproject.torbrowser", .host = "ok.example", .port = 443}),
     Rules::sitesOnly, false, allow},
    // Shut doors.
    {"ShutDoorWithoutHostOverTCPIsPeeked", at("93.184.216.34", chrome(501, {.port = 443})),
     Rules::adult, true, peek},
    {"ShutDoorWithoutHostOverUDP", at("93.184.216.34", chrome(501, {.port = 443, .transport = udp})),
     Rules::adult, true, Decision::drop(Reason::needsMarvane)},
    {"ShutDoorWithoutHostUnpeeked", at("93.184.216.34", chrome(501, {.port = 443})),
     Rules::adult, false, Decision::drop(Reason::needsMarvane)},
    {"ShutDoorToAReachableHostGoesOn", chrome(501, {.host = "chromewebstore.google.com", .port = 443}),
     Rules::adult, false, allow},
    {"ShutDoorToAnotherHost", chrome(501, {.host = "news.example", .port = 443}),
     Rules::adult, false, Decision::drop(Reason::needsMarvane)},
    {"DoorOfAnotherUser", chrome(502, {.host = "news.example", .port = 443}),
     Rules::adult, false, allow},
    {"ShutDoorIgnoresDNS", chrome(501, {.port = 53, .transport = udp}),
     Rules::adult, true, Decision::peekDNS()},
    // Remote address.
    {"TorRelayAddress", at("198.51.100.7", app({.port = 443})), Rules::adult, false, Decision::drop(Reason::tor)},
    {"TorRelayAddressWithTheAdultBlockerOff", at("198.51.100.7", app({.port = 8080})), Rules::sitesOnly, true, peek},
    {"EncryptedDNSAddress", at("198.18.0.9", app({.host = "ok.example", .port = 443})),
     Rules::sitesOnly, false, Decision::drop(Reason::encryptedDNS)},
    {"DNSOverTLSToASafeResolver", at("203.0.113.3", app({.port = 853})), Rules::adult, true, allow},
    {"DNSOverTLSToASafeResolverAsIPv4MappedIPv6",
     app({.address = "0:0:0:0:0:ffff:cb00:7103", .ip = ip("::ffff:203.0.113.3"), .port = 853}),
     Rules::adult, true, allow},
    {"DNSOverTLSToASafeResolverOverIPv6", at("2001:db8::4", app({.port = 853})), Rules::adult, true, allow},
    {"DNSOverTLSToARefusedAddress", at("203.0.113.99", app({.port = 853})),
     Rules::adult, true, Decision::drop(Reason::encryptedDNS)},
    {"DNSOverTLSToAnyOtherAddress", at("93.184.216.34", app({.host = "dns.example", .port = 853})),
     Rules::sitesOnly, true, Decision::drop(Reason::encryptedDNS)},
    {"DNSOverTLSToAFamilyDoHNameIsSettledByAddress",
     at("203.0.113.3", app({.host = "doh.family.example", .port = 853})), Rules::adult, true, allow},
    {"DNSOverTLSWhileNothingIsBlocked", at("203.0.113.99", app({.port = 853})), Rules::nothing, true, allow},
    // Anything blocked: QUIC and DNS.
    {"QUICWithoutName", at("93.184.216.34", app({.port = 443, .transport = udp})),
     Rules::sitesOnly, true, Decision::drop(Reason::quic)},
    {"QUICWithoutNameWhileNothingIsBlocked", at("93.184.216.34", app({.port = 443, .transport = udp})),
     Rules::nothing, true, allow},
    {"DNSDatagramWithoutHost", at("192.168.1.1", app({.port = 53, .transport = udp})), Rules::adult, true, Decision::peekDNS()},
    {"DNSStreamWithoutHost", at("192.168.1.1", app({.port = 53})), Rules::adult, true, peek},
    {"DNSWithoutHostUnpeeked", at("192.168.1.1", app({.port = 53, .transport = udp})), Rules::adult, false, allow},
    // Named flows.
    {"NamedDNSFlowToAnAdultName", app({.host = "adult.example", .port = 53}), Rules::adult, true, allow},
    {"NamedFlowToAFamilyDoHHost", app({.host = "DOH.family.example.", .port = 443}),
     Rules::sitesOnly, true, Decision::drop(Reason::encryptedDNS)},
    {"NamedFlowToASafeResolverHost", app({.host = "safe.one.example", .port = 443}),
     Rules::adult, true, Decision::drop(Reason::encryptedDNS)},
    {"NamedFlowToAFamilyDoHHostWhileNothingIsBlocked", app({.host = "doh.family.example", .port = 443}),
     Rules::nothing, true, allow},
    {"NamedFlowToTheClassifyHost", app({.host = "api.own.example", .port = 443}), Rules::adult, true, allow},
    {"NamedFlowToAnAdultHost", app({.host = "adult.example", .port = 443}), Rules::adult, true, Decision::drop(Reason::adultList)},
    {"NamedFlowToABlockedSite", app({.host = "www.mine.example", .port = 80}), Rules::sitesOnly, true, Decision::drop(Reason::yourSite)},
    {"NamedFlowToAnAllowListedHost", app({.host = "safe.porn.example", .port = 443}), Rules::adult, true, allow},
    // Unnamed flows: the learned name, then the start.
    {"MappedAdultHost", at("93.184.216.34", app({.mappedHost = "adult.example", .port = 443})),
     Rules::adult, true, Decision::drop(Reason::adultList)},
    {"MappedOpenHostIsPeeked", at("93.184.216.34", app({.mappedHost = "ok.example", .port = 443})),
     Rules::adult, true, peek},
    {"MappedOpenHostUnpeeked", at("93.184.216.34", app({.mappedHost = "ok.example", .port = 443})),
     Rules::adult, false, allow},
    {"UnnamedDatagram", at("93.184.216.34", app({.port = 5000, .transport = udp})), Rules::adult, true, Decision::peekDatagram()},
    {"UnnamedDatagramWhileNothingIsBlocked", at("93.184.216.34", app({.port = 5000, .transport = udp})), Rules::nothing, true, allow},
    {"UnnamedStreamWhileNothingIsBlocked", at("93.184.216.34", app({.port = 8080})), Rules::nothing, true, allow},
    {"UnnamedWebStreamWhileNothingIsBlocked", at("93.184.216.34", app({.port = 443})), Rules::nothing, true, peek},
    {"UnnamedStream", at("93.184.216.34", app({.port = 8080})), Rules::sitesOnly, true, peek},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FlowVerdict, Decide, ::testing::ValuesIn(decideCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A flow that is already open, judged again under rules that may have changed. Fields are filled
// by position here too, with the optional set of names last.
struct RejudgeCase {
  const char* name;
  OpenFlow flow;
  Rules rules;
  // The reason to cut the flow, or nullopt to leave it open. Leaving it open covers more than an
  // allow: DatagramPeekedAgain has a learned name listed as adult and still stays, as its facts
  // alone give peekDatagram in the other table.
  std::optional<Reason> expected;
  // The names for which the family memory of the case answers adult. The transparent comparator
  // lets contains take a string_view without building a string.
  std::set<std::string, std::less<>> adultNames = {};
};

std::ostream& operator<<(std::ostream& out, const RejudgeCase& c) { return out << c.name; }

class Rejudge : public ::testing::TestWithParam<RejudgeCase> {};

// The outcome can come from the facts, the learned name or the family memory. In
// PeekedWithBlockedLearnedName the facts alone would only give a peek, so it is the learned name
// adult.example that supplies adultList.
TEST_P(Rejudge, GivesTheReasonToCut) {
  static const FlowWorld w;
  const RejudgeCase& c = GetParam();
  // The lookup is exact, letter case included. FamilyAdultLearnedNameAsStored depends on that: its
  // set holds Other.Example, so rejudge must pass the learned name on as stored and not in lower
  // case.
  const auto familyAdult = [&](std::string_view name) { return c.adultNames.contains(name); };
  // The app rules are those of minute 600 with strict app blocking, for every row.
  EXPECT_EQ(w.verdict.rejudge(c.flow, w.rules(c.rules), FlowWorld::apps(), familyAdult),
            c.expected);
}

// Without a second argument the flow has learned no name, which is a case of its own: an ordinary
// peeked flow then stays open, while one behind a shut door is cut.
OpenFlow opened(FlowFacts facts, std::optional<std::string> learned = std::nullopt) {
  return OpenFlow{.facts = std::move(facts), .learnedName = std::move(learned)};
}

// clang-format off
const RejudgeCase rejudgeCases[] = {
    {"DatagramPeekedAgain", opened(at("93.184.216.34", app({.port = 5000, .transport = udp})), "ok.example"),
     Rules::adult, std::nullopt, {"ok.example"}},
    {"DroppedNow", opened(app({.host = "www.mine.example", .port = 443})), Rules::adult, Reason::yourSite},
    {"AppDeniedNow", opened(app({.signingID = "com.denied.app", .host = "ok.example", .port = 443})),
     Rules::nothing, Reason::blockedApp},
    {"PeekedWithoutLearnedName", opened(at("93.184.216.34", app({.port = 443}))), Rules::adult, std::nullopt},
    {"PeekedWithBlockedLearnedName", opened(at("93.184.216.34", app({.port = 443})), "adult.example"),
     Rules::adult, Reason::adultList},
    {"PeekedWithAdultLearnedName", opened(at("93.184.216.34", app({.port = 443})), "ok.example"),
     Rules::adult, Reason::familyResolver, {"ok.example"}},
    {"PeekedWithCleanLearnedName", opened(at("93.184.216.34", app({.port = 443})), "ok.example"),
     Rules::adult, std::nullopt},
    {"AllowedWithBlockedOtherName", opened(app({.host = "ok.example", .port = 443}), "adult.example"),
     Rules::adult, Reason::adultList},
    {"AllowedWithTheSameNameRead", opened(app({.host = "ok.example", .port = 443}), "OK.example."),
     Rules::adult, std::nullopt},
    {"FamilyAdultHost", opened(app({.host = "ok.example", .port = 443})), Rules::adult,
     Reason::familyResolver, {"ok.example"}},
    {"FamilyAdultLearnedNameAsStored", opened(app({.host = "ok.example", .port = 443}), "Other.Example"),
     Rules::adult, Reason::familyResolver, {"Other.Example"}},
    {"FamilyAdultOnAPortNotAsked", opened(app({.host = "ok.example", .port = 8443})), Rules::adult,
     std::nullopt, {"ok.example"}},
    {"FamilyAdultWhileTheAdultBlockerIsOff", opened(app({.host = "ok.example", .port = 443})),
     Rules::sitesOnly, std::nullopt, {"ok.example"}},
    {"FamilyAdultOwnApp",
     opened({.signingID = "in.corvella.marvane.agent", .teamID = "OWNTEAM", .host = "ok.example", .port = 443}),
     Rules::adult, std::nullopt, {"ok.example"}},
    {"FamilyAdultAllowListed", opened(app({.host = "fine.example", .port = 443})), Rules::adult,
     std::nullopt, {"fine.example"}},
    {"FamilyAdultNeverAsked", opened(app({.host = "cdn.never.example", .port = 443})), Rules::adult,
     std::nullopt, {"cdn.never.example"}},
    {"FamilyAdultResolverHost", opened(app({.host = "api.own.example", .port = 443})), Rules::adult,
     std::nullopt, {"api.own.example"}},
    {"ShutDoorLearnedUnreachableName",
     opened(chrome(501, {.host = "chromewebstore.google.com", .port = 443}), "news.example"),
     Rules::adult, Reason::needsMarvane},
    {"ShutDoorReachableHost", opened(chrome(501, {.host = "chromewebstore.google.com", .port = 443})),
     Rules::adult, std::nullopt},
    {"ShutDoorPeekedWithoutLearnedName", opened(at("93.184.216.34", chrome(501, {.port = 443}))),
     Rules::adult, Reason::needsMarvane},
    {"ShutDoorPeekedWithReachableName", opened(at("93.184.216.34", chrome(501, {.port = 443})), "addons.mozilla.org"),
     Rules::adult, std::nullopt},
    {"ShutDoorSharedWorkOfAProcess",
     opened(chrome(501, {.host = "news.example", .port = 443, .processSigningID = "com.apple.trustd"}), "other.example"),
     Rules::adult, std::nullopt},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FlowVerdict, Rejudge, ::testing::ValuesIn(rejudgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With neither a host nor a learned name there is nothing to look up, so the callback must not run
// at all.
TEST(FlowVerdictRejudge, APeekedFlowWithoutALearnedNameNeverAsksTheFamilyMemory) {
  const FlowWorld w;
  int asked = 0;
  // Counts the call and then answers true, so a lookup that did happen would report an adult name
  // instead of passing quietly.
  const auto familyAdult = [&](std::string_view) { return ++asked, true; };
  const OpenFlow flow = opened(at("93.184.216.34", app({.port = 443})));
  EXPECT_EQ(w.verdict.rejudge(flow, w.rules(Rules::adult), FlowWorld::apps(), familyAdult),
            std::nullopt);
  // The nullopt above would also hold if the memory were asked and its answer ignored; the count
  // rules that out.
  EXPECT_EQ(asked, 0);
}

// GoogleTest builds a new instance for each test, so a test may change apps without affecting the
// next one. The price is a freshly signed bundle each time.
class FlowVerdictTest : public ::testing::Test {
 protected:
  FlowWorld w;
  AppNetworkRules apps = FlowWorld::apps();
};

TEST_F(FlowVerdictTest, FamilyDoHHostsAreTheSafeResolversAndTheDoHRoutes) {
  EXPECT_EQ(w.verdict.familyDoHHosts(),
            (rules::HostSet{"safe.one.example", "safe.two.example", "doh.family.example",
                            "192.0.2.55", "shield.family.example", "guard.family.example"}));
}

// The first call is the case that passes; the refusals after it each take away one condition:
// peeking, something being blocked, a host, a stream, a port other than 53 or 853, and not being
// an own program.
TEST_F(FlowVerdictTest, ReadsNamedStart) {
  const auto adult = w.rules(Rules::adult);
  // A null rules pointer stands for the adult rules, so only the case that needs other rules has
  // to pass them.
  const auto reads = [&](const FlowFacts& facts, bool peek = true,
                         const rules::FilterRules* rules = nullptr) {
    return FlowVerdict::readsNamedStart(facts, rules ? *rules : adult, apps, peek);
  };
  EXPECT_TRUE(reads({.host = "ok.example", .port = 443}));
  EXPECT_FALSE(reads({.host = "ok.example", .port = 443}, false));
  const auto nothing = w.rules(Rules::nothing);
  EXPECT_FALSE(reads({.host = "ok.example", .port = 443}, true, &nothing));
  EXPECT_FALSE(reads({.port = 443}));
  EXPECT_FALSE(reads({.host = "ok.example", .port = 443, .transport = udp}));
  EXPECT_FALSE(reads({.host = "ok.example", .port = 53}));
  EXPECT_FALSE(reads({.host = "ok.example", .port = 853}));
  EXPECT_FALSE(reads({.signingID = "in.corvella.marvane.agent",
                      .teamID = "OWNTEAM",
                      .host = "ok.example",
                      .port = 443}));
  // The team alone does not make a program an own one. The decide row
  // OwnPrefixOfAnotherTeamIsJudged shows the other half: the prefix alone does not either.
  EXPECT_TRUE(reads(
      {.signingID = "com.other.tool", .teamID = "OWNTEAM", .host = "ok.example", .port = 443}));
}

// The arguments are the name just read, the host the flow came with, the facts and the app rules.
// A nullopt result means the door has no objection and judging goes on; it is not an allow.
TEST_F(FlowVerdictTest, AfterDoor) {
  const FlowFacts shut = chrome(501, {.host = "chromewebstore.google.com", .port = 443});
  const auto& v = w.verdict;
  const auto needs = Decision::drop(Reason::needsMarvane);
  // The name that was read outranks the flow's host: the host here is reachable through the shut
  // door, and news.example still gets the flow dropped.
  EXPECT_EQ(v.afterDoor("news.example", shut.host, shut, apps), needs);
  EXPECT_EQ(v.afterDoor("addons.mozilla.org", shut.host, shut, apps), std::nullopt);
  // With no name read, the check falls back to the host, which is reachable.
  EXPECT_EQ(v.afterDoor(std::nullopt, shut.host, shut, apps), std::nullopt);
  // With neither a name nor a host, nothing shows that the target is reachable, so the shut door
  // refuses.
  EXPECT_EQ(v.afterDoor(std::nullopt, std::nullopt, shut, apps), needs);
  // Not shut, shared work by a system process, and a named DNS flow have no opinion.
  const FlowFacts open = chrome(502, {.port = 443});
  EXPECT_EQ(v.afterDoor("news.example", std::nullopt, open, apps), std::nullopt);
  FlowFacts byTrustd = shut;
  byTrustd.processSigningID = "com.apple.trustd";
  // The same facts were dropped above; only the process that does the work has changed.
  EXPECT_EQ(v.afterDoor("news.example", shut.host, byTrustd, apps), std::nullopt);
  const FlowFacts dns = chrome(501, {.host = "dns.example", .port = 53});
  EXPECT_EQ(v.afterDoor("news.example", dns.host, dns, apps), std::nullopt);
}

// The host is taken as judged before the flow started, so this step looks only at a name that
// differs from it. That is why adult.example can come back as allow below when it is also the
// flow's own host.
TEST_F(FlowVerdictTest, AfterNamedStartJudgesOnlyADifferentName) {
  const auto rules = w.rules(Rules::adult);
  const auto& v = w.verdict;
  EXPECT_EQ(v.afterNamedStart(std::nullopt, "ok.example", rules), allow);
  // Text that is not a valid host name is treated like no name at all.
  EXPECT_EQ(v.afterNamedStart("bad name!", "ok.example", rules), allow);
  // The same host in other letters or with a trailing dot; the flow's host was judged already.
  EXPECT_EQ(v.afterNamedStart("ADULT.example.", "adult.example", rules), allow);
  // This is the public outer name used with Encrypted Client Hello, so it does not tell which site
  // is meant and is not judged as another name.
  EXPECT_EQ(v.afterNamedStart("cloudflare-ech.com", "ok.example", rules), allow);
  // A DoH host gives encryptedDNS even though no host list in the bundle or settings contains it.
  EXPECT_EQ(v.afterNamedStart("guard.family.example", "ok.example", rules),
            Decision::drop(Reason::encryptedDNS));
  EXPECT_EQ(v.afterNamedStart("adult.example", "ok.example", rules),
            Decision::drop(Reason::adultList));
  EXPECT_EQ(v.afterNamedStart("other.example", "ok.example", rules), allow);
}

// Returns the name that was read, in normal form, if it is a usable host other than the flow's
// own, and nullopt otherwise. Other.Example. loses its capitals and trailing dot, and the
// comparison with the host works on that form too.
TEST_F(FlowVerdictTest, OtherName) {
  const auto& v = w.verdict;
  EXPECT_EQ(v.otherName("Other.Example.", "ok.example"), "other.example");
  EXPECT_EQ(v.otherName("OK.example", "ok.example"), std::nullopt);
  EXPECT_EQ(v.otherName("cloudflare-ech.com", "ok.example"), std::nullopt);
  EXPECT_EQ(v.otherName("bad name!", "ok.example"), std::nullopt);
  EXPECT_EQ(v.otherName(std::nullopt, "ok.example"), std::nullopt);
  // A flow host that is not valid cannot equal the name, so the name counts as another one.
  EXPECT_EQ(v.otherName("other.example", "not a host"), "other.example");
}

// Here a name is judged with no flow host to compare it with. The last two calls show that DoH
// hosts are refused as soon as anything is blocked, even a single site, and pass when nothing is.
TEST_F(FlowVerdictTest, AfterName) {
  const auto& v = w.verdict;
  EXPECT_EQ(v.afterName(std::nullopt, w.rules(Rules::adult)), allow);
  EXPECT_EQ(v.afterName("porn.example", w.rules(Rules::adult)), Decision::drop(Reason::adultList));
  EXPECT_EQ(v.afterName("safe.two.example", w.rules(Rules::sitesOnly)),
            Decision::drop(Reason::encryptedDNS));
  EXPECT_EQ(v.afterName("safe.two.example", w.rules(Rules::nothing)), allow);
}

// Two kinds of hello hide the name: an encrypted one from any app tried here, and a nameless one
// from Safari to a public address. Both count only while the adult blocker is on; with only sites
// blocked they pass.
TEST_F(FlowVerdictTest, AfterHello) {
  const auto& v = w.verdict;
  const auto adult = w.rules(Rules::adult);
  const auto sites = w.rules(Rules::sitesOnly);
  const auto hidden = Decision::drop(Reason::hiddenName);
  const wire::ClientHello ech = hello("cloudflare-ech.com", true);
  // The outer name without the encrypted flag, which shows that the flag and not the name leads to
  // hiddenName.
  const wire::ClientHello plainECHName = hello("cloudflare-ech.com");
  const wire::ClientHello nameless{};
  const FlowFacts safari = at("93.184.216.34", {.signingID = "com.apple.Safari", .port = 443});
  // Differs from safari only in its private address, where a missing name is accepted.
  const FlowFacts safariLocal = at("192.168.1.20", {.signingID = "com.apple.Safari", .port = 443});
  const FlowFacts tool = at("93.184.216.34", {.signingID = "com.example.tool", .port = 443});

  EXPECT_EQ(v.afterHello(ech, tool, adult), hidden);
  EXPECT_EQ(v.afterHello(plainECHName, tool, adult), allow);
  EXPECT_EQ(v.afterHello(ech, tool, sites), allow);
  EXPECT_EQ(v.afterHello(nameless, safari, adult), hidden);
  EXPECT_EQ(v.afterHello(nameless, safariLocal, adult), allow);
  // The same nameless hello to the same address is allowed for a tool that is not Safari.
  EXPECT_EQ(v.afterHello(nameless, tool, adult), allow);
  EXPECT_EQ(v.afterHello(nameless, safari, sites), allow);
  EXPECT_EQ(v.afterHello(hello("www.mine.example"), tool, sites), Decision::drop(Reason::yourSite));
  EXPECT_EQ(v.afterHello(hello("doh.family.example"), tool, sites),
            Decision::drop(Reason::encryptedDNS));
  EXPECT_EQ(v.afterHello(hello("doh.family.example"), tool, w.rules(Rules::nothing)), allow);
  EXPECT_EQ(v.afterHello(hello("adult.example"), tool, adult), Decision::drop(Reason::adultList));
}

// Checks that the forms with a verdict decide as the plain ones do, and that they hand on a
// verdict only when the rules judged a name. The same host, a DoH name, a hidden hello and a
// missing name are all settled before that, so those rows expect nullopt.
TEST_F(FlowVerdictTest, TheWithVerdictFormsHandOnTheVerdictOnTheNameJudged) {
  const auto& v = w.verdict;
  const auto adult = w.rules(Rules::adult);
  const FlowFacts tool = at("93.184.216.34", {.signingID = "com.example.tool", .port = 443});
  const auto blocked = rules::HostVerdict::blocked(Reason::adultList);
  // The label is printed on failure, since these rows run in a loop inside one test and have no
  // names of their own.
  struct Case {
    const char* label;
    FlowVerdict::Judged judged;
    Decision plain;
    std::optional<rules::HostVerdict> verdict;
  };
  const std::vector<Case> cases = {
      {"named, other name", v.afterNamedStartWithVerdict("other.example", "ok.example", adult),
       v.afterNamedStart("other.example", "ok.example", adult), rules::HostVerdict::allow()},
      {"named, blocked name", v.afterNamedStartWithVerdict("adult.example", "ok.example", adult),
       v.afterNamedStart("adult.example", "ok.example", adult), blocked},
      {"named, same host", v.afterNamedStartWithVerdict("ADULT.example.", "adult.example", adult),
       allow, std::nullopt},
      {"named, DoH name", v.afterNamedStartWithVerdict("guard.family.example", "ok.example", adult),
       Decision::drop(Reason::encryptedDNS), std::nullopt},
      {"hello", v.afterHelloWithVerdict(hello("adult.example"), tool, adult),
       v.afterHello(hello("adult.example"), tool, adult), blocked},
      {"hidden hello", v.afterHelloWithVerdict(hello("cloudflare-ech.com", true), tool, adult),
       Decision::drop(Reason::hiddenName), std::nullopt},
      {"name", v.afterNameWithVerdict("fine.example", adult), allow,
       rules::HostVerdict::allowListed()},
      {"no name", v.afterNameWithVerdict(std::nullopt, adult), allow, std::nullopt},
  };
  // The checks do not stop the loop, so one run reports every row that differs.
  for (const auto& c : cases) {
    EXPECT_EQ(c.judged.decision, c.plain) << c.label;
    EXPECT_EQ(c.judged.hostVerdict, c.verdict) << c.label;
  }
}

// This form gets no facts, so it cannot tell Safari or a public address. A hello without a name is
// therefore allowed here, where afterHello drops it for Safari to a public address.
TEST_F(FlowVerdictTest, AfterPeekAndAfterDNSPeek) {
  const auto& v = w.verdict;
  const auto adult = w.rules(Rules::adult);
  EXPECT_EQ(v.afterPeek(std::nullopt, adult), allow);
  EXPECT_EQ(v.afterPeek(wire::ClientHello{}, adult), allow);
  EXPECT_EQ(v.afterPeek(hello("cloudflare-ech.com", true), adult),
            Decision::drop(Reason::hiddenName));
  EXPECT_EQ(v.afterPeek(hello("doh.family.example"), adult), Decision::drop(Reason::encryptedDNS));
  EXPECT_EQ(v.afterPeek(hello("adult.example"), adult), Decision::drop(Reason::adultList));
  // No DNS message was read, which leaves nothing to refuse.
  EXPECT_EQ(FlowVerdict::afterDNSPeek(std::nullopt, adult), allow);
}

// The family resolver is asked only about a host that is still open under the rules, on web ports,
// for programs that are not own ones. Taken together, the calls show TCP on 80 and 443 and UDP on
// 443 being asked, but not UDP on 80 or port 8443.
TEST_F(FlowVerdictTest, AsksFamily) {
  const auto adult = w.rules(Rules::adult);
  const auto asks = [&](std::string_view host, const FlowFacts& facts,
                        const rules::FilterRules* rules = nullptr) {
    const rules::FilterRules& judging = rules ? *rules : adult;
    // The shorter form must work out the same host verdict that the caller could have passed in.
    // The comparison uses EXPECT because an ASSERT returns without a value and would not compile
    // in a lambda that returns bool.
    const bool asked = FlowVerdict::asksFamily(host, facts, judging, apps);
    // Given the verdict already made, the answer is the same.
    EXPECT_EQ(FlowVerdict::asksFamily(host, facts, judging, apps, judging.verdict(host)), asked)
        << host;
    return asked;
  };
  // No signing ID is set, which shows that an unidentified program is still asked about.
  const FlowFacts web{.port = 443};
  EXPECT_TRUE(asks("Open.Example.", web));
  EXPECT_TRUE(asks("open.example", {.port = 443, .transport = udp}));
  EXPECT_TRUE(asks("open.example", {.port = 80}));
  EXPECT_FALSE(asks("open.example", {.port = 80, .transport = udp}));
  EXPECT_FALSE(asks("open.example", {.port = 8443}));
  const auto sites = w.rules(Rules::sitesOnly);
  EXPECT_FALSE(asks("open.example", web, &sites));
  EXPECT_FALSE(asks("fine.example", web));   // allow-listed
  EXPECT_FALSE(asks("adult.example", web));  // blocked already
  EXPECT_FALSE(asks("not a host", web));
  EXPECT_FALSE(asks("192.0.2.55", web));         // a family resolver itself
  EXPECT_FALSE(asks("api.own.example", web));    // the classify endpoint
  EXPECT_FALSE(asks("cdn.never.example", web));  // never asked
  EXPECT_FALSE(asks("open.example",
                    {.signingID = "in.corvella.marvane.agent", .teamID = "OWNTEAM", .port = 443}));
  // A verdict handed in is taken as it is: the host is not judged again.
  EXPECT_FALSE(
      FlowVerdict::asksFamily("open.example", web, adult, apps, rules::HostVerdict::allowListed()));
  // The reverse of the call before: fine.example is on the allow list and gave false above, but
  // with a plain allow handed in it is asked about.
  EXPECT_TRUE(
      FlowVerdict::asksFamily("fine.example", web, adult, apps, rules::HostVerdict::allow()));
}

// Shared work is traffic that a system process does for an app, or a DNS flow whose host is known.
// It is what keeps a denied app's lookups from being refused in the decide table.
TEST(SharedWork, Applies) {
  EXPECT_TRUE(SharedWork::applies({.signingID = "com.x", .processSigningID = "com.apple.trustd"}));
  // A process at work is enough; the app behind it may be unknown.
  EXPECT_TRUE(SharedWork::applies({.processSigningID = "com.apple.mDNSResponder"}));
  // When the app and the process are the same program it is doing its own work, so nothing is
  // shared.
  EXPECT_FALSE(SharedWork::applies(
      {.signingID = "com.apple.trustd", .processSigningID = "com.apple.trustd"}));
  EXPECT_FALSE(
      SharedWork::applies({.signingID = "com.x", .processSigningID = "com.apple.nsurlsessiond"}));
  EXPECT_TRUE(SharedWork::applies({.host = "a.example", .port = 53}));
  // Port 53 without a host does not count, since there is no name to judge it by.
  EXPECT_FALSE(SharedWork::applies({.port = 53}));
}

// Denied IDs match exactly or as a dotted parent: org.Case covers org.Case.sub, while
// com.sched.app does not cover com.sched.apps.
TEST(AppNetworkRules, DeniedAndTor) {
  AppNetworkRules apps = FlowWorld::apps(600);
  apps.deniedSigningIDs.insert("org.Case");
  EXPECT_TRUE(apps.isDenied("org.Case.sub"));
  EXPECT_FALSE(apps.isDenied("org.case"));  // letter case counts
  EXPECT_FALSE(apps.isDenied(std::nullopt));
  EXPECT_TRUE(apps.isDenied("com.sched.app"));
  // The schedule is read against the current value of minute at each call, so moving from 600 to
  // 599 reopens the app without rebuilding the rules.
  apps.minute = 599;
  EXPECT_FALSE(apps.isDenied("com.sched.app"));
  EXPECT_FALSE(apps.isDenied("com.sched.apps"));

  // Tor is matched without regard to letter case, unlike the denied IDs above.
  EXPECT_TRUE(AppNetworkRules::isTor("TOR"));
  EXPECT_TRUE(AppNetworkRules::isTor("tor-browser"));
  EXPECT_TRUE(AppNetworkRules::isTor("Org.TorProject.x"));
  // Starts with the same three letters, so a bare prefix test would be wrong.
  EXPECT_FALSE(AppNetworkRules::isTor("torrent"));
  EXPECT_FALSE(AppNetworkRules::isTor(std::nullopt));
}

// A key has to come out the same however the address reached us, or a name learned from DNS would
// not be found for the flow.
TEST(FlowFacts, AddressKeysMatchWhatDNSTeaches) {
  const std::vector<std::uint8_t> v4{203, 0, 113, 3};
  // Sixteen bytes whose last four are the IPv4 address; the key is the dotted form, equal to that
  // of the four-byte address.
  const auto mapped = ip("::ffff:203.0.113.3").bytes;
  EXPECT_EQ(FlowFacts::addressKey(v4), "203.0.113.3");
  EXPECT_EQ(FlowFacts::addressKey(mapped), "203.0.113.3");
  // All eight groups are written out, without the :: shorthand or leading zeros, so one address
  // has one spelling.
  EXPECT_EQ(FlowFacts::addressKey(ip("2001:db8::3")), "2001:db8:0:0:0:0:0:3");
  // Three bytes fit neither address family, so there is no key rather than a partial one.
  EXPECT_EQ(FlowFacts::addressKey(std::vector<std::uint8_t>{1, 2, 3}), std::nullopt);
}

// The host comes before the learned name, and a learned name equal to the host is listed once.
TEST(OpenFlow, Names) {
  // anyName visits the same names in the same order, and stops at the first that passes.
  const auto names = [](std::optional<std::string> host, std::optional<std::string> learned) {
    const OpenFlow flow{.facts = {.host = std::move(host)}, .learnedName = std::move(learned)};
    std::vector<std::string> visited;
    // Answering false each time forces a visit to every name, so the visited list can be compared
    // with names() in content and order.
    const bool any = flow.anyName([&](std::string_view name) {
      visited.emplace_back(name);
      return false;
    });
    EXPECT_FALSE(any);
    EXPECT_EQ(visited, flow.names());
    // With no names the predicate is never called and anyName is false, so stopping early can be
    // checked only when there is at least one.
    if (!visited.empty()) {
      std::size_t asked = 0;
      // The count is above zero from the first call on, so the predicate passes at once and a
      // second call would show up in asked.
      EXPECT_TRUE(flow.anyName([&](std::string_view) { return ++asked > 0; }));
      EXPECT_EQ(asked, 1u);
    }
    return flow.names();
  };
  using List = std::vector<std::string>;
  EXPECT_EQ(names(std::nullopt, std::nullopt), List{});
  EXPECT_EQ(names("a.example", std::nullopt), List{"a.example"});
  EXPECT_EQ(names(std::nullopt, "b.example"), List{"b.example"});
  EXPECT_EQ(names("a.example", "b.example"), (List{"a.example", "b.example"}));
  EXPECT_EQ(names("a.example", "a.example"), List{"a.example"});
  // The single name prefers the flow's host when both are present.
  EXPECT_EQ((OpenFlow{.facts = {.host = "a.example"}, .learnedName = "b.example"}.name()),
            "a.example");
}

}  // namespace
}  // namespace netext::verdict
