/*
 * Runs a real listener on loopback sockets, between UDP or TCP clients and a stub resolver, and
 * checks the replies, what went upstream and what the provider authority was told. The fixture
 * owns the whole chain: a query goes from client to listener to provider, then to the stub or the
 * fake HTTP client, and the tests read the stub, the authority and the log sink afterwards. The
 * listener works on threads of its own, so a test that needs a certain state first waits for it
 * against a deadline. The last two tests stand apart: one checks which addresses the constructor
 * refuses, the other compares the two ways of answering refused names without a socket.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "netext/dns/dns_listener.hpp"
#include "netext/dns/testing/fixed_asker_lookup.hpp"
#include "netext/dns/tests/dns_test_support.hpp"
#include "netext/provider/testing/fake_provider_authority.hpp"
#include "netext/rules/rule_bundle_writer.hpp"
#include "netext/verdict/dns_policy.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/crypto/ed25519.hpp"
#include "platform/fs/testing/open_descriptors.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/net/testing/fake_path_monitor.hpp"
#include "platform/queue/serial_queue.hpp"

namespace netext::dns {
namespace {

using namespace dns::testing;
using rules::BlockReason;
using verdict::DNSPolicy;

// Response codes from the DNS header. The tests tell a policy block (3) from a query turned away
// because its client has too many in flight (5) by these alone.
constexpr std::uint16_t kRcodeNXDomain = 3;
constexpr std::uint16_t kRcodeRefused = 5;
const char* const kSafari = "com.apple.Safari";

std::shared_ptr<const rules::RuleBundle> testBundle() {
  rules::RuleBundleWriter writer(7, 1'700'000'000'000, rules::SipHash24{1, 2});
  writer.suffixHosts = {"adult.example"};
  writer.safeSearch = {{"search.example", "safe.search.example"}};
  const auto keys = platform::crypto::ed25519::generateKeyPair();
  const auto bytes = writer.build(keys.privateKey);
  const std::vector<platform::Bytes> publicKeys = {
      platform::Bytes(keys.publicKey.begin(), keys.publicKey.end())};
  return rules::RuleBundle::read(bytes, publicKeys);
}

// The tests' starting state: blocking and safe search on, safe DNS off. A test that needs
// something else takes a copy, changes one field and hands it to the authority with setSnapshot,
// which works while the listener is already running.
provider::ProviderSnapshot testSnapshot() {
  rules::FilterRules rules(testBundle(), {.adultBlockerOn = true, .safeSearchOn = true});
  rules.setMinute(600);
  return provider::ProviderSnapshot{
      .rules = std::move(rules), .apps = {}, .peek = true, .safeDNS = false};
}

// Family checks are only noted.
class NotingFamily final : public provider::FamilyService {
 public:
  // No name has a known answer, so a name the rules allow goes on upstream and is noted through
  // check().
  std::optional<family::FamilyAnswer> knownAnswer(std::string_view) override {
    return std::nullopt;
  }
  // The completion is dropped without being called, so no verdict ever arrives and no reply in
  // these tests can depend on one.
  void check(std::string host, Completion) override {
    std::lock_guard lock(mutex_);
    checked_.push_back(std::move(host));
  }
  bool isUnavailable() override { return false; }
  std::vector<std::string> checked() const {
    std::lock_guard lock(mutex_);
    return checked_;
  }

 private:
  // Checks are noted on the listener's threads while the test reads the list from its own. It is
  // mutable because checked() is const and still has to lock.
  mutable std::mutex mutex_;
  std::vector<std::string> checked_;
};

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// Missing or unreadable bytes are recorded as a failure and give an empty message, so the caller's
// comparisons can go on without touching an empty optional.
DNSMessage parsed(const std::optional<Bytes>& bytes) {
  EXPECT_TRUE(bytes);
  if (!bytes) return {};
  auto message = DNSMessage::parse(*bytes);
  EXPECT_TRUE(message);
  return message.value_or(DNSMessage{});
}

enum class Transport { udp, tcp };

// The listener on a free port, forwarding to a stub that answers every query with one address,
// holds queries for "slow.example" unanswered, answers "twice.example" first with a wrong id, and
// "big.example" with some 8 KB.
class DNSProxyTest : public ::testing::TestWithParam<Transport> {
 protected:
  // What the stub sends back for one query, in order; an empty list leaves the query unanswered.
  // It is static and depends only on the bytes given, so a test can also call it to work out the
  // reply it expects.
  static std::vector<Bytes> answer(const Bytes& raw) {
    const auto query = DNSMessage::parse(raw);
    if (!query) return {Bytes(raw.rbegin(), raw.rend())};  // not DNS: echoed back reversed
    const auto& name = query->questions.front().name;
    if (name == "slow.example") return {};
    if (name == "big.example") {
      // One TXT record of 32 strings: an answer of some 8 KB.
      Bytes text;
      // Each string is a length byte followed by that many characters, as TXT data requires, and
      // one length byte can say at most 255. 32 times 251 bytes make 8032 bytes of data.
      for (int i = 0; i < 32; ++i) {
        text.push_back(250);
        text.insert(text.end(), 250, 'x');
      }
      auto big = makeAnswer(*query, {});
      big.answers.push_back({name, 16, 1, 300, std::move(text)});
      return {big.encoded()};
    }
    const auto right = makeAnswer(*query, {{192, 0, 2, 10}});
    if (name == "twice.example") {
      // Two answers to be dropped go before the right one: the first has the right question under
      // the next id, the second the right id with another question. Each carries an address of its
      // own, so a test can tell from the host map whether either was believed. The cast lets id
      // 0xFFFF wrap to 0.
      auto wrong = makeAnswer(*query, {{203, 0, 113, 66}});
      wrong.id = static_cast<std::uint16_t>(query->id + 1);
      auto otherQuestion = makeAnswer(makeQuery("bank.example", query->id), {{203, 0, 113, 67}});
      return {wrong.encoded(), otherQuestion.encoded(), right.encoded()};
    }
    return {right.encoded()};
  }

  // Port 0 lets the system choose a free port, so clients must ask the listener for port() instead
  // of reading it here. The cap of two is what makes a client's third unanswered query the refused
  // one.
  platform::settings::DNSProxySettings settings() const {
    platform::settings::DNSProxySettings made;
    made.listenPort = 0;
    made.upstreamAddress = "127.0.0.1";
    made.upstreamPort = stub_.port();
    made.maxQueriesInFlightPerClient = 2;
    made.upstreamTimeoutSeconds = 30;  // held queries end when the listener stops
    return made;
  }

  void SetUp() override { listener_->start(); }

  // One query over the test's transport, and its reply.
  std::optional<Bytes> ask(const Bytes& query) {
    // GetParam() works only inside TEST_P, so the TEST_F tests on this fixture make their clients
    // themselves instead of calling ask(). Each call opens a new client, which is closed again
    // once the reply is in.
    if (GetParam() == Transport::udp) {
      UdpClient client(listener_->port());
      client.send(query);
      return client.receive();
    }
    TcpClient client(listener_->port());
    client.send(*wire::DNSFraming::frame(query));
    return client.readFrame();
  }

  // Looks an address up in the map that answers are learnt into. The lookup uses the manual clock,
  // which no test here moves, so an entry cannot go missing through the passing of time.
  std::optional<std::string> learned(const std::string& address) {
    std::optional<std::string> host;
    authority_.withHostMap(address,
                           [&](rules::HostMap& map) { host = map.host(address, clock_.now()); });
    return host;
  }

  // The order of these members matters. The stub has to exist before settings() asks for its port,
  // and the listener comes last so that it is destroyed first, while the provider, the asker
  // lookup and the authority its threads use are still there.
  UpstreamStub stub_{answer};
  platform::ManualClock clock_;
  std::shared_ptr<platform::MemorySink> sink_ = std::make_shared<platform::MemorySink>();
  platform::Logger logger_{sink_, "in.corvella.marvane.mac.net", "dns"};
  platform::http::FakeHttpClient http_;
  platform::net::FakePathMonitor monitor_;
  platform::SerialQueue queue_{"in.corvella.marvane.safedns"};
  SafeDNSUpstream safeUpstream_{http_, monitor_, queue_, clock_, logger_};
  provider::FakeProviderAuthority authority_{testSnapshot()};
  NotingFamily family_;
  FixedAskerLookup askers_{kSafari};
  DNSProxyProvider provider_{authority_, family_, safeUpstream_, clock_, logger_};
  std::unique_ptr<DNSListener> listener_ =
      std::make_unique<DNSListener>(provider_, askers_, settings());
};

INSTANTIATE_TEST_SUITE_P(Transports, DNSProxyTest,
                         ::testing::Values(Transport::udp, Transport::tcp), [](const auto& info) {
                           // Becomes the end of each test's name, which may hold only letters,
                           // digits and underscores.
                           return info.param == Transport::udp ? "UDP" : "TCP";
                         });

TEST_P(DNSProxyTest, ABlockedNameIsAnsweredNXDomainAndRecordedWithoutAskingUpstream) {
  const auto query = makeQuery("WWW.Adult.Example", 0x1111);
  const auto reply = parsed(ask(query.encoded()));
  EXPECT_EQ(reply.id, 0x1111);
  EXPECT_EQ(reply.rcode(), kRcodeNXDomain);
  EXPECT_EQ(reply.questions, query.questions);
  // The name is recorded in the case the app asked it in, although the rule that matched it is in
  // lower case.
  EXPECT_EQ(authority_.blocks(), (std::vector<provider::FakeProviderAuthority::Block>{
                                     {BlockReason::adultList, true, "WWW.Adult.Example"}}));
  EXPECT_TRUE(stub_.received().empty());
}

TEST_P(DNSProxyTest, WithNoAgentListeningABlockIsRecordedWithoutLookingUpTheAsker) {
  auto snapshot = testSnapshot();
  snapshot.tellsBlocks = false;
  // The listener was started in SetUp, so this also shows that a new snapshot is taken up without
  // a restart.
  authority_.setSnapshot(std::move(snapshot));
  const auto reply = parsed(ask(makeQuery("adult.example", 0x1212).encoded()));
  EXPECT_EQ(reply.rcode(), kRcodeNXDomain);
  // The second value is false here and true in the test above, with the same reason and the same
  // rule: the difference comes from tellsBlocks alone.
  EXPECT_EQ(authority_.blocks(), (std::vector<provider::FakeProviderAuthority::Block>{
                                     {BlockReason::adultList, false, "adult.example"}}));
  EXPECT_EQ(askers_.asked(), 0);
}

TEST_P(DNSProxyTest, ASafeSearchNameIsAskedAsTheSafeHostAndAnsweredUnderTheNameAsked) {
  const auto query = makeQuery("search.example", 0x2222);
  const auto reply = parsed(ask(query.encoded()));
  ASSERT_EQ(stub_.received().size(), 1u);
  EXPECT_EQ(parsed(stub_.received()[0]).questions.front().name, "safe.search.example");
  EXPECT_EQ(reply.id, 0x2222);
  EXPECT_EQ(reply.questions, query.questions);
  // The stub answered with one address record for safe.search.example. The reply has two: a CNAME
  // from the name asked, put in front, and then that address, so the app can follow the chain from
  // its own question.
  ASSERT_EQ(reply.answers.size(), 2u);
  EXPECT_EQ(reply.answers[0].type, DNSPolicy::typeCNAME);
  EXPECT_EQ(reply.answers[0].name, "search.example");
  EXPECT_EQ(reply.answers[1].data, (Bytes{192, 0, 2, 10}));
  // The address is learnt under the name the app asked for, not under the safe host that was asked
  // upstream.
  EXPECT_EQ(learned("192.0.2.10"), "search.example");
  EXPECT_TRUE(authority_.blocks().empty());
}

TEST_P(DNSProxyTest, AnAllowedNameIsPassedThroughByteForByte) {
  const auto query = makeQuery("www.example.com", 0x3333);
  const auto reply = ask(query.encoded());
  ASSERT_TRUE(reply);
  // The app gets its own id back, whatever id the query went upstream under.
  EXPECT_EQ(*reply, answer(query.encoded()).front());
  const auto received = stub_.received();
  ASSERT_EQ(received.size(), 1u);
  const auto sent = query.encoded();
  // The first two bytes of a DNS message are its id, which may differ upstream; everything after
  // them has to be what the app sent.
  EXPECT_EQ(Bytes(received[0].begin() + 2, received[0].end()), Bytes(sent.begin() + 2, sent.end()));
  EXPECT_EQ(learned("192.0.2.10"), "www.example.com");
  EXPECT_EQ(family_.checked(), std::vector<std::string>{"www.example.com"});
  // The asking app is looked up only for the reports of blocks.
  EXPECT_EQ(askers_.asked(), 0);
}

TEST_P(DNSProxyTest, AnswersWithAnotherIdOrQuestionAreDroppedAndTheRightOneTaken) {
  const auto query = makeQuery("twice.example", 0x4444);
  const auto reply = parsed(ask(query.encoded()));
  EXPECT_EQ(reply.id, 0x4444);
  ASSERT_EQ(reply.answers.size(), 1u);
  EXPECT_EQ(reply.answers[0].data, (Bytes{192, 0, 2, 10}));
  // The dropped answers must leave no trace in the host map either, or an address from a forged
  // answer would be taken for twice.example later.
  EXPECT_EQ(learned("203.0.113.66"), std::nullopt);
  EXPECT_EQ(learned("203.0.113.67"), std::nullopt);
}

TEST_P(DNSProxyTest, BytesThatAreNotDNSAreRelayedUnjudged) {
  // Seven bytes are fewer than the twelve of a DNS header, so there is no id or question to match
  // and the first answer that comes is relayed. The stub reverses what it gets, so the reply
  // cannot be mistaken for the query handed straight back.
  const Bytes junk{'n', 'o', 't', ' ', 'd', 'n', 's'};
  EXPECT_EQ(ask(junk), Bytes(junk.rbegin(), junk.rend()));
  EXPECT_TRUE(authority_.blocks().empty());
}

TEST_F(DNSProxyTest, OverUDPTheResolverSeesIdsOfOurOwnAndTheAppGetsItsOwnBack) {
  UdpClient client(listener_->port());
  std::set<std::uint16_t> upstreamIds;
  // The queries go one after another under the same id, each waiting for its reply, so different
  // ids upstream can only come from the listener.
  for (int i = 0; i < 16; ++i) {
    client.send(makeQuery("n" + std::to_string(i) + ".example", 0x0707).encoded());
    const auto reply = parsed(client.receive());
    EXPECT_EQ(reply.id, 0x0707);
    EXPECT_EQ(reply.answers.size(), 1u);
  }
  for (const auto& query : stub_.received()) upstreamIds.insert(parsed(query).id);
  EXPECT_FALSE(upstreamIds.contains(0x0707));
  // The set merges repeats, so this asks for at least 13 different ids among 16 and leaves room
  // for a few random ones that happen to be equal.
  EXPECT_GT(upstreamIds.size(), 12u);  // random, not one id reused
}

TEST_F(DNSProxyTest, ClientsBeyondTheirCapAreRefusedWhileOthersAreServed) {
  UdpClient flooding(listener_->port());
  // Ids 1 and 2 take the client's two places and stay there, because the stub does not answer
  // slow.example. Id 3 is over the cap and refused at once, which makes it the first and only
  // reply to arrive.
  for (std::uint16_t id = 1; id <= 3; ++id) flooding.send(makeQuery("slow.example", id).encoded());
  const auto refused = parsed(flooding.receive());
  EXPECT_EQ(refused.id, 3);
  EXPECT_EQ(refused.rcode(), kRcodeRefused);
  EXPECT_EQ(refused.questions, makeQuery("slow.example", 3).questions);

  // The same over one TCP connection: the refusal comes back as a framed reply, and the connection
  // is not simply dropped.
  TcpClient flowing(listener_->port());
  for (std::uint16_t id = 4; id <= 6; ++id) {
    flowing.send(*wire::DNSFraming::frame(makeQuery("slow.example", id).encoded()));
  }
  EXPECT_EQ(parsed(flowing.readFrame()).rcode(), kRcodeRefused);

  // A new socket counts as another client, so the places the flooding one still holds are not
  // charged to it.
  UdpClient other(listener_->port());
  other.send(makeQuery("www.example.com", 7).encoded());
  const auto served = parsed(other.receive());
  EXPECT_EQ(served.id, 7);
  EXPECT_EQ(served.answers.size(), 1u);
}

TEST_F(DNSProxyTest, ATcpStreamGetsBothPipelinedRepliesAndThenEnds) {
  TcpClient client(listener_->port());
  Bytes both = *wire::DNSFraming::frame(makeQuery("www.example.com", 0x5001).encoded());
  const auto second = *wire::DNSFraming::frame(makeQuery("www.adult.example", 0x5002).encoded());
  both.insert(both.end(), second.begin(), second.end());
  // The first message split over two writes.
  client.send(Bytes(both.begin(), both.begin() + 5));
  // The five bytes sent first are the two of the length prefix and three of the message, so the
  // listener has to keep a partial message until the rest comes. The second write ends the first
  // message and brings the whole second one.
  client.send(Bytes(both.begin() + 5, both.end()));
  // Closes only the sending side. The listener sees the end of the stream while a reply may still
  // be outstanding, and has to send that before it closes its own side.
  client.halfClose();
  std::vector<std::uint16_t> ids;
  while (const auto frame = client.readFrame()) ids.push_back(parsed(frame).id);
  // The blocked name needs no trip upstream, so its reply may overtake the forwarded one. Only the
  // set of ids is fixed, not their order.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::uint16_t>{0x5001, 0x5002}));
  EXPECT_TRUE(client.ends());
}

// This process's sockets bound to `port` (the listener's own and the connections it took) or
// connected to `peer` (the upstream sockets), with whether exec would close each.
struct SocketsSeen {
  // One entry per socket, true if it is closed on exec.
  std::vector<bool> bound;
  std::vector<bool> upstream;
};
SocketsSeen socketsOn(std::uint16_t port, std::uint16_t peer) {
  SocketsSeen seen;
  // Gives the IPv4 port of one end of a socket, or 0 if the call fails or the address is of
  // another family; getpeername, for one, fails on a socket that is not connected. 0 matches no
  // port in use, so such descriptors drop out of the comparison.
  const auto portOf = [](int fd, auto call) -> std::uint16_t {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (call(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    return address.sin_family == AF_INET ? ntohs(address.sin_port) : 0;
  };
  for (const auto& open : platform::fs::testing::openDescriptors("self")) {
    if (!open.target.starts_with("socket:")) continue;
    // The own end is compared here and the far end below. The test's clients have the listener's
    // port at their far end, and the stub's sockets have the stub's port at their own, so neither
    // is counted among the listener's.
    if (portOf(open.fd, ::getsockname) == port) seen.bound.push_back(open.closedOnExec);
    if (portOf(open.fd, ::getpeername) == peer) seen.upstream.push_back(open.closedOnExec);
  }
  return seen;
}

TEST_F(DNSProxyTest, ItsListenersConnectionsAndUpstreamSocketsAreClosedOnExec) {
  // A program the extension starts would otherwise keep the DNS port, a client's connection or
  // a socket to the resolver open after the extension closed it.
  TcpClient stream(listener_->port());
  stream.send(*wire::DNSFraming::frame(makeQuery("www.example.com", 0x6001).encoded()));
  ASSERT_TRUE(stream.readFrame());
  UdpClient datagrams(listener_->port());
  datagrams.send(makeQuery("www.example.com", 0x6002).encoded());
  ASSERT_TRUE(datagrams.receive());
  // Has to run while both clients are still alive: the connection the listener accepted for the
  // stream is among the sockets counted.
  const auto seen = socketsOn(listener_->port(), stub_.port());
  // The UDP socket, the acceptor and the stream's connection; the pool's socket upstream.
  EXPECT_GE(seen.bound.size(), 3u);
  EXPECT_GE(seen.upstream.size(), 1u);
  EXPECT_EQ(std::count(seen.bound.begin(), seen.bound.end(), false), 0);
  EXPECT_EQ(std::count(seen.upstream.begin(), seen.upstream.end(), false), 0);
}

TEST_F(DNSProxyTest, ATcpStreamClosedWithNothingPendingEndsAtOnce) {
  TcpClient client(listener_->port());
  client.halfClose();
  EXPECT_TRUE(client.ends());
}

TEST_F(DNSProxyTest, StartStopAndStartAgainAreToldAndTheListenerAnswersAfterwards) {
  EXPECT_EQ(authority_.dnsProxyRunning(), true);
  listener_->stop(3);
  EXPECT_FALSE(listener_->running());
  EXPECT_EQ(authority_.dnsProxyRunning(), false);
  EXPECT_EQ(authority_.dnsProxyStopReason(), 3);
  listener_->start();
  EXPECT_EQ(authority_.dnsProxyRunning(), true);
  // Starting again does not clear the last stop reason; only the running state changes.
  EXPECT_EQ(authority_.dnsProxyStopReason(), 3);

  // The port is asked for again after the restart, as the settings leave its choice to the system.
  UdpClient client(listener_->port());
  client.send(makeQuery("www.example.com", 9).encoded());
  EXPECT_EQ(parsed(client.receive()).id, 9);
  const auto texts = sink_->texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "DNS proxy stopped, reason 3"), texts.end());
}

TEST_F(DNSProxyTest, StoppingWithQueriesUnderWayEndsThemCleanly) {
  UdpClient client(listener_->port());
  client.send(makeQuery("slow.example", 1).encoded());
  TcpClient stream(listener_->port());
  stream.send(*wire::DNSFraming::frame(makeQuery("slow.example", 2).encoded()));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  // Stopping before the stub has both queries could find nothing under way, and the test would
  // pass without trying what it is for. The upstream timeout of 30 seconds keeps the two from
  // ending by themselves meanwhile.
  while (stub_.received().size() < 2 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  ASSERT_EQ(stub_.received().size(), 2u);
  listener_->stop(0);
  EXPECT_TRUE(stream.ends());
}

TEST_F(DNSProxyTest, WithSafeDNSOnAnswersComeFromTheSafeResolverOrFallBackToTheAskedOne) {
  auto snapshot = testSnapshot();
  snapshot.safeDNS = true;
  authority_.setSnapshot(std::move(snapshot));
  // The request is made on another thread some time after send() returns, so it has to be waited
  // for. Gives the id of the first request pending, or 0 if none came in time.
  const auto waitForRequest = [this] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (http_.pending().empty() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
    return http_.pending().empty() ? 0 : http_.pending().front().id;
  };

  const auto query = makeQuery("www.example.com", 0x6001);
  UdpClient client(listener_->port());
  client.send(query.encoded());
  // The safe resolver's answer ends in 99 where the stub's ends in 10, so the bytes received show
  // which of the two was used.
  const auto safeAnswer = makeAnswer(query, {{192, 0, 2, 99}}).encoded();
  ASSERT_TRUE(http_.respond(waitForRequest(), platform::http::Response{200, {}, safeAnswer, ""}));
  EXPECT_EQ(client.receive(), safeAnswer);
  EXPECT_TRUE(stub_.received().empty());

  const auto second = makeQuery("www.example.com", 0x6002);
  client.send(second.encoded());
  // An HTTP error is no answer, so the same query goes to the ordinary resolver. The stub's count
  // of one below covers both queries: the first did not reach it.
  ASSERT_TRUE(http_.respond(waitForRequest(), platform::http::Response{503, {}, {}, ""}));
  EXPECT_EQ(client.receive(), answer(second.encoded()).front());
  EXPECT_EQ(stub_.received().size(), 1u);
}

TEST_F(DNSProxyTest, SeveralThreadsServeEverySenderAndKeepTheirPortToThemselves) {
  auto made = settings();
  made.listenerThreads = 3;
  // Raised from the fixture's two, which leaves room for the six held queries further down even if
  // connections from one address count as one client.
  made.maxQueriesInFlightPerClient = 8;
  DNSListener listener(provider_, askers_, made);
  EXPECT_EQ(listener.threads(), 3u);
  listener.start();

  // Senders are spread over the threads by their address: enough of them reach every thread.
  std::vector<std::unique_ptr<UdpClient>> clients;
  // Ids 100 to 123 are for the allowed name and 200 to 223 for the blocked one. The ranges do not
  // meet, so the id alone tells which reply came, in whichever order the two arrive.
  for (std::uint16_t i = 0; i < 24; ++i) {
    clients.push_back(std::make_unique<UdpClient>(listener.port()));
    clients.back()->send(
        makeQuery("www.example.com", static_cast<std::uint16_t>(100 + i)).encoded());
    clients.back()->send(makeQuery("adult.example", static_cast<std::uint16_t>(200 + i)).encoded());
  }
  std::size_t blocked = 0;
  for (std::uint16_t i = 0; i < 24; ++i) {
    for (int reply = 0; reply < 2; ++reply) {
      const auto message = parsed(clients[i]->receive());
      if (message.id == 200 + i) {
        EXPECT_EQ(message.rcode(), kRcodeNXDomain);
        ++blocked;
      } else {
        EXPECT_EQ(message.id, 100 + i);
        EXPECT_EQ(message.answers.size(), 1u);
      }
    }
  }
  EXPECT_EQ(blocked, 24u);
  // One record per blocked query, however many threads reported at once: none lost and none made
  // twice.
  EXPECT_EQ(authority_.blocks().size(), 24u);

  // TCP connections, served by the first thread with their upstream exchanges made on the others:
  // every one of several connections open at once is served, forwarded and refused names alike.
  std::vector<std::unique_ptr<TcpClient>> streams;
  for (std::uint16_t i = 0; i < 6; ++i) {
    streams.push_back(std::make_unique<TcpClient>(listener.port()));
    Bytes both = *wire::DNSFraming::frame(
        makeQuery("www.example.com", static_cast<std::uint16_t>(300 + i)).encoded());
    const auto refused = *wire::DNSFraming::frame(
        makeQuery("adult.example", static_cast<std::uint16_t>(400 + i)).encoded());
    both.insert(both.end(), refused.begin(), refused.end());
    streams.back()->send(both);
  }
  for (std::uint16_t i = 0; i < 6; ++i) {
    std::vector<std::uint16_t> ids;
    for (int reply = 0; reply < 2; ++reply) {
      const auto frame = streams[i]->readFrame();
      ASSERT_TRUE(frame) << "connection " << i;
      ids.push_back(parsed(frame).id);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{static_cast<std::uint16_t>(300 + i),
                                               static_cast<std::uint16_t>(400 + i)}));
  }

  // Stopping while upstream exchanges of the first thread's TCP clients wait on the other threads:
  // everything they hold of the clients' connections goes cleanly.
  const auto before = stub_.received().size();
  for (std::uint16_t i = 0; i < 6; ++i) {
    streams[i]->send(*wire::DNSFraming::frame(
        makeQuery("slow.example", static_cast<std::uint16_t>(500 + i)).encoded()));
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  while (stub_.received().size() < before + 6 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
  }
  ASSERT_EQ(stub_.received().size(), before + 6);
  listener.stop(0);
  for (const auto& stream : streams) EXPECT_TRUE(stream->ends());
  // Started again so that the port is really held when the second listener tries to bind it; on a
  // stopped listener the check would show nothing.
  listener.start();

  // The threads share the port among themselves only: another listener may not join them.
  auto same = made;
  same.listenPort = listener.port();
  DNSListener second(provider_, askers_, same);
  try {
    second.start();
    ADD_FAILURE() << "a second listener took the port";
  } catch (const DNSListener::Failure& failure) {
    EXPECT_EQ(failure.kind(), DNSListener::Failure::Kind::cannotBind);
  }
  listener.stop(0);

  // Zero threads would serve nobody, so the number is raised to one. The constructor alone settles
  // this, without a start.
  made.listenerThreads = 0;
  EXPECT_EQ(DNSListener(provider_, askers_, made).threads(), 1u);
}

// Senders are steered to the first thread while the rate is low, and over every thread once it
// asks for them: each sender's queries are read by the thread its port steers it to.
TEST_F(DNSProxyTest, TheRateDecidesHowManyThreadsTakeSenders) {
  // Sends one query from each of 48 sockets and returns the count of datagrams read by each thread
  // since the listener started. The sockets stay open together, so their ports differ, and each
  // reply is waited for, so every query has been read before the counts are taken.
  const auto sendersReadBy = [](DNSListener& listener, std::uint16_t firstID) {
    std::vector<std::unique_ptr<UdpClient>> clients;
    for (std::uint16_t i = 0; i < 48; ++i) {
      clients.push_back(std::make_unique<UdpClient>(listener.port()));
      clients.back()->send(
          makeQuery("adult.example", static_cast<std::uint16_t>(firstID + i)).encoded());
    }
    for (std::uint16_t i = 0; i < 48; ++i) {
      EXPECT_EQ(parsed(clients[i]->receive()).id, firstID + i);
    }
    return listener.datagramsPerThread();
  };
  auto made = settings();
  made.listenerThreads = 3;

  // At the shipped share of a thread, a few queries are all the first thread's.
  {
    DNSListener listener(provider_, askers_, made);
    listener.start();
    EXPECT_EQ(listener.takingThreads(), 1u);
    EXPECT_EQ(sendersReadBy(listener, 100), (std::vector<std::uint64_t>{48, 0, 0}));
  }

  // A share so small that any rate asks for every thread: once the rate is taken, the senders'
  // ports spread them over all three.
  made.queriesPerThread = 0.001;
  {
    DNSListener listener(provider_, askers_, made);
    listener.start();
    // Past the first sample, which finds nothing asked and stops sampling until a query comes.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    // 250 milliseconds without a query must not have brought in more threads, small as the share
    // is: with a rate of 0 there is nothing to divide.
    EXPECT_EQ(listener.takingThreads(), 1u);
    UdpClient first(listener.port());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    // Repeats a query until a sample has caught one. Even one query a second is 1000 times the
    // share of 0.001, so any rate above zero asks for more than the three threads there are and
    // gets all of them.
    while (listener.takingThreads() < 3 && std::chrono::steady_clock::now() < deadline) {
      first.send(makeQuery("adult.example", 1).encoded());
      first.receive();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(listener.takingThreads(), 3u);
    // The counts only grow, and the loop above has already added to them, so what the 48 senders
    // add must be measured against this.
    const auto before = listener.datagramsPerThread();
    const auto after = sendersReadBy(listener, 200);
    for (std::size_t thread = 0; thread < 3; ++thread) {
      EXPECT_GT(after[thread], before[thread]) << "thread " << thread;
    }
  }

  // Spreading turned off: the kernel spreads the senders from the start.
  made.queriesPerThread = 0;
  DNSListener listener(provider_, askers_, made);
  listener.start();
  EXPECT_EQ(listener.takingThreads(), 3u);
  const auto read = sendersReadBy(listener, 300);
  // How the kernel spreads the ports is not fixed, so more than one busy thread is enough here,
  // where the steered case above expects all three.
  EXPECT_GT(std::count_if(read.begin(), read.end(), [](auto n) { return n > 0; }), 1);
}

// A thread may fill up far below the share the rate is measured against (a slow or busy core):
// threads that fall behind take more threads in, whatever the rate says, and give them back once
// the load has gone.
TEST_F(DNSProxyTest, ThreadsThatFallBehindTakeMoreThreadsIn) {
  auto made = settings();
  made.listenerThreads = 4;
  made.queriesPerThread = 1e12;  // no rate a test can make asks for a second thread
  DNSListener listener(provider_, askers_, made);
  listener.start();
  ASSERT_EQ(listener.takingThreads(), 1u);

  // Senders that never wait for their answers outrun one thread: its socket stays full.
  std::atomic<bool> flooding{true};
  std::vector<std::thread> senders;
  for (int i = 0; i < 4; ++i) {
    senders.emplace_back([&, i] {
      UdpClient client(listener.port());
      const auto query = makeQuery("adult.example", static_cast<std::uint16_t>(i)).encoded();
      while (flooding.load()) {
        for (int n = 0; n < 64; ++n) client.send(query);
      }
    });
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  while (listener.takingThreads() == 1 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  flooding = false;
  // Joined before anything is checked: a std::thread destroyed while it can still be joined ends
  // the whole process.
  for (auto& sender : senders) sender.join();
  // May be read after the flood has ended, because threads are given back only after a run of low
  // samples, not at the first one.
  EXPECT_GT(listener.takingThreads(), 1u);

  // Quiet again: back to one thread after the samples that shrink it.
  const auto quiet = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  while (listener.takingThreads() > 1 && std::chrono::steady_clock::now() < quiet) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(listener.takingThreads(), 1u);
}

// A listener of the test's own with the given bounds on TCP clients.
class DNSTcpClientsTest : public DNSProxyTest {
 protected:
  // The fixture's own listener keeps running on another port with the same provider, stub and log.
  // The higher cap on queries leaves the limits on connections as the ones a test meets.
  std::unique_ptr<DNSListener> started(DNSConnectionSettings connections) {
    auto made = settings();
    made.maxQueriesInFlightPerClient = 64;
    auto listener = std::make_unique<DNSListener>(provider_, askers_, made, connections);
    listener->start();
    return listener;
  }

  static Bytes framed(const std::string& name, std::uint16_t id) {
    return *wire::DNSFraming::frame(makeQuery(name, id).encoded());
  }

  // Only the start of a line is compared, so whatever details follow in the text do not matter.
  bool logged(const std::string& start) const {
    const auto texts = sink_->texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&start](const std::string& text) { return text.starts_with(start); });
  }
};

TEST_F(DNSTcpClientsTest, IdleAndHalfSentClientsAreClosedAfterTheIdleTime) {
  DNSConnectionSettings connections;
  connections.tcpIdleTimeoutSeconds = 0.3;
  const auto listener = started(connections);
  const auto start = std::chrono::steady_clock::now();
  TcpClient silent(listener->port());
  TcpClient halfSent(listener->port());
  const auto whole = framed("www.example.com", 1);
  // Four bytes short of the length its prefix announces, so this never becomes a query: bytes that
  // have come in do not save a connection from the idle time.
  halfSent.send(Bytes(whole.begin(), whole.end() - 4));
  TcpClient answered(listener->port());
  answered.send(framed("www.example.com", 2));
  EXPECT_EQ(parsed(answered.readFrame()).id, 2);
  TcpClient waiting(listener->port());
  waiting.send(framed("slow.example", 3));  // its reply is outstanding: not idle

  EXPECT_TRUE(silent.ends());
  EXPECT_TRUE(halfSent.ends());
  EXPECT_TRUE(answered.ends());
  // All three ends came after the idle time and not at once. The bound is a little below the 300
  // milliseconds set, to leave some slack for the timers.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
  // By now this connection has been quiet for longer than the idle time, and it is watched for
  // another second. Its query is still held by the stub, and that alone keeps it open.
  EXPECT_FALSE(waiting.ends(1000));
}

TEST_F(DNSTcpClientsTest, AClientAskingOnlyForRefusedNamesIsNeverIdle) {
  DNSConnectionSettings connections;
  connections.tcpIdleTimeoutSeconds = 0.3;
  const auto listener = started(connections);
  TcpClient asking(listener->port());
  // Refused names are answered at once, so no reply is ever outstanding; the queries coming in
  // are what keeps the connection open past the idle time.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(900);
  std::uint16_t id = 0;
  // 900 milliseconds are three idle times, with a query about every 50. If only outstanding
  // replies kept a connection open, it would be closed during the loop and a read would fail.
  while (std::chrono::steady_clock::now() < until) {
    asking.send(framed("adult.example", ++id));
    ASSERT_EQ(parsed(asking.readFrame()).rcode(), kRcodeNXDomain) << "query " << id;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(asking.ends(1000)) << "and idle once it stops asking";
}

TEST_F(DNSTcpClientsTest, BeyondTheCapNewClientsAreRefusedWhileUDPIsServed) {
  DNSConnectionSettings connections;
  connections.maxTCPConnections = 3;
  connections.maxTCPConnectionsPerClient = 2;
  const auto listener = started(connections);
  // Connections are told apart by their address here: the fixed asker lookup knows no users.
  auto first = std::make_unique<TcpClient>(listener->port());
  TcpClient second(listener->port());
  TcpClient thirdOfOne(listener->port());
  EXPECT_TRUE(thirdOfOne.ends()) << "a client's third connection was taken";
  TcpClient other(listener->port(), {.from = "127.0.0.2"});
  other.send(framed("www.example.com", 4));
  EXPECT_EQ(parsed(other.readFrame()).id, 4);
  TcpClient beyondAll(listener->port(), {.from = "127.0.0.3"});
  EXPECT_TRUE(beyondAll.ends()) << "a fourth connection was taken";
  EXPECT_TRUE(logged("DNS over TCP refuses new clients"));

  // UDP takes no place among the connections, so forwarded and blocked names are both still
  // answered while TCP is full.
  UdpClient udp(listener->port());
  udp.send(makeQuery("www.example.com", 5).encoded());
  EXPECT_EQ(parsed(udp.receive()).id, 5);
  udp.send(makeQuery("adult.example", 6).encoded());
  EXPECT_EQ(parsed(udp.receive()).rcode(), kRcodeNXDomain);

  // A connection that ends gives its place back.
  first.reset();
  std::optional<Bytes> reply;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
  // The listener learns of the closed connection in its own time, so the first tries may still be
  // refused. Each try is a new connection with a short wait, until one gets its answer.
  while (!reply && std::chrono::steady_clock::now() < deadline) {
    TcpClient again(listener->port());
    again.send(framed("www.example.com", 7));
    reply = again.readFrame(500);
  }
  EXPECT_EQ(parsed(reply).id, 7);
  EXPECT_TRUE(logged("DNS over TCP takes new clients again"));
}

TEST_F(DNSTcpClientsTest, AClientThatNeverReadsIsClosedAfterTheWriteTime) {
  DNSConnectionSettings connections;
  connections.tcpWriteTimeoutSeconds = 0.5;
  // Two replies of some 8 KB already reach this bound. The client's small receive buffer keeps the
  // kernel from taking much more off the listener's hands, so the output soon stands still.
  connections.maxPendingOutputBytes = 16 * 1024;
  const auto listener = started(connections);
  TcpClient client(listener->port(), {.receiveBuffer = 4096});
  // Large replies pile up while the client only sends, a few queries at a time, until the
  // listener stops reading it and then, nothing being taken, drops it: the client's queries left
  // unread make that a reset, which the client sees without reading.
  const auto query = *wire::DNSFraming::frame(makeQuery("big.example", 8, 16).encoded());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool reset = false;
  while (!reset && std::chrono::steady_clock::now() < deadline) {
    // Twenty queries a round ask for some 160 KB of replies, far beyond the bound on pending
    // output. The short wait after each round looks for the reset and also paces the sending.
    for (int i = 0; i < 20; ++i) client.sendNow(query);
    reset = client.resetWithin(50);
  }
  EXPECT_TRUE(reset);
}

TEST(DNSListenerSettingsTest, RefusesAddressesThatAreNotAllowed) {
  platform::ManualClock clock;
  auto sink = std::make_shared<platform::MemorySink>();
  platform::Logger logger{sink, "test", "dns"};
  platform::http::FakeHttpClient http;
  platform::net::FakePathMonitor monitor;
  platform::SerialQueue queue{"in.corvella.marvane.safedns"};
  SafeDNSUpstream safeUpstream{http, monitor, queue, clock, logger};
  provider::FakeProviderAuthority authority{testSnapshot()};
  NotingFamily family;
  FixedAskerLookup askers;
  DNSProxyProvider provider{authority, family, safeUpstream, clock, logger};

  using Kind = DNSListener::Failure::Kind;
  struct Case {
    std::string listen;
    std::uint16_t port;
    std::string upstream;
    std::uint16_t upstreamPort;
    Kind expected;
  };
  const std::vector<Case> cases = {
      {"192.0.2.1", 53, "1.1.1.1", 53, Kind::notLoopback},
      {"0.0.0.0", 53, "1.1.1.1", 53, Kind::notLoopback},
      {"localhost", 53, "1.1.1.1", 53, Kind::badAddress},
      {"127.0.0.1", 53, "one.one", 53, Kind::badAddress},
      {"127.0.0.1", 5353, "127.0.0.1", 5353, Kind::pointsAtItself},
      {"127.0.0.1", 5353, "0.0.0.0", 5353, Kind::pointsAtItself},
      {"::1", 5353, "::1", 5353, Kind::pointsAtItself},
  };
  for (const auto& c : cases) {
    platform::settings::DNSProxySettings settings;
    settings.listenAddress = c.listen;
    settings.listenPort = c.port;
    settings.upstreamAddress = c.upstream;
    settings.upstreamPort = c.upstreamPort;
    try {
      // The constructor itself must throw. start() is not called, so no port is opened for these
      // settings and the numbers 53 and 5353 need not be free.
      DNSListener listener(provider, askers, settings);
      ADD_FAILURE() << c.listen << " -> " << c.upstream << " was taken";
    } catch (const DNSListener::Failure& failure) {
      EXPECT_EQ(failure.kind(), c.expected) << c.listen << " -> " << c.upstream;
    }
  }
  // Still unset, neither true nor false: a listener that was refused has told the authority
  // nothing.
  EXPECT_EQ(authority.dnsProxyRunning(), std::nullopt);
}

// The listener's quick way for refused names against the general pipeline, query by query:
// where the quick way answers, its answer and its report are the pipeline's; where it declines,
// the pipeline forwards the query or answers it some other way.
TEST_F(DNSProxyTest, TheQuickWayForRefusedNamesAnswersAndReportsExactlyAsThePipelineDoes) {
  const auto withOPT = [](DNSMessage query) {
    // An OPT record reuses the usual fields: the root name, type 41, and the sender's UDP payload
    // size of 1232 in place of the class. Its data is one option: code 10, length 8 and eight
    // bytes.
    query.additional.push_back({"", 41, 1232, 0, {0, 10, 0, 8, 1, 2, 3, 4, 5, 6, 7, 8}});
    return query;
  };
  const struct {
    const char* label;
    Bytes query;
    bool tellsBlocks;
    bool quick;  // answered by the quick way
  } cases[] = {
      {"blocked, mixed case", makeQuery("WWW.Adult.Example", 1).encoded(), true, true},
      {"blocked AAAA with an OPT", withOPT(makeQuery("adult.example", 2, 28)).encoded(), true,
       true},
      {"blocked, no agent listening", makeQuery("x.adult.example", 3).encoded(), false, true},
      {"blocked TXT (no address question)", makeQuery("adult.example", 4, 16).encoded(), true,
       true},
      {"always refused, no block reason", makeQuery("use-application-dns.net", 5).encoded(), true,
       true},
      {"allowed", makeQuery("fine.example", 6).encoded(), true, false},
      {"safe search", makeQuery("search.example", 7).encoded(), true, false},
      {"not DNS", Bytes{1, 2, 3}, true, false},
  };
  for (const auto& c : cases) {
    auto snapshot = testSnapshot();
    snapshot.tellsBlocks = c.tellsBlocks;
    // Each way reports to an authority of its own, both made from the same snapshot, so the two
    // lists of blocks can be compared whole.
    provider::FakeProviderAuthority quickAuthority{snapshot};
    provider::FakeProviderAuthority pipelineAuthority{snapshot};
    DNSProxyProvider quick(quickAuthority, family_, safeUpstream_, clock_, logger_);
    DNSProxyProvider pipeline(pipelineAuthority, family_, safeUpstream_, clock_, logger_);

    int quickAsks = 0;
    std::array<std::uint8_t, 512> out{};
    provider::SnapshotKeep keep;
    // Writes the reply into `out` and returns its length, or 0 when it declines the query. The
    // last argument stands for the asker lookup and counts its calls.
    const std::size_t length = quick.answerRefused(c.query, out, keep, [&] {
      ++quickAsks;
      return std::optional<std::string>(kSafari);
    });
    EXPECT_EQ(length > 0, c.quick) << c.label;

    // This context is never run, so the pipeline has to give a refused name its reply before
    // runQuery returns. Anything it left for the loop would show up as a missing reply.
    asio::io_context io;
    DNSFlowEnvironment environment{io, {}, {}, 5, QueryLimit::make(10, 10), LoopGate::make(io)};
    std::optional<Bytes> reply;
    bool forwarded = false;
    int pipelineAsks = 0;
    DNSQueryRoute route;
    // Notes that the query would have gone upstream and drops the completion, so a forwarded query
    // gets no reply here.
    route.askResolver = [&](Bytes, ExchangeDone) { forwarded = true; };
    route.reply = [&](Bytes bytes) { reply = std::move(bytes); };
    route.app = [&] {
      ++pipelineAsks;
      return std::optional<std::string>(kSafari);
    };
    route.client = "udp 127.0.0.1 5353";
    pipeline.runQuery(c.query, std::move(route), environment);
    if (!c.quick) {
      EXPECT_TRUE(forwarded || reply) << c.label;
      // Declining must leave no report behind, since the query then goes through the pipeline,
      // which makes its own.
      EXPECT_TRUE(quickAuthority.blocks().empty()) << c.label;
      continue;
    }
    ASSERT_TRUE(reply.has_value()) << c.label;
    // Only the first `length` bytes of the buffer are the reply; the rest is still zero.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(length)), *reply)
        << c.label;
    EXPECT_EQ(quickAuthority.blocks(), pipelineAuthority.blocks()) << c.label;
    // The lookups have to agree in number too. A block that is not told needs none, as an earlier
    // test shows, and the quick way may not make one the pipeline would spare.
    EXPECT_EQ(quickAsks, pipelineAsks) << c.label;
  }
}

}  // namespace
}  // namespace netext::dns
