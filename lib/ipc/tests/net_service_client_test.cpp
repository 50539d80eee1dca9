/*
 * Checks how the net service client chooses a service name, fails over, times out and hands back a
 * result. Its attempt count, modulo the number of candidates, picks the name for the next
 * connection. A refused or dropped connection advances the count and retries within the same call,
 * up to four sends, while a time-out or an absent reply advances it and ends the call. Most tests
 * script the service over fake services with a manual clock; the last ones use a real queue and
 * real sockets.
 */
#include "lib/ipc/net_service_client.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/xpc/socket_transport.hpp"
#include "platform/xpc/testing/fake_peer_verifier.hpp"
#include "platform/xpc/testing/fake_services.hpp"

namespace MacIPC {
namespace {

using platform::Bytes;
using platform::toBytes;
using platform::xpc::Connection;
using platform::xpc::FakeServices;
using Strings = std::vector<std::string>;

constexpr double kTimeout = 5;
const std::string kTeam = "TESTTEAM01";
// The two names differ only in the build ending, which kSecond lacks. Their order in the candidate
// list is the order in which the client tries them.
const std::string kFirst = "TESTTEAM01.in.corvella.marvane.mac.net.v1.b700";
const std::string kSecond = "TESTTEAM01.in.corvella.marvane.mac.net.v1";

// The network extension's service as a test scripts it.
class ScriptedService final : public MarvaneNetService {
 public:
  // reply answers with policy, absent answers at once but without data, and silent keeps the reply
  // back so that the call runs into its time-out.
  enum class Mode { reply, silent, absent };

  Mode mode = Mode::reply;
  Bytes policy = toBytes("{\"version\":1}");
  // Replies kept back in silent mode, so a test can count them or fire one after the call has
  // ended.
  std::vector<DataReply> held;

  // The methods with a DataReply share one scripted answer; adoptRules and
  // subscribeToBlocksWithReply take other reply types and give a fixed one.
  void hello(Bytes, DataReply reply) override { answer(std::move(reply)); }
  void policyWithReply(DataReply reply) override { answer(std::move(reply)); }
  void propose(Bytes, DataReply reply) override { answer(std::move(reply)); }
  void healthWithReply(DataReply reply) override { answer(std::move(reply)); }
  void adoptRules(Bytes, std::function<void(std::int64_t)> reply) override { reply(1); }
  void subscribeToBlocksWithReply(std::function<void(bool)> reply) override { reply(true); }
  void setHeartbeat(Bytes, DataReply reply) override { answer(std::move(reply)); }
  void report(Bytes, DataReply reply) override { answer(std::move(reply)); }
  void setDoors(Bytes, DataReply reply) override { answer(std::move(reply)); }
  void setResting(Bytes, DataReply reply) override { answer(std::move(reply)); }

 private:
  void answer(DataReply reply) {
    // The mode is read when a message arrives, so changing it affects later messages and leaves
    // the replies already held alone.
    switch (mode) {
      case Mode::reply:
        return reply(policy);
      case Mode::absent:
        return reply(std::nullopt);
      case Mode::silent:
        held.push_back(std::move(reply));
        return;
    }
  }
};

// The returned body can run more than once in a single call, because a retry sends again through
// another proxy. It therefore captures nothing that a first run could use up.
NetServiceClient::Body askPolicy() {
  return [](MarvaneNetService& proxy, DataReply reply) { proxy.policyWithReply(std::move(reply)); };
}

class NetServiceClientTest : public ::testing::Test {
 protected:
  NetServiceClientTest() { service = std::make_shared<ScriptedService>(); }

  // Several names may lead to the same scripted service, so the tests tell them apart by sentTo
  // and not by the reply.
  void serve(const std::string& name) {
    services.serve(name, [this](const std::shared_ptr<Connection>& connection) {
      connection->setExportedInterface(exportedInterface(service));
      connection->resume();
      return true;
    });
  }

  // The team and the candidates are handed over as functions that read the fixture's members when
  // called, so a test can change either after the client is built. namesAsked records how often
  // the list was read.
  NetServiceClient makeClient(std::string prefix = "in.corvella.marvane.mac") {
    return NetServiceClient(std::move(prefix), {.connector = services,
                                                .timers = executor,
                                                .teamID = [this] { return team; },
                                                .candidates =
                                                    [this](const IPCNames& names) {
                                                      namesAsked.push_back(names);
                                                      return candidates;
                                                    }});
  }

