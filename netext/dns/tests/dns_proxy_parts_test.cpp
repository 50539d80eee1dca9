#include <gtest/gtest.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "netext/dns/listener_spread.hpp"
#include "netext/dns/query_limit.hpp"
#include "netext/dns/tests/dns_test_support.hpp"
#include "netext/dns/upstream_exchange.hpp"

namespace netext::dns {
namespace {

using namespace dns::testing;

TEST(AnswerMatchTest, TakesOnlyTheAnswerWithTheQuerysIdAndQuestion) {
  const auto query = makeQuery("www.Example.com", 0x1234);
  const auto answerTo = [](DNSMessage message) { return makeAnswer(message, {}).encoded(); };
  DNSMessage otherType = makeQuery("www.example.com", 0x1234, 28);
  DNSMessage otherClass = query;
  otherClass.questions[0].qclass = 3;
  DNSMessage noQuestion = query;
  noQuestion.questions.clear();
  // Only the header and the first question are read: a broken record after them is the taker's
  // to judge, while a question name that points into itself cannot be read at all.
  Bytes brokenTail = answerTo(query);
  brokenTail[7] = 1;  // one answer record, of which only two bytes follow
  brokenTail.insert(brokenTail.end(), {0xC0, 0x0C});
  Bytes loopingName = answerTo(query);
  loopingName.resize(12);
  loopingName.insert(loopingName.end(), {0xC0, 0x0C, 0, 1, 0, 1});
  struct Case {
    std::string label;
    Bytes answer;
    bool taken;
  };
  const std::vector<Case> cases = {
      {"same", answerTo(query), true},
      {"name in another case, rooted", answerTo(makeQuery("WWW.EXAMPLE.COM.", 0x1234)), true},
      {"another id", answerTo(makeQuery("www.example.com", 0x1235)), false},
      {"another name", answerTo(makeQuery("www.example.org", 0x1234)), false},
      {"another type", answerTo(otherType), false},
      {"another class", answerTo(otherClass), false},
      {"no question", noQuestion.encoded(), false},
      {"not DNS", Bytes{0x12, 0x34, 0x81}, false},
      {"broken after the question", brokenTail, true},
      {"question name pointing into itself", loopingName, false},
  };
  const AnswerMatch match(query.encoded());
  for (const auto& c : cases) EXPECT_EQ(match(c.answer), c.taken) << c.label;

  // A query that cannot be read has nothing to match: the first answer is taken.
  EXPECT_TRUE(AnswerMatch(Bytes{1, 2, 3})(Bytes{9}));
  // One whose header and question read is matched by them, whatever follows.
  Bytes brokenQuery = query.encoded();
  brokenQuery[11] = 1;  // one additional record, of which nothing follows
  const AnswerMatch byQuestion(brokenQuery);
  EXPECT_TRUE(byQuestion.readable());
  EXPECT_TRUE(byQuestion(answerTo(query)));
  EXPECT_FALSE(byQuestion(answerTo(makeQuery("www.example.org", 0x1234))));
}

// Reads one whole frame from the resolver's side of a connection and answers `query` on it.
void answerOneFrame(asio::ip::tcp::socket& peer, const DNSMessage& query) {
  std::array<std::uint8_t, 512> buffer{};
  Bytes received;
  while (!wire::DNSFraming::take(received)) {
    const auto length = peer.read_some(asio::buffer(buffer));
    received.insert(received.end(), buffer.begin(), buffer.begin() + length);
  }
  asio::write(peer, asio::buffer(*wire::DNSFraming::frame(makeAnswer(query, {}).encoded())));
}

// A connection carries one query, so once its answer is in it is reset, not shut down: the
// resolver sees the reset, and no local port is left waiting out TIME_WAIT.
TEST(ExchangeOverTCPTest, TheConnectionIsResetOnceTheAnswerIsIn) {
  asio::io_context io;
  asio::ip::tcp::acceptor resolver(io, {asio::ip::make_address("127.0.0.1"), 0});
  const auto query = makeQuery("www.example.com", 0x4242);
  std::optional<Bytes> answer;
  exchangeOverTCP(io, resolver.local_endpoint(), query.encoded(), 5,
                  [&](Bytes got) { answer = std::move(got); });
  std::thread loop([&io] { io.run(); });

  asio::ip::tcp::socket peer(io);
  resolver.accept(peer);
  answerOneFrame(peer, query);
  std::array<std::uint8_t, 512> buffer{};
  std::error_code error;
  while (!error) peer.read_some(asio::buffer(buffer), error);
  EXPECT_EQ(error, asio::error::connection_reset);
  loop.join();
  ASSERT_TRUE(answer && DNSMessage::parse(*answer));
  EXPECT_EQ(DNSMessage::parse(*answer)->id, 0x4242);
}

// The frame goes at once when the connection is made by the time connect returns; otherwise
// once it is made. A resolver that refuses the connection gives no answer.
TEST(ExchangeOverTCPTest, TheQueryWaitsForAConnectionStillBeingMade) {
  asio::io_context io;
  const auto loopback = asio::ip::make_address("127.0.0.1");
  asio::ip::tcp::acceptor resolver(io);
  resolver.open(asio::ip::tcp::v4());
  resolver.bind({loopback, 0});
  // With a backlog of none, one connection waiting to be accepted fills it: the exchange's
  // first handshake is dropped and made again a second later, after the test has taken the one
  // waiting.
  resolver.listen(0);
  asio::ip::tcp::socket filler(io);
  filler.connect(resolver.local_endpoint());

  const auto query = makeQuery("www.example.com", 0x5151);
  std::optional<Bytes> answer;
  exchangeOverTCP(io, resolver.local_endpoint(), query.encoded(), 5,
                  [&](Bytes got) { answer = std::move(got); });
  std::thread loop([&io] { io.run(); });
  asio::ip::tcp::socket waiting(io);
  resolver.accept(waiting);
  asio::ip::tcp::socket peer(io);
  resolver.accept(peer);
  answerOneFrame(peer, query);
  loop.join();
  ASSERT_TRUE(answer && DNSMessage::parse(*answer));
  EXPECT_EQ(DNSMessage::parse(*answer)->id, 0x5151);

  // A port nobody listens on: the exchange ends at once without an answer.
  const auto closed = resolver.local_endpoint();
  resolver.close();
  std::optional<Bytes> refused;
  io.restart();
  exchangeOverTCP(io, closed, query.encoded(), 5, [&](Bytes got) { refused = std::move(got); });
  io.run();
  ASSERT_TRUE(refused);
  EXPECT_TRUE(refused->empty());
}

TEST(ListenerSpreadTest, ThreadsFollowTheRateGrowingAtOnceAndShrinkingSlowly) {
  constexpr double kPerThread = 20000;
  const struct {
    const char* label;
    ListenerSpread from;
    SpreadSample sample;
    double perThread;
    ListenerSpread to;
  } cases[] = {
      {"quiet", {1, 0}, {0}, kPerThread, {1, 0}},
      {"below one thread's share", {1, 0}, {19999}, kPerThread, {1, 0}},
      {"just above it", {1, 0}, {20001}, kPerThread, {2, 0}},
      {"at once to all", {1, 0}, {250000}, kPerThread, {4, 0}},
      {"never beyond all", {4, 0}, {1e12}, kPerThread, {4, 0}},
      {"not a number asks for all", {1, 0}, {std::nan("")}, kPerThread, {4, 0}},
      {"a low sample is counted", {4, 0}, {100}, kPerThread, {4, 1}},
      {"the tenth low sample shrinks",
       {4, ListenerSpread::shrinkAfter - 1},
       {100},
       kPerThread,
       {1, 0}},
      {"to what the rate needs", {4, ListenerSpread::shrinkAfter - 1}, {30000}, kPerThread, {2, 0}},
      {"a high sample forgets the low ones", {4, 5}, {90000}, kPerThread, {4, 0}},
      {"spreading turned off", {1, 0}, {0}, 0, {4, 0}},
      // A thread behind at 15,000 a second, below the share: twice the threads, and 15,000 is the
      // share from now on.
      {"behind below the share doubles", {1, 0}, {15000, true}, kPerThread, {2, 0, 15000}},
      {"behind on two", {2, 0, 15000}, {30000, true}, kPerThread, {4, 0, 15000}},
      {"behind on all stays at all", {4, 0, 9000}, {36000, true}, kPerThread, {4, 0, 9000}},
      {"behind forgets the low samples", {2, 7, 15000}, {30000, true}, kPerThread, {4, 0, 15000}},
      {"behind with nothing read keeps the share",
       {2, 0, 15000},
       {0, true},
       kPerThread,
       {4, 0, 15000}},
      {"behind above the share keeps the share", {1, 0}, {50000, true}, kPerThread, {3, 0, 20000}},
      // The learnt share keeps the threads once they have caught up, where the shipped share
      // would shrink them.
      {"the learnt share keeps them",
       {4, ListenerSpread::shrinkAfter - 1, 9000},
       {30000},
       kPerThread,
       {4, 0, 9000}},
      {"and shrinks by it",
       {4, ListenerSpread::shrinkAfter - 1, 15000},
       {16000},
       kPerThread,
       {2, 0, 15000}},
      {"a quiet sample forgets it", {1, 0, 9000}, {0}, kPerThread, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.from.next(c.sample, c.perThread, 4), c.to) << c.label;
  }
  EXPECT_EQ(ListenerSpread{}.next({1e9}, kPerThread, 1), (ListenerSpread{1, 0})) << "one thread";
  EXPECT_EQ(ListenerSpread{}.next({1e9, true}, kPerThread, 1), (ListenerSpread{1, 0, 20000}))
      << "one thread, behind";
}

TEST(QueryLimitTest, BoundsQueriesPerClientAndOverAllAndGivesPlacesBack) {
  const auto limit = QueryLimit::make(3, 2);
  auto a1 = limit->admit("a");
  auto a2 = limit->admit("a");
  EXPECT_TRUE(a1 && a2);
  EXPECT_FALSE(limit->admit("a"));  // the client's bound
  auto b1 = limit->admit("b");
  EXPECT_TRUE(b1);
  EXPECT_FALSE(limit->admit("c"));  // the bound over all
  EXPECT_EQ(limit->inFlight(), 3u);

  auto copy = a1;
  a1.reset();
  EXPECT_EQ(limit->inFlight("a"), 2u);  // a copy still holds the place
  copy.reset();
  EXPECT_EQ(limit->inFlight("a"), 1u);
  EXPECT_TRUE(limit->admit("c"));
  EXPECT_EQ(limit->inFlight("c"), 0u);  // that ticket went at once
}

TEST(QueryLimitTest, ATicketMayOutliveItsOwnersReference) {
  auto limit = QueryLimit::make(1, 1);
  auto ticket = limit->admit("a");
  limit.reset();
  ticket.reset();  // gives its place back to a limit only the ticket kept
}

}  // namespace
}  // namespace netext::dns
