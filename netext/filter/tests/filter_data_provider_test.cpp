/*
 * Drives the content filter's provider through a whole flow life with fakes around it: start and
 * stop, the verdict on a new flow, the judging of its first outbound bytes, and its close. The
 * simulated source sends events in, the authority records blocks, the family fake holds checks
 * until a test answers them, and the connections object shows which flows are registered for a
 * later cut. Time and queued work move only when a test advances the manual executor. Many tests
 * are tables run against one shared fixture, so they compare what each case added and not the
 * totals.
 */
#include "netext/filter/filter_data_provider.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "netext/filter/testing/fake_process_reader.hpp"
#include "netext/filter/testing/simulated_flow_source.hpp"
#include "netext/provider/testing/fake_provider_authority.hpp"
#include "netext/verdict/tests/flow_fixture.hpp"
#include "netext/wire/tests/tls_wire.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace netext::filter {
namespace {

using family::FamilyAnswer;
using rules::BlockReason;
using rules::FilterRules;
using verdict::AppTraits;
using verdict::FlowVerdict;
using verdict::OpenFlow;
using verdict::testing::FlowWorld;
using verdict::testing::Rules;
using wire::DNSMessage;
using wire::FlowID;
using wire::IPAddress;
using Block = provider::FakeProviderAuthority::Block;
using Resumed = SimulatedFlowSource::Resumed;

// Spreads the number over the first four bytes, lowest byte first, so distinct numbers give
// distinct ids: 258 becomes 2, 1, 0, 0.
FlowID idOf(std::uint32_t n) {
  FlowID out;
  for (int i = 0; i < 4; ++i) out.bytes[i] = static_cast<std::uint8_t>(n >> (8 * i));
  return out;
}

constexpr ProcessToken chrome{10, 502, 1};
// Runs the same program as the token above but under user 501 instead of 502. That difference is
// what makes the shut-door case below end in needsMarvane.
constexpr ProcessToken chromeWithShutDoor{11, 501, 1};
constexpr ProcessToken deniedApp{12, 502, 1};
constexpr ProcessToken resolver{13, 0, 1};
constexpr ProcessToken someApp{14, 502, 1};

// The family lookups as the provider sees them: answers the test knows at once, and checks
// that wait until the test answers them.
class FakeFamily final : public provider::FamilyService {
 public:
  void know(std::string host, FamilyAnswer answer) {
    const std::lock_guard guard(mutex_);
    known_[std::move(host)] = answer;
  }
  std::vector<std::string> checks() const {
    const std::lock_guard guard(mutex_);
    return checks_;
  }
  // Completes every waiting check of the host.
  void answer(const std::string& host, std::optional<FamilyAnswer> answer) {
    // The completions are moved out under the lock and called after it, since a completion may
    // come back into this fake. Erasing them first means each runs once. Equal keys keep their
    // insertion order, so flows that wait on one name are answered in the order they asked.
    std::vector<Completion> done;
    {
      const std::lock_guard guard(mutex_);
      const auto range = waiting_.equal_range(host);
      for (auto it = range.first; it != range.second; ++it) done.push_back(std::move(it->second));
      waiting_.erase(range.first, range.second);
    }
    for (auto& completion : done) completion(answer);
  }

  std::optional<FamilyAnswer> knownAnswer(std::string_view host) override {
    const std::lock_guard guard(mutex_);
    const auto found = known_.find(std::string(host));
    if (found == known_.end()) return std::nullopt;
    return found->second;
  }
  void check(std::string host, Completion done) override {
    const std::lock_guard guard(mutex_);
    // Recorded before the name is moved away, and recorded again for a repeated name, so checks()
    // shows how often the provider asked and not just what it asked about.
    checks_.push_back(host);
    waiting_.emplace(std::move(host), std::move(done));
  }
  // While set, no check can be made (offline, every route resting): tryCheck says so at once.
  void setCannotAsk(bool cannot) {
    const std::lock_guard guard(mutex_);
    cannotAsk_ = cannot;
  }
  bool tryCheck(std::string host, Completion done) override {
    {
      // This inner scope must end before check() is called, because check() locks the same
      // non-recursive mutex.
      const std::lock_guard guard(mutex_);
      if (cannotAsk_) {
        // A refused check is still recorded, but its completion is dropped without being called.
        // The caller has to go on from the false result alone.
        checks_.push_back(host);
        return false;
      }
    }
    check(std::move(host), std::move(done));
    return true;
  }
  bool isUnavailable() override { return false; }

 private:
  mutable std::mutex mutex_;
  bool cannotAsk_ = false;
  std::map<std::string, FamilyAnswer> known_;
  std::multimap<std::string, Completion> waiting_;
  std::vector<std::string> checks_;
};

class FakeHeartbeat final : public FilterHeartbeat {
 public:
  void filterStarted() override { ++started; }
  void filterStopping(long reason, std::function<void()> done) override {
    // Keeps the completion instead of calling it, so a test decides whether the heartbeat answers
    // before or after the stop deadline.
    stopReason = reason;
    stopDone = std::move(done);
  }