  // Starts a call; its result lands in the returned slot once the executor
  // has run.
  std::shared_ptr<std::optional<std::optional<Bytes>>> start(
      NetServiceClient& client, NetServiceClient::Body body = askPolicy()) {
    // The outer optional says whether a result has arrived, the inner one whether it holds data.
    // An inner nullopt is a finished call without an answer.
    auto result = std::make_shared<std::optional<std::optional<Bytes>>>();
    client.call(kTimeout, std::move(body), [result](std::optional<Bytes> data) {
      // A call must finish exactly once; this catches a time-out and a late reply both getting
      // through.
      EXPECT_FALSE(result->has_value()) << "a second result";
      *result = std::move(data);
    });
    return result;
  }

  std::optional<Bytes> run(NetServiceClient& client, NetServiceClient::Body body = askPolicy()) {
    auto result = start(client, std::move(body));
    executor.runUntilIdle();
    EXPECT_TRUE(result->has_value()) << "no result";
    // value_or lets the test go on after a missing result, which the line above has already
    // reported as a failure.
    return result->value_or(std::nullopt);
  }

  // Lists the name of every message sent, including those to names that nobody serves, which is
  // how refused attempts become visible.
  Strings sentTo() const {
    Strings out;
    for (const auto& sent : services.sent()) out.push_back(sent.service);
    return out;
  }

