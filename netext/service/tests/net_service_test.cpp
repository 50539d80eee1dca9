/*
 * Checks the service that other processes reach over IPC: who may call it, which calls each may
 * make, and what the calls do to the authority's state. A call passes three gates: the peer's team
 * and identifier, the user it runs as, and the method's list of callers. Tests with a client send
 * through a proxy and run the queue to get the reply; later ones call the authority directly and
 * so skip the gates. Effects are read from the state, files, log, notifications, rechecks and
 * heartbeat fake.
 */
#include "netext/service/net_service.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "lib/ipc/ipc_message.hpp"
#include "lib/ipc/net_service_name.hpp"
#include "lib/ipc/notifications.hpp"
#include "netext/service/tests/authority_fixture.hpp"

namespace netext::service {
namespace {

using MacIPC::IPCMessage::Decision;
using MacIPC::IPCMessage::decode;
using MacIPC::IPCMessage::encode;
using MacIPC::IPCMessage::Proposal;
using MacPolicy::PolicyDocument;
namespace Method = MacIPC::NetServiceMethod;

const NetPeers kPeers{testing::kTeam, "in.corvella.marvane.mac"};

TEST(NetPeersTest, TheFourAdmittedIdentifiersAndTheRequirement) {
  EXPECT_EQ(kPeers.identifier(NetCaller::app), "in.corvella.marvane.mac");
  EXPECT_EQ(kPeers.identifier(NetCaller::agent), "in.corvella.marvane.mac.agent");
  EXPECT_EQ(kPeers.identifier(NetCaller::guardian), "in.corvella.marvane.mac.guardian");
  EXPECT_EQ(kPeers.identifier(NetCaller::safari), "in.corvella.marvane.mac.safari");
  // Team and identifier stand together in one clause for each peer, and the clauses are joined by
  // "or": a process has to match both halves of a single clause.
  const auto clause = [](const std::string& identifier) {
    return "(anchor apple generic and certificate leaf[subject.OU] = \"TESTTEAM01\" and "
           "identifier \"" +
           identifier + "\")";
  };
  EXPECT_EQ(kPeers.requirement(), clause("in.corvella.marvane.mac") + " or " +
                                      clause("in.corvella.marvane.mac.agent") + " or " +
                                      clause("in.corvella.marvane.mac.guardian") + " or " +
                                      clause("in.corvella.marvane.mac.safari"));
  // A quotation mark in the team would end the quoted string inside the requirement early, so no
  // text is built at all.
  EXPECT_EQ((NetPeers{"TEAM\"X", "in.corvella.marvane.mac"}.requirement()), "")
      << "a team that cannot be put in a requirement admits nobody";
}

TEST(NetPeersTest, TheCallerIsKnownByTeamAndIdentifierBoth) {
  EXPECT_EQ(kPeers.callerOf(testing::peer("in.corvella.marvane.mac")), NetCaller::app);
  EXPECT_EQ(kPeers.callerOf(testing::peer("in.corvella.marvane.mac.safari")), NetCaller::safari);
  // The right identifier under another team is nobody, and so is an identifier outside the four or
  // one that differs just in case.
  EXPECT_FALSE(kPeers.callerOf(testing::peer("in.corvella.marvane.mac", 501, "OTHERTEAM")));
  EXPECT_FALSE(kPeers.callerOf(testing::peer("in.corvella.marvane.mac.nmh")));
  EXPECT_FALSE(kPeers.callerOf(testing::peer("IN.corvella.marvane.mac")));
}

TEST(NetPeersTest, EachMethodAdmitsOnlyItsCallers) {
  using C = NetCaller;
  struct Row {
    std::string_view method;
    std::vector<NetCaller> callers;
  };
  // Reading the policy and the health is open to all four callers, the other methods to one or
  // two. A name that admits() does not know lets nobody in.
  const Row rows[] = {
      {Method::hello, {C::app}},
      {Method::policy, {C::app, C::agent, C::guardian, C::safari}},
      {Method::propose, {C::app}},
      {Method::health, {C::app, C::agent, C::guardian, C::safari}},
      {Method::adoptRules, {C::app}},
      {Method::subscribeToBlocks, {C::agent}},
      {Method::setHeartbeat, {C::app}},
      {Method::report, {C::agent, C::guardian}},
      {Method::setDoors, {C::agent}},
      {Method::setResting, {C::agent}},
      {"unknown:", {}},
  };
  for (const auto& row : rows) {
    // Callers outside the row are tried too, so an admission too many fails as surely as one too
    // few.
    for (const auto caller : {C::app, C::agent, C::guardian, C::safari}) {
      const bool listed =
          std::find(row.callers.begin(), row.callers.end(), caller) != row.callers.end();
      EXPECT_EQ(admits(row.method, caller), listed)
          << row.method << " " << static_cast<int>(caller);
    }
  }
}

class NetServiceTest : public testing::AuthorityTest {
 protected:
  // Sends a data call and returns its reply (none when refused).
  template <class Send>
  std::optional<platform::Bytes> ask(testing::Client& client, Send send) {
    // The outer optional says whether the callback ran, the inner one whether it brought data. A
    // refused data call still calls back, without data.
    std::optional<std::optional<platform::Bytes>> reply;
    send(*client.proxy, [&](std::optional<platform::Bytes> data) { reply = std::move(data); });
    // The call and its reply travel over the queue, so it has to be drained before reply is read;
    // the callback also refers to that local and must run before the return.
    queue.runUntilIdle();
    EXPECT_TRUE(reply) << "every call is answered";
    return reply.value_or(std::nullopt);
  }

