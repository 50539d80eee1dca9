#include "netext/dns/udp_upstream_pool.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "netext/dns/tests/dns_test_support.hpp"

namespace netext::dns {
namespace {

using namespace dns::testing;

// The id an app gives its queries in the forging test, which a forger would answer under.
constexpr std::uint16_t kAppId = 0x4242;

// The resolver stub's answers: one address made from the name's length and first letter, none
// for "slow.example", for "twice.example" first a wrong id and another question, and for
// "forged.example" first an answer under the app's own id, as a forger knowing it would send.
std::vector<Bytes> answer(const Bytes& raw) {
  const auto query = DNSMessage::parse(raw);
  if (!query) return {Bytes(raw.rbegin(), raw.rend())};  // not DNS: echoed back reversed
  const auto& name = query->questions.front().name;
  if (name == "slow.example") return {};
  const auto right = makeAnswer(*query, {{192, 0, static_cast<std::uint8_t>(name.size()),
                                          static_cast<std::uint8_t>(name[0])}});
  if (name == "twice.example") {
    auto wrongId = right;
    wrongId.id = static_cast<std::uint16_t>(query->id + 1);
    auto otherQuestion = makeAnswer(makeQuery("bank.example", query->id), {{203, 0, 113, 67}});
    return {wrongId.encoded(), otherQuestion.encoded(), right.encoded()};
  }
  if (name == "forged.example") {
    auto forged = makeAnswer(*query, {{203, 0, 113, 66}});
    forged.id = kAppId;
    return {forged.encoded(), right.encoded()};
  }
  return {right.encoded()};
}

// The query as the app gave it, with the id the resolver saw: the rest must be unchanged.
Bytes withId(Bytes message, std::uint16_t id) {
  message[0] = static_cast<std::uint8_t>(id >> 8);
  message[1] = static_cast<std::uint8_t>(id & 0xFF);
  return message;
}

std::uint16_t idOf(const Bytes& message) {
  return static_cast<std::uint16_t>((message[0] << 8) | message[1]);
}

class UDPUpstreamPoolTest : public ::testing::Test {
 protected:
  std::shared_ptr<UDPUpstreamPool> pool(double timeoutSeconds, std::size_t sockets,
                                        std::size_t queriesPerSocket) {
    const asio::ip::udp::endpoint resolver(asio::ip::make_address("127.0.0.1"), stub_.port());
    return UDPUpstreamPool::make(io_, resolver, timeoutSeconds, sockets, queriesPerSocket);
  }

  // Sends the query; its answer lands in answers_[key].
  void send(UDPUpstreamPool& pool, const std::string& key, Bytes query) {
    pool.exchange(std::move(query), [this, key](Bytes answer) {
      EXPECT_FALSE(answers_.contains(key)) << key << " answered twice";
      answers_[key] = std::move(answer);
    });
  }

  // Runs the loop until `count` answers are in (or a generous bound passes, failing the test
  // rather than hanging it).
  void runUntilAnswered(std::size_t count) {
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answers_.size() < count && std::chrono::steady_clock::now() < bound) {
      io_.run_one_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(answers_.size(), count);
  }