  // Declared in order of dependence: the executor needs the clock, and the services need the
  // executor.
  platform::ManualClock clock;
  platform::ManualExecutor executor{clock};
  FakeServices services{executor};
  std::shared_ptr<ScriptedService> service;
  std::optional<std::string> team = kTeam;
  Strings candidates = {kFirst, kSecond};
  std::vector<IPCNames> namesAsked;
};

TEST_F(NetServiceClientTest, ReplyComesBackAndTheConnectionStaysOpen) {
  serve(kFirst);
  auto client = makeClient();
  EXPECT_EQ(run(client), service->policy);
  EXPECT_EQ(run(client), service->policy);
  EXPECT_EQ(sentTo(), (Strings{kFirst, kFirst}));
  // The list is read when a connection is made. One reading for two calls shows that the second
  // reused the open connection.
  EXPECT_EQ(namesAsked.size(), 1u);
  EXPECT_EQ(namesAsked.front(), IPCNames(kTeam, "in.corvella.marvane.mac"));
  EXPECT_EQ(client.attempt(), 0);
}

TEST_F(NetServiceClientTest, ChecksTheServiceAgainstTheExtensionRequirement) {
  serve(kFirst);
  auto client = makeClient();
  run(client);
  // The requirement names the team and the extension's identifier, which is the client's prefix
  // with .net added.
  EXPECT_EQ(services.requirements(),
            Strings{"anchor apple generic and certificate leaf[subject.OU] = \"TESTTEAM01\" and "
                    "identifier \"in.corvella.marvane.mac.net\""});
}

TEST_F(NetServiceClientTest, RefusedNameFailsOverToTheNextWithinOneCall) {
  serve(kSecond);
  auto client = makeClient();
  EXPECT_EQ(run(client), service->policy);
  EXPECT_EQ(sentTo(), (Strings{kFirst, kSecond}));
  // The refusal of kFirst moved the count from 0 to 1, and 1 modulo 2 selects kSecond.
  EXPECT_EQ(client.attempt(), 1);
  // Later calls keep using the second name.
  EXPECT_EQ(run(client), service->policy);
  EXPECT_EQ(sentTo(), (Strings{kFirst, kSecond, kSecond}));
  // The candidate list was read again for the new connection.
  EXPECT_EQ(namesAsked.size(), 2u);
}

TEST_F(NetServiceClientTest, TimeOutGivesAbsentAndTheNextCallUsesTheNextName) {
  serve(kFirst);
  serve(kSecond);
  service->mode = ScriptedService::Mode::silent;
  auto client = makeClient();
  auto result = start(client);
  executor.runUntilIdle();
  EXPECT_FALSE(result->has_value());
  // Stopping a millisecond short and then adding it pins the time-out to the full five seconds,
  // neither earlier nor later.
  executor.advance(kTimeout - 0.001);
  EXPECT_FALSE(result->has_value());
  executor.advance(0.001);
  ASSERT_TRUE(result->has_value());
  EXPECT_EQ(**result, std::nullopt);
  EXPECT_EQ(sentTo(), Strings{kFirst});  // no retry after a time-out
  EXPECT_EQ(client.attempt(), 1);

  // A reply after the time-out is ignored.
  ASSERT_EQ(service->held.size(), 1u);
  // If this reply got through, the callback from start would report a second result.
  service->held.front()(toBytes("late"));
  executor.runUntilIdle();
  EXPECT_EQ(**result, std::nullopt);

  service->mode = ScriptedService::Mode::reply;
  EXPECT_EQ(run(client), service->policy);
  // kFirst is still served, but the time-out advanced the count, so the new connection goes to
  // kSecond.
  EXPECT_EQ(sentTo(), (Strings{kFirst, kSecond}));
}

TEST_F(NetServiceClientTest, AllNamesRefusedSendsFourMessagesThenAbsent) {
  auto client = makeClient();
  EXPECT_EQ(run(client), std::nullopt);
  // Counts 0, 1, 2 and 3 modulo 2 give first, second, first, second. After the fourth refusal the
  // call gives up.
  EXPECT_EQ(sentTo(), (Strings{kFirst, kSecond, kFirst, kSecond}));
  EXPECT_EQ(client.attempt(), 4);
  // The next call starts from the name after the last one tried.
  serve(kFirst);
  EXPECT_EQ(run(client), service->policy);
  // The count stands at 4, and 4 modulo 2 is 0, so the next call begins with kFirst again.
  EXPECT_EQ(sentTo().back(), kFirst);
  EXPECT_EQ(sentTo().size(), 5u);
}

TEST_F(NetServiceClientTest, SingleCandidateIsTriedFourTimes) {
  candidates = {kSecond};
  auto client = makeClient();
  EXPECT_EQ(run(client), std::nullopt);
  // The limit is on sends, not on names, so a single candidate is tried as often as two are.
  EXPECT_EQ(sentTo(), (Strings{kSecond, kSecond, kSecond, kSecond}));
}

TEST_F(NetServiceClientTest, ZeroBytesAreAReply) {
  serve(kFirst);
  // An empty reply is still a reply: it is handed back as zero bytes and does not advance the
  // count, unlike a reply without data.
  service->policy = Bytes{};
  auto client = makeClient();
  const auto result = run(client);
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->empty());
  EXPECT_EQ(client.attempt(), 0);
}

TEST_F(NetServiceClientTest, AbsentReplyDataIsLikeATimeOut) {
  serve(kFirst);
  serve(kSecond);
  service->mode = ScriptedService::Mode::absent;
  auto client = makeClient();
  EXPECT_EQ(run(client), std::nullopt);
  // kSecond is served and would have been the next name, yet it is not tried: the service did
  // answer, so the call ends here.
  EXPECT_EQ(sentTo(), Strings{kFirst});
  EXPECT_EQ(client.attempt(), 1);
  // The call's time-out timer has to be cancelled once a reply arrives, or it would still fire
  // later.
  EXPECT_EQ(executor.activeTimers(), 0u);
}

TEST_F(NetServiceClientTest, WithoutATeamNothingIsSent) {
  serve(kFirst);
  team = std::nullopt;
  auto client = makeClient();
  EXPECT_EQ(run(client), std::nullopt);
  EXPECT_TRUE(sentTo().empty());
  // Names are built from the team, so without one the candidates are not even asked for.
  EXPECT_TRUE(namesAsked.empty());
}

TEST_F(NetServiceClientTest, TwoCallsOnADroppedConnectionAdvanceTheAttemptOnce) {
  serve(kFirst);
  serve(kSecond);
  service->mode = ScriptedService::Mode::silent;
  auto client = makeClient();
  auto first = start(client);
  auto second = start(client);
  executor.runUntilIdle();
  ASSERT_EQ(service->held.size(), 2u);
  EXPECT_EQ(sentTo(), (Strings{kFirst, kFirst}));

  // The mode is switched before the connection is dropped, because the retries happen while the
  // executor runs and need a service that answers.
  service->mode = ScriptedService::Mode::reply;
  services.dropConnections(kFirst);
  executor.runUntilIdle();
  // Both retried on the next name, over one new connection.
  ASSERT_TRUE(first->has_value() && second->has_value());
  EXPECT_EQ(**first, service->policy);
  EXPECT_EQ(**second, service->policy);
  EXPECT_EQ(sentTo(), (Strings{kFirst, kFirst, kSecond, kSecond}));
  // Both calls see the same connection fail. If each advanced the count it would be 2, and 2
  // modulo 2 would lead back to kFirst.
  EXPECT_EQ(client.attempt(), 1);
}

TEST_F(NetServiceClientTest, AttemptCountsModuloTheCandidates) {
  serve(kSecond);
  auto client = makeClient();
  // Four refusals of a missing first name and its twin leave attempt at 4.
  candidates = {kFirst, kFirst};
  // The same name listed twice counts as two candidates; repeats are not merged.
  EXPECT_EQ(run(client), std::nullopt);
  EXPECT_EQ(client.attempt(), 4);
  // One time-out on a silent name makes it 5.
  serve(kFirst);
  service->mode = ScriptedService::Mode::silent;
  auto timedOut = start(client);
  executor.runUntilIdle();
  executor.advance(kTimeout);
  ASSERT_TRUE(timedOut->has_value());
  EXPECT_EQ(client.attempt(), 5);
  // Two candidates and attempt 5: the next connection uses the second.
  candidates = {kFirst, kSecond};
  service->mode = ScriptedService::Mode::reply;
  EXPECT_EQ(run(client), service->policy);
  // 5 modulo 2 is 1, the index of kSecond. The count carries over when the list changes, and only
  // the remainder is taken from the list's current length.
  EXPECT_EQ(sentTo().back(), kSecond);
}

// Here replies come from the queue's own thread while callAndWait blocks this one, so the
// fixture's manual executor cannot be used.
TEST_F(NetServiceClientTest, CallAndWaitWithRealQueues) {
  platform::SerialQueue queue("in.corvella.marvane.test.client");
  FakeServices liveServices(queue);
  liveServices.serve(kFirst, [this](const std::shared_ptr<Connection>& connection) {
    connection->setExportedInterface(exportedInterface(service));
    connection->resume();
    return true;
  });
  NetServiceClient client("in.corvella.marvane.mac",
                          {.connector = liveServices,
                           .timers = queue,
                           .teamID = [] { return std::optional<std::string>(kTeam); },
                           .candidates = [](const IPCNames&) { return Strings{kFirst}; }});
  EXPECT_EQ(client.callAndWait(kTimeout, askPolicy()), service->policy);
  // The queue is stopped and joined while the client and the services still exist, so nothing left
  // on it can run after they are destroyed.
  queue.stop();
  queue.join();
}

// Only a final .agent is taken off, whichever edition the prefix belongs to. A missing identifier
// gives the direct prefix, and one without the suffix is returned unchanged.
TEST(NetServiceClientPrefix, AgentDropsItsSuffix) {
  EXPECT_EQ(NetServiceClient::agentBundlePrefix("in.corvella.marvane.mac.agent"),
            "in.corvella.marvane.mac");
  EXPECT_EQ(NetServiceClient::agentBundlePrefix("in.corvella.marvane.agent"),
            "in.corvella.marvane");
  EXPECT_EQ(NetServiceClient::agentBundlePrefix(std::nullopt), "in.corvella.marvane.mac");
  EXPECT_EQ(NetServiceClient::agentBundlePrefix("in.corvella.marvane.mac"),
            "in.corvella.marvane.mac");
}

// The same failover over real sockets: the first name has no socket, the
// second has a listening service.
TEST(NetServiceClientOverSockets, FailsOverToTheListeningName) {
  std::string pattern = (std::filesystem::temp_directory_path() / "client-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  auto service = std::make_shared<ScriptedService>();
  {
    platform::xpc::FakePeerVerifier verifier;
    platform::xpc::SocketTransport transport(folder / "services", verifier);
    // Only kSecond is listened on, so connecting to kFirst finds no socket and has to count as a
    // refusal, just as an unserved name does in the fake.
    auto listener = transport.listen(kSecond, "r", kNetServiceFrameCap,
                                     [service](const std::shared_ptr<Connection>& c) {
                                       c->setExportedInterface(exportedInterface(service));
                                       c->resume();
                                       return true;
                                     });
    listener->resume();
    platform::SerialQueue timers("in.corvella.marvane.test.timers");
    NetServiceClient client("in.corvella.marvane.mac",
                            {.connector = transport,
                             .timers = timers,
                             .teamID = [] { return std::optional<std::string>(kTeam); },
                             .candidates =
                                 [](const IPCNames&) {
                                   return Strings{kFirst, kSecond};
                                 }});
    EXPECT_EQ(client.callAndWait(kTimeout, askPolicy()), service->policy);
    EXPECT_EQ(client.attempt(), 1);
    EXPECT_EQ(client.callAndWait(kTimeout, askPolicy()), service->policy);
    // A successful call leaves the count alone, so the second call stays with kSecond and does not
    // go back to kFirst.
    EXPECT_EQ(client.attempt(), 1);
    // The transport is stopped first and the timer queue is then joined, both while the client
    // still exists, so neither calls into it during its destruction.
    transport.stop();
    timers.stop();
    timers.join();
  }
  // Runs after the block above has closed the listener and transport, whose sockets live in this
  // folder.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace MacIPC