  int started = 0;
  std::optional<long> stopReason;
  std::function<void()> stopDone;
};

SigningIdentity::Identity identity(std::string signingID, bool apple = false,
                                   AppTraits traits = {}) {
  return SigningIdentity::Identity{std::move(signingID), "TEAM000001", apple, traits};
}

// The host name given by the app and the remote endpoint are set separately. A flow with an
// address and no host is an unnamed one, which the provider can judge only by the host map or by
// the bytes it reads. The protocol is TCP unless a test passes 17, which is UDP.
FilterFlow flowTo(std::uint32_t n, std::optional<ProcessToken> app, RemoteEndpoint remote,
                  std::optional<std::string> host = std::nullopt,
                  int protocol = FilterFlow::tcpProtocol) {
  FilterFlow flow;
  flow.id = idOf(n);
  flow.app = app;
  flow.remoteHostname = std::move(host);
  flow.remote = std::move(remote);
  flow.socketProtocol = protocol;
  return flow;
}

RemoteEndpoint at(std::string_view address, long port) {
  // A text that is not an address throws here, so a mistyped address fails the test at once.
  return RemoteEndpoint{IPAddress::parse(address).value(), port};
}
RemoteEndpoint named(std::string name, long port) { return RemoteEndpoint{std::move(name), port}; }

// A plain recursive query of one question in the Internet class. The type is the DNS record type:
// the tests use 1 (A) and 16 (TXT).
platform::Bytes dnsQuery(const std::string& name, std::uint16_t type) {
  DNSMessage query;
  query.id = 7;
  query.flags = 0x0100;
  query.questions = {{name, type, 1}};
  return query.encoded();
}

platform::Bytes quicInitial() {
  platform::Bytes datagram(1200, 0);
  // The two top bits of 0xC3 mark a QUIC long header, and the four bytes after it hold the
  // version, highest byte first, so setting byte 4 gives version 1. The remaining bytes stay zero:
  // the datagram has the outer shape of an Initial and no readable hello.
  datagram[0] = 0xC3;
  datagram[4] = 1;  // version 1
  return datagram;
}

// A hello that declares a body of 60000 bytes: any prefix of it is a start still incomplete.
platform::Bytes longHello() {
  using namespace wire::testing;
  return records(handshake(platform::Bytes(60000, 0)));
}

platform::Bytes httpGet(const std::string& host) {
  return platform::toBytes("GET / HTTP/1.1\r\nHost: " + host + "\r\nAccept: */*\r\n\r\n");
}

// Builds the provider and the fakes it works with anew for each test. The members refer to one
// another, so their order of declaration is part of the setup: the clock precedes the queue, the
// reader precedes the identities, and the provider stands last, so that it is destroyed before the
// things it was given.
class FilterDataProviderTest : public ::testing::Test {
 protected:
  FilterDataProviderTest() {
    // The identities are in place before the provider is made, and each token that the tests use
    // is known to the reader.
    reader.run(chrome, identity("com.google.Chrome", false, {true, false}));
    reader.run(chromeWithShutDoor, identity("com.google.Chrome", false, {true, false}));
    reader.run(deniedApp, identity("com.denied.app"));
    reader.run(resolver, identity("com.apple.mDNSResponder", true));
    reader.run(someApp, identity("com.example.app"));
    makeProvider();
  }

  void makeProvider() {
    provider = FilterDataProvider::make(
        FilterDataProvider::Dependencies{authority, family, connections, source, identities,
                                         heartbeat, clock, queue, logger, verdict});
    // The source holds the provider weakly, so the fixture's own pointer has to keep it alive; the
    // calls that drive flows throw once it is gone.
    source.attach(provider);
  }

  // Turning peek off is how a test forbids the reading of a flow's bytes. Safe DNS stays off in
  // each snapshot made here.
  static provider::ProviderSnapshot snapshotOf(FilterRules rules, bool peek = true) {
    return provider::ProviderSnapshot{
        .rules = std::move(rules), .apps = FlowWorld::apps(), .peek = peek, .safeDNS = false};
  }