  UpstreamStub stub_{answer};
  asio::io_context io_;
  std::map<std::string, Bytes> answers_;
};

TEST_F(UDPUpstreamPoolTest, ManyQueriesAtOnceEachGetTheirOwnAnswerOverAFewSockets) {
  const auto upstream = pool(30, 3, 1000);
  std::map<std::string, Bytes> sent;
  // Apps choose their ids themselves: here every id is taken by several queries at once, some
  // even with the same question, so an answer must go by id and question, and a query whose id
  // is waiting on every socket must still be answered.
  for (int i = 0; i < 200; ++i) {
    const auto id = static_cast<std::uint16_t>(i % 5);
    const std::string name = "host" + std::to_string(i % 40) + ".example";
    const std::string key = std::to_string(i);
    sent[key] = makeQuery(name, id).encoded();
    send(*upstream, key, sent[key]);
  }
  runUntilAnswered(sent.size());
  for (const auto& [key, query] : sent) {
    EXPECT_EQ(answers_[key], answer(query).front()) << key;  // byte for byte, its own id
  }
  EXPECT_EQ(upstream->socketsOpened(), 3u);
  EXPECT_EQ(upstream->waiting(), 0u);
  // Each query reached the resolver as it was given but for its id: one of the pool's own, never
  // the app's, and spread over the id space rather than counted up.
  auto received = stub_.received();
  std::vector<Bytes> expected;
  std::set<std::uint16_t> ids;
  for (auto& query : received) {
    // "hostK.example" was asked under the id K % 5.
    const auto name = DNSMessage::parse(query)->questions.front().name;
    const int host = std::stoi(name.substr(4));
    EXPECT_NE(idOf(query), host % 5) << "the app's id went upstream for " << name;
    ids.insert(idOf(query));
    query = withId(query, 0);
  }
  for (const auto& [key, query] : sent) expected.push_back(withId(query, 0));
  std::sort(received.begin(), received.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(received, expected);
  EXPECT_GT(ids.size(), 190u);
  EXPECT_GT(*ids.rbegin() - *ids.begin(), 30000);
}

TEST_F(UDPUpstreamPoolTest, AnAnswerForgedUnderTheAppsIdIsDroppedAndTheAppGetsItsIdBack) {
  const auto upstream = pool(30, 1, 1000);
  const auto query = makeQuery("forged.example", kAppId);
  send(*upstream, "forged", query.encoded());
  runUntilAnswered(1);
  ASSERT_EQ(stub_.received().size(), 1u);
  EXPECT_NE(idOf(stub_.received()[0]), kAppId);
  // The stub's right answer was made under the id it saw; the app gets it under its own.
  EXPECT_EQ(answers_["forged"], answer(query.encoded()).back());
  EXPECT_EQ(DNSMessage::parse(answers_["forged"])->answers.at(0).data, (Bytes{192, 0, 14, 'f'}));
}

TEST_F(UDPUpstreamPoolTest, AnswersWithAnotherIdOrQuestionAreDropped) {
  const auto upstream = pool(30, 1, 1000);
  const auto query = makeQuery("twice.example", 0x4444);
  send(*upstream, "twice", query.encoded());
  runUntilAnswered(1);
  EXPECT_EQ(answers_["twice"], answer(query.encoded()).back());
}

TEST_F(UDPUpstreamPoolTest, AnUnansweredQueryIsGivenUpAndItsIdFreed) {
  const auto upstream = pool(0.05, 1, 1000);
  send(*upstream, "slow", makeQuery("slow.example", 9).encoded());
  runUntilAnswered(1);
  EXPECT_TRUE(answers_["slow"].empty());
  EXPECT_EQ(upstream->waiting(), 0u);

  const auto next = makeQuery("www.example.com", 9);
  send(*upstream, "next", next.encoded());
  runUntilAnswered(2);
  EXPECT_EQ(answers_["next"], answer(next.encoded()).front());
  EXPECT_EQ(upstream->socketsOpened(), 1u);
}

TEST_F(UDPUpstreamPoolTest, ASocketIsReplacedAfterItsShareOfQueriesAndClosedWhenDone) {
  const auto upstream = pool(30, 1, 3);
  for (int i = 0; i < 7; ++i) {
    send(*upstream, std::to_string(i),
         makeQuery("n" + std::to_string(i) + ".example", static_cast<std::uint16_t>(i)).encoded());
  }
  runUntilAnswered(7);
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(answers_[std::to_string(i)].empty()) << i;
  EXPECT_EQ(upstream->socketsOpened(), 3u);
  EXPECT_EQ(upstream->socketsOpen(), 1u);  // the two retired ones closed with their last answer
}

TEST_F(UDPUpstreamPoolTest, BytesThatAreNotDNSGoOverASocketOfTheirOwn) {
  const auto upstream = pool(30, 2, 1000);
  const Bytes junk{'n', 'o', 't', ' ', 'd', 'n', 's'};
  send(*upstream, "junk", junk);
  runUntilAnswered(1);
  EXPECT_EQ(answers_["junk"], Bytes(junk.rbegin(), junk.rend()));
  EXPECT_EQ(upstream->socketsOpened(), 0u);
}

}  // namespace
}  // namespace netext::dns