  std::optional<platform::Bytes> propose(testing::Client& client, const Proposal& proposal) {
    return ask(client, [&](auto& proxy, auto reply) { proxy.propose(encode(proposal), reply); });
  }

  Proposal proposal(std::string op, const PolicyDocument& document) {
    Proposal out;
    out.op = std::move(op);
    out.policy = encode(document);
    // Taken from the policy in force at this moment, so build the proposal after any change it
    // should follow.
    out.baseVersion = policy().version;
    return out;
  }
};

TEST_F(NetServiceTest, AProposalFromTheAppIsStoredAndAnnounced) {
  testing::Client app(queue, authority(), testing::peer("in.corvella.marvane.mac"));
  app.connect();
  PolicyDocument tighter = policy();
  tighter.lists.sites = {"blocked.example"};

  const auto reply = propose(app, proposal("add-site", tighter));
  ASSERT_TRUE(reply);
  const auto decision = decode<Decision>(*reply);
  ASSERT_TRUE(decision);
  EXPECT_EQ(decision->outcome, Decision::Outcome::accepted);
  EXPECT_EQ(policy().lists.sites, std::vector<std::string>{"blocked.example"});
  // The accepted policy is written twice, as the current file and as the last good one, with the
  // same bytes.
  EXPECT_EQ(files.read("policy.json"), encode(policy()));
  EXPECT_EQ(files.read("policy.last-good.json"), encode(policy()));
  EXPECT_TRUE(files.read("lock.json"));
  EXPECT_EQ(notifier.posted(), std::vector<std::string>{std::string(MacIPC::PolicyChange::name)});
  EXPECT_EQ(rechecks, std::vector<std::string>{"a policy change"});
  EXPECT_EQ(heartbeat.changes, 1);
}

TEST_F(NetServiceTest, ACallerThatIsNotTheAppIsRefusedOnPropose) {
  const auto before = policy();
  PolicyDocument tighter = before;
  tighter.lists.sites = {"blocked.example"};
  // The guardian comes as user 0 because it is taken as root alone, so its refusal here is due to
  // the method and not to its user. The last peer has the app's identifier but another team.
  for (const auto& identity : {testing::peer("in.corvella.marvane.mac.agent"),
                               testing::peer("in.corvella.marvane.mac.guardian", 0),
                               testing::peer("in.corvella.marvane.mac", 501, "OTHERTEAM")}) {
    testing::Client other(queue, authority(), identity);
    other.connect();
    EXPECT_FALSE(propose(other, proposal("add-site", tighter))) << identity.identifier;
  }
  EXPECT_EQ(policy(), before);
  // A refused proposal leaves no file at all, not even a copy of the unchanged policy.
  EXPECT_FALSE(files.read("policy.json"));
  EXPECT_TRUE(notifier.posted().empty());
  EXPECT_TRUE(logged("refused propose:reply: from in.corvella.marvane.mac.agent"));
}

TEST_F(NetServiceTest, EachCallerIsTakenOnlyAsTheUsersOfItsKind) {
  struct Case {
    const char* identifier;
    uid_t uid;
    bool session;
    bool served;
  };
  // Root is served as the app without a session, while user 1000 needs one. A session alone is not
  // enough either: users 998 and 65534 have one and are refused.
  const Case cases[] = {
      {"in.corvella.marvane.mac", 0, false, true},
      {"in.corvella.marvane.mac", 1000, true, true},
      {"in.corvella.marvane.mac", 1000, false, false},  // no session on this machine
      {"in.corvella.marvane.mac", 65534, true, false},  // nobody, even with a session
      {"in.corvella.marvane.mac.agent", 1000, true, true},
      {"in.corvella.marvane.mac.agent", 998, true, false},  // a service's own user
      {"in.corvella.marvane.mac.safari", 1000, true, true},
      {"in.corvella.marvane.mac.guardian", 0, false, true},
      {"in.corvella.marvane.mac.guardian", 1000, true, false},  // the guardian runs as root
  };
  for (const auto& each : cases) {
    testing::Client client(queue, authority(), testing::peer(each.identifier, each.uid));
    if (!each.session) client.sessions.close(each.uid);
    client.connect();
    std::optional<platform::Bytes> read;
    client.proxy->policyWithReply([&](std::optional<platform::Bytes> data) { read = data; });
    queue.runUntilIdle();
    // The plain optional looks the same for an empty reply and for none, so the error count is
    // checked as well to show the refusal.
    EXPECT_EQ(read.has_value(), each.served) << each.identifier << " as " << each.uid;
    EXPECT_EQ(client.errors, each.served ? 0 : 1) << each.identifier << " as " << each.uid;
  }
  EXPECT_TRUE(logged("refused in.corvella.marvane.mac running as user 65534"));
}

TEST_F(NetServiceTest, RefusedCallsOfEveryKindAreAnsweredWithoutAValue) {
  testing::Client safari(queue, authority(), testing::peer("in.corvella.marvane.mac.safari"));
  safari.connect();
  std::optional<bool> subscribed;
  // These replies carry a bool and a number, which cannot stand for "no value": on a refusal the
  // callback does not run and the client counts an error instead.
  safari.proxy->subscribeToBlocksWithReply([&](bool taken) { subscribed = taken; });
  std::optional<std::int64_t> version;
  safari.proxy->adoptRules(signer.bundle(9), [&](std::int64_t v) { version = v; });
  queue.runUntilIdle();
  EXPECT_FALSE(subscribed);
  EXPECT_FALSE(version);
  EXPECT_EQ(safari.errors, 2) << "the client sees a reply it cannot take";
  EXPECT_EQ(authority().subscribers().size(), 0u);
  // Bundle 9 is newer than the 3 in force and would be taken from the app, so a version still at 3
  // shows that the caller was the reason.
  authority().withState([](AuthorityState& state) { EXPECT_EQ(state.rulesVersion(), 3u); });

  EXPECT_FALSE(ask(safari, [](auto& proxy, auto reply) {
    proxy.setDoors(encode(MacIPC::IPCMessage::Doors{{"chrome"}}), reply);
  }));
  // Reading the policy is open to every admitted peer.
  const auto read = ask(safari, [](auto& proxy, auto reply) { proxy.policyWithReply(reply); });
  ASSERT_TRUE(read);
  // A reader gets the forClients() form of the policy.
  EXPECT_EQ(decode<PolicyDocument>(*read), policy().forClients());
}

TEST_F(NetServiceTest, ALooseningUnderALockIsRefusedWithTheLocksEnd) {
  PolicyDocument locked;
  locked.blocker.adult = true;
  // The lock began an hour ago and runs for 30 more days, so it is in force at the test's time.
  locked.locks.uninstallStartedAt = clock->now().adding(-3600);
  locked.locks.uninstallUntil = clock->now().adding(30 * 86400);
  layPolicy(locked);
  testing::Client app(queue, authority(), testing::peer("in.corvella.marvane.mac"));
  app.connect();
  PolicyDocument looser = policy();
  // This is the one field that differs from the policy in force, hence the single name in the
  // decision's fields.
  looser.blocker.adult = false;

  const auto reply = propose(app, proposal("adult-off", looser));
  ASSERT_TRUE(reply);
  const auto decision = decode<Decision>(*reply);
  ASSERT_TRUE(decision);
  EXPECT_EQ(decision->outcome, Decision::Outcome::rejected);
  EXPECT_EQ(decision->until, locked.locks.uninstallUntil);
  EXPECT_EQ(decision->fields, std::vector<std::string>{"adult"});
  EXPECT_TRUE(policy().blocker.adult);
  EXPECT_TRUE(notifier.posted().empty());
}

TEST_F(NetServiceTest, TheAppIsGreetedWithTheBuild) {
  testing::Client app(queue, authority(), testing::peer("in.corvella.marvane.mac"));
  app.connect();
  // The bytes sent with hello have no effect: this text is no message, and the greeting comes all
  // the same.
  const auto reply =
      ask(app, [](auto& proxy, auto reply) { proxy.hello(platform::toBytes("ignored"), reply); });
  ASSERT_TRUE(reply);
  EXPECT_EQ(decode<MacIPC::IPCMessage::Hello>(*reply),
            (MacIPC::IPCMessage::Hello{MacIPC::IPCVersion::current, "net", 42}));
}

TEST_F(NetServiceTest, TheAppHandsOverANewerRuleBundle) {
  testing::Client app(queue, authority(), testing::peer("in.corvella.marvane.mac"));
  app.connect();
  std::vector<std::int64_t> versions;
  // Three calls are queued together and answered in order. The answer is the version in force
  // afterwards, not a yes or no: 9 is taken, 5 is older and the text is no bundle, so 9 comes back
  // three times.
  app.proxy->adoptRules(signer.bundle(9), [&](std::int64_t v) { versions.push_back(v); });
  app.proxy->adoptRules(signer.bundle(5), [&](std::int64_t v) { versions.push_back(v); });
  app.proxy->adoptRules(platform::toBytes("not a bundle"),
                        [&](std::int64_t v) { versions.push_back(v); });
  queue.runUntilIdle();
  EXPECT_EQ(versions, (std::vector<std::int64_t>{9, 9, 9}))
      << "older and broken bundles are not taken";
  EXPECT_EQ(files.read("rules.mvrb"), signer.bundle(9));
  // A recheck is asked for even after a bundle that was not taken.
  EXPECT_EQ(rechecks, (std::vector<std::string>{"rules v9", "rules v9", "rules v9"}));
}

TEST(BuildNumberTest, OnlyASignedDecimalIsABuild) {
  // The whole text has to be a number: at most one sign, then digits, with leading zeros allowed.
  // Anything else gives 0, so "1.2" is 0 and not 1; the twenty-digit number gives 0 as well, as it
  // does not fit 64 bits.
  const std::pair<std::optional<std::string>, std::int64_t> cases[] = {
      {"42", 42}, {"+7", 7},    {"-3", -3}, {"1.2", 0}, {std::nullopt, 0},
      {"", 0},    {"4x", 0},    {"+-3", 0}, {"+", 0},   {"99999999999999999999", 0},
      {" 4", 0},  {"0042", 42},
  };
  for (const auto& [text, build] : cases) {
    EXPECT_EQ(Authority::buildNumber(text), build) << text.value_or("<none>");
  }
}

TEST_F(NetServiceTest, StartingRecordsTheNameAndListensForTheFourPeers) {
  const platform::session::FakeUserSessions sessions;
  std::string requirement;
  std::optional<std::size_t> cap;
  auto listener = std::make_shared<testing::StubListener>(testing::kServiceName);
  const platform::Paths paths(folder.path() / "root");
  // The start gets its listener from a function, so the test can hand in a stub and keep the
  // requirement and the frame cap it was asked for.
  NetServiceStart start{testing::kServiceName, paths,
                        [&](const std::string& name, const std::string& required,
                            platform::xpc::FrameCap frameCap, platform::xpc::AcceptHandler) {
                          EXPECT_EQ(name, testing::kServiceName);
                          requirement = required;
                          cap = frameCap.maxBodySize;
                          return listener;
                        },
                        sessions};
  ASSERT_TRUE(startListening(authority(), start));
  EXPECT_EQ(requirement, kPeers.requirement());
  EXPECT_EQ(cap, MacIPC::kNetServiceFrameCap.maxBodySize);
  EXPECT_EQ(listener->resumed, 1);
  const auto recorded =
      MacIPC::NetServiceName::readWholeFile(MacIPC::NetServiceName::recordedFile(paths));
  EXPECT_EQ(recorded, platform::toBytes(testing::kServiceName));

  start.serviceName.reset();
  EXPECT_FALSE(startListening(authority(), start)) << "no service name: no service";
}

// The bodies of the methods that feed the extension facts.

TEST_F(NetServiceTest, AReportIsAnsweredWithTheEventsQueued) {
  std::vector<MacHealth::Heartbeat::Event> events;
  for (int i = 0; i < 70; ++i) events.push_back({"app_deleted", clock->now().adding(i), "x"});
  EXPECT_EQ(authority().report(encode(events)), platform::toBytes(R"({"taken":50})"))
      << "the sender queues a batch; the reporter keeps the rest";
  EXPECT_EQ(heartbeat.reported.size(), 50u);
  // The 50 events of one kind share a single log line.
  EXPECT_EQ(countLogged("heartbeat: told app_deleted,"), 1u);

  EXPECT_EQ(authority().report(encode(std::vector<MacHealth::Heartbeat::Event>{})),
            platform::toBytes(R"({"taken":0})"));
  // An object where a list is expected reads as an empty report, answered with 0.
  EXPECT_EQ(authority().report(platform::toBytes("{\"kind\":1}")),
            platform::toBytes(R"({"taken":0})"));
  // Still one, from the first report: a report that brings no events leaves no line.
  EXPECT_EQ(countLogged("heartbeat: told"), 1u);
}

TEST_F(NetServiceTest, ReportedTextIsCleanedBeforeItIsLoggedOrQueued) {
  // A line break in the kind would start a new line in the log, and an escape character could
  // steer a terminal. Just the control characters go: the printable [2J after the escape stays.
  const std::vector<MacHealth::Heartbeat::Event> events{
      {"guard\nforged line", clock->now(), std::string("a\x1b[2Jb")}};
  EXPECT_EQ(authority().report(encode(events)), platform::toBytes(R"({"taken":1})"));
  ASSERT_EQ(heartbeat.reported.size(), 1u);
  EXPECT_EQ(heartbeat.reported[0].kind, "guardforged line");
  EXPECT_EQ(heartbeat.reported[0].detail, "a[2Jb");
  EXPECT_TRUE(logged("heartbeat: told guardforged line"));
}

TEST_F(NetServiceTest, DoorsAreKeptPerUserAndCountedOnlyWhenRequired) {
  auto& owner = authority();
  const auto doors = [](std::vector<std::string> shut) {
    return encode(MacIPC::IPCMessage::Doors{std::move(shut)});
  };
  // The name netscape is no known door and falls out; the rest are kept as a sorted set, which is
  // why the log names chrome first.
  EXPECT_EQ(owner.setDoors(501, doors({"firefox", "netscape", "chrome"})),
            platform::toBytes(R"({"taken":0})"))
      << "requireMarvane off: stored, not counted";
  EXPECT_TRUE(logged("doors for 501: chrome,firefox"));
  // The same two names in another order make an equal set, so there is neither a second log line
  // nor a second recheck.
  EXPECT_EQ(owner.setDoors(501, doors({"chrome", "firefox"})), platform::toBytes(R"({"taken":0})"));
  EXPECT_EQ(countLogged("doors for"), 1u) << "the same doors again change nothing";
  EXPECT_EQ(rechecks, std::vector<std::string>{"a door"});

  owner.withState([](AuthorityState& state) { state.policy.browsers.requireMarvane = true; });
  // With the requirement on, the reply counts the doors kept for this user: one.
  EXPECT_EQ(owner.setDoors(502, doors({"edge"})), platform::toBytes(R"({"taken":1})"));
  // Once the unknown name is dropped the list is empty, and an empty list takes the user's entry
  // away.
  EXPECT_EQ(owner.setDoors(501, doors({"netscape"})), platform::toBytes(R"({"taken":0})"));
  // Without a user there is no key to keep the doors under, and unreadable bytes change nothing:
  // user 502 keeps edge through both calls.
  EXPECT_EQ(owner.setDoors(std::nullopt, doors({"edge"})), platform::toBytes(R"({"taken":0})"));
  EXPECT_EQ(owner.setDoors(502, platform::toBytes("nonsense")),
            platform::toBytes(R"({"taken":0})"));
  owner.withState([](AuthorityState& state) {
    EXPECT_EQ(state.doors.shut, (std::map<std::uint32_t, std::set<std::string>>{{502, {"edge"}}}))
        << "only unknown names removed the first user's entry";
  });
}

TEST_F(NetServiceTest, TheAgentsDoorsAreKeptUnderItsOwnUser) {
  // The message names no user, so the 1777 found in doors.shut below has to come from the
  // connection's identity.
  testing::Client agent(queue, authority(), testing::peer("in.corvella.marvane.mac.agent", 1777));
  agent.connect();
  const auto reply = ask(agent, [](auto& proxy, auto reply) {
    proxy.setDoors(encode(MacIPC::IPCMessage::Doors{{"brave"}}), reply);
  });
  EXPECT_EQ(reply, platform::toBytes(R"({"taken":0})"));
  authority().withState([](AuthorityState& state) {
    EXPECT_EQ(state.doors.shut,
              (std::map<std::uint32_t, std::set<std::string>>{{1777, {"brave"}}}));
  });
}

TEST_F(NetServiceTest, HealthCarriesTheLayersClockHeartbeatAndFeatures) {
  heartbeat.published.need = MacHealth::HeartbeatStatus::Need::fine;
  heartbeat.published.account = "acct";
  authority().filterStarted();
  const auto ledger = decode<MacHealth::HealthLedger>(authority().health());
  ASSERT_TRUE(ledger);
  EXPECT_EQ(ledger->features,
            (std::vector<std::string>{"lock_proof/v1", "sleep_strict/v1", "browsing/v1"}));
  // The clock is reported even before a server time has been adopted, and then says that it is not
  // trusted.
  ASSERT_TRUE(ledger->clock);
  EXPECT_FALSE(ledger->clock->trusted);
  EXPECT_EQ(ledger->heartbeat, heartbeat.published);
  EXPECT_TRUE(ledger->state(MacHealth::ProtectionLayer::net).is<MacHealth::LayerState::On>());
  // The DNS layer has a record too, though this test does not start the proxy.
  EXPECT_TRUE(ledger->records.contains(MacHealth::ProtectionLayer::dns));
}

TEST_F(NetServiceTest, HeartbeatCredentialsGoToTheSender) {
  const auto outcome = [this](std::string_view text) {
    return authority().setHeartbeat(platform::toBytes(text));
  };
  // Text that cannot be read is turned away before the sender is offered anything; otherwise the
  // reply names the outcome of the offer.
  EXPECT_EQ(outcome("not json"), platform::toBytes(R"({"outcome":"refuseMalformed"})"));
  EXPECT_TRUE(heartbeat.offered.empty());
  EXPECT_EQ(outcome(R"({"token":"hbt_0123456789abc","device":"mac-1","account":"acct"})"),
            platform::toBytes(R"({"outcome":"take"})"));
  EXPECT_EQ(heartbeat.offered, std::vector<std::string>{"acct"});
  EXPECT_EQ(heartbeat.holds, false);
  EXPECT_FALSE(logged("hbt_0123456789abc")) << "the token is never logged";
}

}  // namespace
}  // namespace netext::service