  std::vector<std::string> logged() const { return sink->texts(); }
  bool loggedLine(const std::string& text) const {
    const auto lines = logged();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  std::optional<OpenFlow> open(std::uint32_t n) const { return connections.flow(idOf(n)); }

  FlowWorld w;
  std::shared_ptr<const FlowVerdict> verdict = std::make_shared<const FlowVerdict>(*w.config);
  platform::ManualClock clock;
  platform::ManualExecutor queue{clock};
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  platform::Logger logger{sink, "in.corvella.marvane.mac.net", "other"};
  // Tests begin with the adult rules and with peeking on, unless they set another snapshot.
  provider::FakeProviderAuthority authority{snapshotOf(w.rules(Rules::adult))};
  FakeFamily family;
  FakeProcessReader reader;
  SigningIdentity identities{reader};
  FakeHeartbeat heartbeat;
  // Shares the authority, the family fake, the queue and the verdict with the provider, so a
  // change of rules made by a test reaches both new flows and open ones.
  OpenConnections connections{authority, family, queue, logger, verdict};
  SimulatedFlowSource source;
  std::shared_ptr<FilterDataProvider> provider;
};

// Start and stop.

TEST_F(FilterDataProviderTest, StartAppliesSettingsThenMarksTheFilterRunning) {
  EXPECT_EQ(source.start(), std::nullopt);
  // The settings are present only if the filter applied them and the source accepted them, so this
  // also proves that the start went through applySettings.
  ASSERT_TRUE(source.settings());
  EXPECT_EQ(source.settings()->defaultAction, FilterSourceSettings::Action::filterData);
  EXPECT_TRUE(authority.filterRunning());
  EXPECT_EQ(heartbeat.started, 1);
  EXPECT_TRUE(loggedLine("started"));
}

TEST_F(FilterDataProviderTest, AFailedStartIsHandedBackAndMarksNothing) {
  source.failSettings("no permission");
  EXPECT_EQ(source.start(), "no permission");
  // The filter must not be marked as running, nor the heartbeat told of a start, until the source
  // has accepted the settings. A mark set earlier would remain after this failure.
  EXPECT_FALSE(authority.filterRunning());
  EXPECT_EQ(heartbeat.started, 0);
  EXPECT_TRUE(loggedLine("start failed: no permission"));
  EXPECT_EQ(sink->entries().back().level, platform::LogLevel::error);
}

TEST_F(FilterDataProviderTest, StopCompletesOnceWhicheverComesFirst) {
  // The heartbeat first, then the deadline.
  int completed = 0;
  source.stop(5, [&] { ++completed; });
  EXPECT_EQ(authority.filterStopReason(), 5);
  EXPECT_EQ(heartbeat.stopReason, 5);
  EXPECT_TRUE(loggedLine("stopped, reason 5"));
  EXPECT_EQ(completed, 0);
  // The heartbeat's answer completes the stop. The deadline that passes afterwards must find it
  // already done, since the completion may run just once.
  heartbeat.stopDone();
  EXPECT_EQ(completed, 1);
  queue.advance(FilterDataProvider::stopDeadlineSeconds + 1);
  EXPECT_EQ(completed, 1);

  // The deadline first, then a late heartbeat.
  completed = 0;
  source.stop(2, [&] { ++completed; });
  // Half a second short of the deadline nothing has completed; the next half second reaches it
  // exactly, and the stop completes without the heartbeat. The late answer then changes nothing.
  queue.advance(FilterDataProvider::stopDeadlineSeconds - 0.5);
  EXPECT_EQ(completed, 0);
  queue.advance(0.5);
  EXPECT_EQ(completed, 1);
  heartbeat.stopDone();
  EXPECT_EQ(completed, 1);
}

// New flows.

TEST_F(FilterDataProviderTest, NewFlowVerdictsByDecision) {
  // Teaches the address map a blocked name, so that a flow which carries just this address can be
  // dropped at once, without a look at its bytes.
  authority.withHostMap("93.184.216.40", [&](rules::HostMap& map) {
    map.learn("93.184.216.40", "adult.example", 300, clock.now());
  });
  struct Case {
    std::string name;
    FilterFlow flow;
    NewFlowVerdict expected;
    std::vector<Block> blocks;
    bool registered;
  };
  FilterFlow browserFlow;
  browserFlow.id = idOf(1);
  // A flow that is not a socket flow is let through here even though its URL host is on the adult
  // list.
  browserFlow.isSocket = false;
  browserFlow.urlHost = "adult.example";
  // Streams are read in a first piece of 2048 bytes and datagrams in one of 1500. A flow without a
  // name is not registered yet when it is to be read, as its judgement is still to come, while an
  // allowed flow with a name is registered at once. DNS flows are neither registered nor reported.
  const std::vector<Case> cases = {
      {"not a socket flow", browserFlow, NewFlowVerdict::allow(), {}, false},
      {"blocked host from a browser",
       flowTo(2, chrome, named("adult.example", 443), "adult.example"),
       NewFlowVerdict::drop(),
       {{BlockReason::adultList, true, "adult.example"}},
       false},
      {"address mapped to a blocked host",
       flowTo(3, someApp, at("93.184.216.40", 443)),
       NewFlowVerdict::drop(),
       {{BlockReason::adultList, false, "adult.example"}},
       false},
      {"blocked app",
       flowTo(4, deniedApp, named("fine.example", 443), "fine.example"),
       NewFlowVerdict::drop(),
       {{BlockReason::blockedApp, false, "fine.example"}},
       false},
      {"unnamed stream is read",
       flowTo(5, someApp, at("93.184.216.34", 443)),
       NewFlowVerdict::peek(2048).reported(),
       {},
       false},
      {"unnamed DNS datagram",
       flowTo(6, someApp, at("8.8.8.8", 53), {}, 17),
       NewFlowVerdict::peek(1500),
       {},
       false},
      {"unnamed datagram",
       flowTo(7, someApp, at("93.184.216.34", 5000), {}, 17),
       NewFlowVerdict::peek(1500).reported(),
       {},
       false},
      {"allowed named stream is read and registered",
       flowTo(8, someApp, named("fine.example", 443), "fine.example"),
       NewFlowVerdict::peek(2048).reported(),
       {},
       true},
      {"allowed named datagram is registered",
       flowTo(9, someApp, named("fine.example", 443), "fine.example", 17),
       NewFlowVerdict::allow().reported(),
       {},
       true},
      {"named DNS flow is allowed unwatched",
       flowTo(10, someApp, named("fine.example", 53), "fine.example"),
       NewFlowVerdict::allow(),
       {},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The authority gathers blocks over the whole table, so each case remembers the count and
    // compares just the blocks added after it.
    const auto before = authority.blocks().size();
    EXPECT_EQ(source.open(c.flow), c.expected);
    const auto blocks = authority.blocks();
    EXPECT_EQ(std::vector<Block>(blocks.begin() + before, blocks.end()), c.blocks);
    EXPECT_EQ(connections.flow(c.flow.id).has_value(), c.registered);
  }
  // The host is masked in the log line, while the recorded block keeps it in full.
  EXPECT_TRUE(loggedLine("blocked adultList app=com.google.Chrome host=<private> port=443"));
  EXPECT_TRUE(loggedLine("peek app=com.example.app port=443"));
  // No name in this table is left open by the rules, so none of these flows may cause a family
  // check.
  EXPECT_TRUE(family.checks().empty());
}

TEST_F(FilterDataProviderTest, ARegisteredFlowKeepsItsFactsForCutting) {
  // The name is not decided by the rules and no answer is known, so the flow waits. It is
  // registered only once the clean answer has come.
  ASSERT_EQ(source.open(flowTo(1, chrome, named("later.example", 443), "later.example")),
            NewFlowVerdict::pause());
  family.answer("later.example", FamilyAnswer::clean);
  const auto flow = open(1);
  ASSERT_TRUE(flow);
  EXPECT_EQ(flow->facts.signingID, "com.google.Chrome");
  EXPECT_EQ(flow->facts.uid, 502u);
  // The name came from the app and not from the flow's bytes, so nothing counts as learnt.
  EXPECT_EQ(flow->learnedName, std::nullopt);

  // The rules tighten: the open connections cut the flow through this provider.
  authority.setSnapshot(snapshotOf(FilterRules(
      w.bundle, {.adultBlockerOn = true, .safeSearchOn = true, .yourSites = {"later.example"}},
      w.config)));
  connections.recheck("a policy change");
  // The cut is made as queued work, so the drop shows up after the queue has run.
  queue.runPending();
  EXPECT_EQ(source.dropped(), std::vector<FlowID>{idOf(1)});
  EXPECT_FALSE(open(1));
}

TEST_F(FilterDataProviderTest, WithoutPeekingNothingIsRead) {
  authority.setSnapshot(snapshotOf(w.rules(Rules::adult), false));
  // With peeking off there is no later step at which an unnamed flow could be judged, so it is
  // allowed and registered as soon as it opens. DNS flows stay unwatched here too.
  EXPECT_EQ(source.open(flowTo(1, someApp, at("93.184.216.34", 443))),
            NewFlowVerdict::allow().reported());
  EXPECT_EQ(source.open(flowTo(2, someApp, named("fine.example", 443), "fine.example")),
            NewFlowVerdict::allow().reported());
  EXPECT_EQ(source.open(flowTo(3, someApp, at("8.8.8.8", 53), {}, 17)), NewFlowVerdict::allow());
  EXPECT_TRUE(open(1));
  EXPECT_TRUE(open(2));
}

TEST_F(FilterDataProviderTest, DNSFlowsWarmTheFamilyCheckWhenItMayAsk) {
  struct Case {
    std::string name;
    provider::ProviderSnapshot snapshot;
    std::string host;
    std::vector<std::string> checks;
  };
  // This name's answer is already held, so the last case below must not ask again.
  family.know("known.example", FamilyAnswer::clean);
  const std::vector<Case> cases = {
      {"an open name", snapshotOf(w.rules(Rules::adult)), "open.example", {"open.example"}},
      {"adult blocker off", snapshotOf(w.rules(Rules::sitesOnly)), "open.example", {}},
      {"allow-listed", snapshotOf(w.rules(Rules::adult)), "fine.example", {}},
      {"blocked", snapshotOf(w.rules(Rules::adult)), "adult.example", {}},
      {"never asked", snapshotOf(w.rules(Rules::adult)), "www.never.example", {}},
      {"a family resolver", snapshotOf(w.rules(Rules::adult)), "doh.family.example", {}},
      {"answer held", snapshotOf(w.rules(Rules::adult)), "known.example", {}},
  };
  std::uint32_t n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    authority.setSnapshot(c.snapshot);
    const auto before = family.checks().size();
    // The DNS flow is allowed in each case, even for a blocked name: the lookup itself passes, and
    // what varies is whether the family service is asked in advance. It is asked only for a name
    // that the rules leave open, with the adult blocker on and no answer held yet.
    EXPECT_EQ(source.open(flowTo(++n, someApp, named(c.host, 53), c.host)),
              NewFlowVerdict::allow());
    const auto checks = family.checks();
    EXPECT_EQ(std::vector<std::string>(checks.begin() + before, checks.end()), c.checks);
    EXPECT_FALSE(open(n));
  }
  // The warm-up holds nothing: its answer resumes no flow.
  family.answer("open.example", FamilyAnswer::adult);
  EXPECT_TRUE(source.resumed().empty());
  EXPECT_TRUE(authority.blocks().empty());
}

TEST_F(FilterDataProviderTest, SharedWorkForABlockedAppIsCountedAndAllowed) {
  // The same app is dropped on port 443 in the table of new flows. A DNS flow is work that the
  // system shares, so here it is counted and let through.
  FilterFlow flow = flowTo(1, deniedApp, named("open.example", 53), "open.example");
  EXPECT_EQ(source.open(flow), NewFlowVerdict::allow());
  // Opened by the system's resolver on the app's behalf.
  flow = flowTo(2, deniedApp, named("open.example", 443), "open.example");
  // The app stays the denied one, but the process that opened the flow is the system's resolver.
  // This makes it shared work although the port is 443, and the count below reaches 2.
  flow.process = resolver;
  EXPECT_NE(source.open(flow), NewFlowVerdict::drop());
  EXPECT_EQ(authority.summaryCount("sharedForBlockedApp"), 2);
  EXPECT_TRUE(authority.blocks().empty());
}

TEST_F(FilterDataProviderTest, FamilyAnswersForAPausedNewFlow) {
  struct Case {
    std::string name;
    ProcessToken app;
    std::optional<FamilyAnswer> answer;
    NewFlowVerdict resumed;
    std::vector<Block> blocks;
    bool registered;
  };
  const std::vector<Case> cases = {
      {"adult from a browser: dropped, recorded with its host",
       chrome,
       FamilyAnswer::adult,
       NewFlowVerdict::drop(),
       {{BlockReason::familyResolver, true, "open.example"}},
       false},
      {"adult from an app",
       someApp,
       FamilyAnswer::adult,
       NewFlowVerdict::drop(),
       {{BlockReason::familyResolver, false, "open.example"}},
       false},
      {"clean: read once allowed",
       someApp,
       FamilyAnswer::clean,
       NewFlowVerdict::peek(2048).reported(),
       {},
       true},
      {"no answer: the same",
       someApp,
       std::nullopt,
       NewFlowVerdict::peek(2048).reported(),
       {},
       true},
  };
  std::uint32_t n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FlowID id = idOf(++n);
    const auto before = authority.blocks().size();
    // The host is given with capitals and a final dot. The answer below for open.example reaches
    // the flow only because the provider asks under the lower-case name without the dot, and the
    // block is recorded under that form as well.
    EXPECT_EQ(source.open(flowTo(n, c.app, named("open.example", 443), "Open.Example.")),
              NewFlowVerdict::pause());
    // A paused flow is not registered, so nothing can cut it while its answer is still open.
    EXPECT_FALSE(open(n));
    family.answer("open.example", c.answer);
    // Guards the call to back(), which is undefined on an empty vector.
    ASSERT_FALSE(source.resumed().empty());
    EXPECT_EQ(source.resumed().back(), (Resumed{id, c.resumed}));
    const auto blocks = authority.blocks();
    EXPECT_EQ(std::vector<Block>(blocks.begin() + before, blocks.end()), c.blocks);
    EXPECT_EQ(open(n).has_value(), c.registered);
  }
  EXPECT_TRUE(loggedLine("blocked by the family resolver app=com.google.Chrome name=<private>"));
}

TEST_F(FilterDataProviderTest, KnownFamilyAnswersDecideANewFlowAtOnce) {
  family.know("bad.example", FamilyAnswer::adult);
  family.know("good.example", FamilyAnswer::clean);
  EXPECT_EQ(source.open(flowTo(1, chrome, named("bad.example", 443), "bad.example")),
            NewFlowVerdict::drop());
  EXPECT_EQ(authority.blocks(),
            (std::vector<Block>{{BlockReason::familyResolver, true, "bad.example"}}));
  EXPECT_EQ(source.open(flowTo(2, chrome, named("good.example", 443), "good.example")),
            NewFlowVerdict::peek(2048).reported());
  EXPECT_TRUE(open(2));
  // Answers already held decide without a pause and without a new check.
  EXPECT_TRUE(family.checks().empty());
}

TEST_F(FilterDataProviderTest, AProviderGoneBeforeTheAnswerResumesNothing) {
  EXPECT_EQ(source.open(flowTo(1, someApp, named("open.example", 443), "open.example")),
            NewFlowVerdict::pause());
  EXPECT_EQ(source.open(flowTo(2, someApp, named("open.example", 443), "open.example")),
            NewFlowVerdict::pause());
  // Drops the fixture's pointer while two checks still wait. Their completions run afterwards and
  // must cope with a provider that is gone: no flow is resumed and none is registered.
  provider.reset();
  family.answer("open.example", std::nullopt);
  EXPECT_TRUE(source.resumed().empty());
  EXPECT_EQ(connections.count(), 0u);
}

// Outbound bytes.

TEST_F(FilterDataProviderTest, DNSDatagramsWarmTheCheckAndPass) {
  const FilterFlow flow = flowTo(1, someApp, at("8.8.8.8", 53), {}, 17);
  EXPECT_EQ(source.send(flow, 0, dnsQuery("open.example", 1)), DataVerdict::allow());
  EXPECT_EQ(source.send(flow, 0, dnsQuery("other.example", 16)), DataVerdict::allow());
  EXPECT_EQ(source.send(flow, 0, platform::toBytes("not dns")), DataVerdict::allow());
  // Of the three datagrams, just the address query leads to a check. The type 16 query and the
  // bytes that are no DNS message pass without one.
  EXPECT_EQ(family.checks(), std::vector<std::string>{"open.example"});
  EXPECT_FALSE(open(1));
}

TEST_F(FilterDataProviderTest, QUICOnAnotherPortIsDroppedOtherDatagramsLetGo) {
  // The QUIC case uses port 8443, not the usual 443. The block is recorded without a host and
  // without the browser mark although the app is Chrome, because no name was read.
  const FilterFlow quic = flowTo(1, chrome, at("93.184.216.34", 8443), {}, 17);
  EXPECT_EQ(source.send(quic, 0, quicInitial()), DataVerdict::drop());
  EXPECT_EQ(authority.blocks(), (std::vector<Block>{{BlockReason::quic, false, std::nullopt}}));
  EXPECT_TRUE(loggedLine("blocked QUIC on another port app=com.google.Chrome port=8443"));
  EXPECT_FALSE(open(1));

  const FilterFlow other = flowTo(2, chrome, at("93.184.216.34", 8443), {}, 17);
  // A first byte of 0x40 has its top bit clear, so this is no QUIC long header. The verdict passes
  // all further bytes and peeks at none, and the flow is registered for a later cut.
  EXPECT_EQ(source.send(other, 0, platform::Bytes(1200, 0x40)),
            DataVerdict::passPeek(DataVerdict::passAllBytes, 0).reported());
  EXPECT_TRUE(open(2));
}

TEST_F(FilterDataProviderTest, AnIncompleteStartAsksForMoreUntilItIsTooBig) {
  const platform::Bytes hello = longHello();
  struct Case {
    std::size_t held;
    DataVerdict expected;
  };
  // The expected amounts fit twice the bytes held, but at least 2048 and at most 20000: 1000 gives
  // 2048, 5000 gives 10000, and 15000 would give 30000 but stops at 20000. With 20000 bytes held
  // and the hello still incomplete, the flow is let go.
  const std::vector<Case> cases = {
      {1000, DataVerdict::passPeek(0, 2048)},
      {5000, DataVerdict::passPeek(0, 10000)},
      {15000, DataVerdict::passPeek(0, 20000)},
      {20000, DataVerdict::passPeek(DataVerdict::passAllBytes, 0).reported()},
  };
  std::uint32_t n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    const FilterFlow flow = flowTo(++n, someApp, at("93.184.216.34", 443));
    // Each case opens with a fresh flow at offset 0, so the bytes held equal the size of this one
    // piece. The hello is longer than 60000 bytes and stays incomplete even at 20000.
    EXPECT_EQ(source.send(flow, 0, platform::ByteView(hello).first(c.held)), c.expected);
  }
  EXPECT_TRUE(loggedLine("peek 20000B on port 443: too big to judge, let go"));
  EXPECT_TRUE(open(4));
  // Only the flows still being read hold a buffer.
  EXPECT_EQ(provider->peekBuffers(), 3u);
}

TEST_F(FilterDataProviderTest, PiecesGatherAndAPieceMissingLetsTheFlowGo) {
  const auto hello = wire::testing::typicalClientHello("adult.example");
  // Both splits below need more than 150 bytes; a shorter hello would make first(150) invalid or
  // the first piece complete.
  ASSERT_GT(hello.size(), 150u);
  const FilterFlow flow = flowTo(1, someApp, at("93.184.216.34", 443));
  const platform::ByteView bytes(hello);
  EXPECT_EQ(source.send(flow, 0, bytes.first(150)), DataVerdict::passPeek(0, 2048));
  // A piece from offset 100 replaces what was held from there on.
  EXPECT_EQ(source.send(flow, 100, bytes.subspan(100)), DataVerdict::drop());
  EXPECT_EQ(authority.blocks(),
            (std::vector<Block>{{BlockReason::adultList, false, "adult.example"}}));
  // A final verdict frees the flow's buffer.
  EXPECT_EQ(provider->peekBuffers(), 0u);

  const FilterFlow gap = flowTo(2, someApp, at("93.184.216.34", 443));
  // Nothing is held for this flow, so a piece at offset 200 leaves a hole that cannot be filled.
  // The flow is let go and registered instead of being judged on broken bytes.
  EXPECT_EQ(source.send(gap, 200, bytes.subspan(200)),
            DataVerdict::passPeek(DataVerdict::passAllBytes, 0).reported());
  EXPECT_TRUE(loggedLine("peek: a piece missing at 200, let go"));
  EXPECT_TRUE(open(2));
}

TEST_F(FilterDataProviderTest, NamesReadFromTheStartAreJudged) {
  using wire::testing::typicalClientHello;
  const auto passAll = DataVerdict::passPeek(DataVerdict::passAllBytes, 0).reported();
  struct Case {
    std::string name;
    FilterFlow flow;
    platform::Bytes start;
    DataVerdict expected;
    std::vector<Block> blocks;
    std::optional<std::string> learned;  // of the registered flow; "-" for none registered
  };
  // The flows are sent without being opened first, so the judgement here rests on the flow's own
  // facts and its first bytes. Flows 5 and 6 show that a name given by the app does not settle the
  // matter: the name in the hello is judged too, and a blocked one drops a flow whose own name is
  // allowed.
  const std::vector<Case> cases = {
      {"blocked server name from a browser",
       flowTo(1, chrome, at("93.184.216.34", 443)),
       typicalClientHello("www.porn.example"),
       DataVerdict::drop(),
       {{BlockReason::adultList, true, "www.porn.example"}},
       "-"},
      {"blocked HTTP host",
       flowTo(2, someApp, at("93.184.216.34", 80)),
       httpGet("mine.example"),
       DataVerdict::drop(),
       {{BlockReason::yourSite, false, "mine.example"}},
       "-"},
      {"allowed HTTP host",
       flowTo(3, someApp, at("93.184.216.34", 80)),
       httpGet("Fine.Example"),
       passAll,
       {},
       "fine.example"},
      {"shut door: recorded without a host",
       flowTo(4, chromeWithShutDoor, at("93.184.216.34", 443)),
       typicalClientHello("fine.example"),
       DataVerdict::drop(),
       {{BlockReason::needsMarvane, false, std::nullopt}},
       "-"},
      {"the flow's own name again",
       flowTo(5, someApp, named("fine.example", 443), "fine.example"),
       typicalClientHello("fine.example"),
       passAll,
       {},
       "fine.example"},
      {"another blocked name in a named flow",
       flowTo(6, someApp, named("fine.example", 443), "fine.example"),
       typicalClientHello("adult.example"),
       DataVerdict::drop(),
       {{BlockReason::adultList, false, "adult.example"}},
       "-"},
      {"not a known start",
       flowTo(7, someApp, at("93.184.216.34", 443)),
       platform::toBytes("\x01\x02\x03"),
       passAll,
       {},
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = authority.blocks().size();
    EXPECT_EQ(source.send(c.flow, 0, c.start), c.expected);
    const auto blocks = authority.blocks();
    EXPECT_EQ(std::vector<Block>(blocks.begin() + before, blocks.end()), c.blocks);
    const auto flow = connections.flow(c.flow.id);
    // An empty learned value differs from the dash: the flow is registered, but no name was read
    // from its bytes.
    if (c.learned == "-") {
      EXPECT_FALSE(flow);
    } else {
      ASSERT_TRUE(flow);
      EXPECT_EQ(flow->learnedName, c.learned);
    }
  }
  EXPECT_TRUE(loggedLine("blocked by its TLS name: adultList name=<private>"));
  const auto lines = logged();
  // The line has the size of the hello in its middle, which depends on the sample, so just its
  // beginning and its end are compared.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("door shut: TLS name ") && line.ends_with("B ech=false port=443");
  }));
}

TEST_F(FilterDataProviderTest, FamilyAnswersForAFlowPausedInItsDataPhase) {
  using wire::testing::typicalClientHello;
  // This flow already has an allowed name of its own, yet the open name in its hello still pauses
  // it.
  const FilterFlow adult = flowTo(1, chrome, named("fine.example", 443), "fine.example");
  EXPECT_EQ(source.send(adult, 0, typicalClientHello("open.example")), DataVerdict::pause());
  const FilterFlow clean = flowTo(2, someApp, at("93.184.216.34", 443));
  EXPECT_EQ(source.send(clean, 0, typicalClientHello("open.example")), DataVerdict::pause());
  // The same name is asked once per flow, so the two waiting checks are not merged in the
  // provider.
  EXPECT_EQ(family.checks(), (std::vector<std::string>{"open.example", "open.example"}));
  // Neither flow is registered while it is paused in its data phase.
  EXPECT_EQ(connections.count(), 0u);

  family.answer("open.example", FamilyAnswer::adult);
  // One answer resumes both flows in the order they asked. These are data verdicts, since the
  // flows were paused while their bytes were judged and not when they opened.
  EXPECT_EQ(source.resumed(),
            (std::vector<Resumed>{{idOf(1), DataVerdict::drop()}, {idOf(2), DataVerdict::drop()}}));
  EXPECT_EQ(authority.blocks(),
            (std::vector<Block>{{BlockReason::familyResolver, true, "open.example"},
                                {BlockReason::familyResolver, false, "open.example"}}));
  EXPECT_TRUE(loggedLine("blocked by the family resolver (TLS name) name=<private>"));

  const FilterFlow later = flowTo(3, someApp, named("fine.example", 443), "fine.example");
  EXPECT_EQ(source.send(later, 0, typicalClientHello("other.example")), DataVerdict::pause());
  family.answer("other.example", std::nullopt);
  // Without an answer the flow goes on, as a name not judged adult does not block it.
  EXPECT_EQ(source.resumed().back(),
            (Resumed{idOf(3), DataVerdict::passPeek(DataVerdict::passAllBytes, 0).reported()}));
  const auto registered = open(3);
  ASSERT_TRUE(registered);
  EXPECT_EQ(registered->learnedName, "other.example");
  // The name given by the app and the name read from the bytes are kept side by side; the second
  // does not replace the first.
  EXPECT_EQ(registered->facts.host, "fine.example");
}

TEST_F(FilterDataProviderTest, WhenNoFamilyCheckCanBeMadeFlowsGoOnAsWithoutAnAnswer) {
  using wire::testing::typicalClientHello;
  family.setCannotAsk(true);
  // A new flow named by its app: read, as when resumed without an answer.
  EXPECT_EQ(source.open(flowTo(1, someApp, named("open.example", 443), "Open.Example.")),
            NewFlowVerdict::peek(2048).reported());
  EXPECT_TRUE(open(1));
  // A name read from the start: let through whole, the name learnt.
  const FilterFlow later = flowTo(2, someApp, named("fine.example", 443), "fine.example");
  EXPECT_EQ(source.send(later, 0, typicalClientHello("other.example")),
            DataVerdict::passPeek(DataVerdict::passAllBytes, 0).reported());
  const auto registered = open(2);
  ASSERT_TRUE(registered);
  EXPECT_EQ(registered->learnedName, "other.example");
  EXPECT_EQ(registered->facts.host, "fine.example");
  // Asked all the same (the service counts them), nothing held, nothing resumed later.
  EXPECT_EQ(family.checks(), (std::vector<std::string>{"open.example", "other.example"}));
  EXPECT_TRUE(source.resumed().empty());
  // What is known still decides: an adult name is dropped.
  family.know("bad.example", FamilyAnswer::adult);
  EXPECT_EQ(source.send(flowTo(3, someApp, at("93.184.216.34", 443)), 0,
                        typicalClientHello("bad.example")),
            DataVerdict::drop());
}

// The rest of a flow's life.

TEST_F(FilterDataProviderTest, CompletionReportsAndInboundBytes) {
  const FilterFlow flow = flowTo(1, someApp, at("93.184.216.34", 443));
  const auto hello = longHello();
  // The first 100 bytes of the long hello leave a buffer behind, which the next steps need in
  // order to show when it is freed.
  ASSERT_EQ(source.send(flow, 0, platform::ByteView(hello).first(100)),
            DataVerdict::passPeek(0, 2048));
  EXPECT_EQ(provider->peekBuffers(), 1u);
  // The outbound side has ended, so the missing rest of the hello can no longer come. The flow is
  // allowed and its buffer is given up.
  EXPECT_EQ(source.sendComplete(flow), DataVerdict::allow());
  EXPECT_EQ(provider->peekBuffers(), 0u);
  // The same hello that is held back for more when sent is allowed at once when received: inbound
  // bytes are not searched for a name.
  EXPECT_EQ(source.receive(flow, 0, hello), DataVerdict::allow());
  EXPECT_EQ(source.receiveComplete(flow), DataVerdict::allow());

  const FilterFlow other = flowTo(2, someApp, named("fine.example", 443), "fine.example");
  ASSERT_EQ(source.open(other), NewFlowVerdict::peek(2048).reported());
  ASSERT_EQ(source.send(other, 0, platform::ByteView(hello).first(100)),
            DataVerdict::passPeek(0, 2048));
  // None of these three events ends a flow, so the registration and the buffer must both survive
  // them.
  for (const auto event : {FlowReport::Event::newFlow, FlowReport::Event::dataDecision,
                           FlowReport::Event::statistics}) {
    source.report(FlowReport{event, other.id});
  }
  // A closing report without a flow id names no flow, so it must leave the open one as it is.
  source.report(FlowReport{FlowReport::Event::flowClosed, std::nullopt});
  EXPECT_TRUE(open(2));
  EXPECT_EQ(provider->peekBuffers(), 1u);
  // Closing clears both places that hold the flow: its entry among the open connections and its
  // peek buffer.
  source.close(other.id);
  EXPECT_FALSE(open(2));
  EXPECT_EQ(provider->peekBuffers(), 0u);
}

}  // namespace
}  // namespace netext::filter
