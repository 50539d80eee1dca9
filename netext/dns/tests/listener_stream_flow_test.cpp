#include "netext/dns/listener_stream_flow.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "netext/dns/tcp_client_rules.hpp"
#include "netext/dns/tests/dns_test_support.hpp"

namespace netext::dns {
namespace {

using namespace dns::testing;
using asio::ip::tcp;

// One accepted loopback connection as a stream flow, with a peer socket the test drives: it
// reads only when told to, through a small receive buffer, so replies back up quickly.
class ListenerStreamFlowTest : public ::testing::Test {
 protected:
  static constexpr std::size_t kBound = 64 * 1024;

  void SetUp() override {
    tcp::acceptor acceptor(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    peer_.emplace(acceptor.local_endpoint().port(), TcpClientOptions{.receiveBuffer = 4096});
    tcp::socket accepted(io_);
    acceptor.accept(accepted);
    DNSConnectionSettings settings;
    settings.maxPendingOutputBytes = kBound;
    settings.tcpWriteTimeoutSeconds = 1;
    settings.tcpIdleTimeoutSeconds = 1;
    flow_ = ListenerStreamFlow::make(std::move(accepted), environment_,
                                     {.client = "tcp test",
                                      .lookUpApp = {},
                                      .place = cap_->admit("test"),
                                      .settings = settings});
    ASSERT_EQ(cap_->inFlight(), 1u);
  }

  // Runs the loop until `done` holds, for at most a few seconds.
  bool runUntil(const std::function<bool()>& done) {
    io_.restart();  // a run before may have ended for want of work
    const auto bound = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (!done() && std::chrono::steady_clock::now() < bound) {
      io_.run_one_for(std::chrono::milliseconds(20));
    }
    return done();
  }

  // Writes 16 KiB replies the peer does not read until the flow holds some back, checking the
  // bound after each; how many were written.
  int backUp() {
    const Bytes reply(16 * 1024, 0x5A);
    int written = 0;
    while (flow_->pendingOutput() == 0 && !flow_->closed() && written < 4096) {
      flow_->write(reply);
      ++written;
    }
    return written;
  }

  asio::io_context io_;
  DNSFlowEnvironment environment_{io_, {}, {}, 5, QueryLimit::make(8, 8), LoopGate::make(io_)};
  std::shared_ptr<QueryLimit> cap_ = QueryLimit::make(1, 1);
  std::optional<TcpClient> peer_;
  std::shared_ptr<ListenerStreamFlow> flow_;
};

TEST_F(ListenerStreamFlowTest, RepliesNotTakenStayWithinTheBoundAndOverflowingClosesTheClient) {
  backUp();
  ASSERT_FALSE(flow_->closed());
  const Bytes reply(16 * 1024, 0x5A);
  for (int i = 0; i < 64 && !flow_->closed(); ++i) {
    flow_->write(reply);
    EXPECT_LE(flow_->pendingOutput(), kBound);
  }
  EXPECT_TRUE(flow_->closed());
  EXPECT_EQ(flow_->pendingOutput(), 0u);
  EXPECT_EQ(cap_->inFlight(), 0u);  // its place under the cap is free again
}

TEST_F(ListenerStreamFlowTest, NothingIsReadWhileRepliesWaitAndReadingGoesOnOnceTheyAreTaken) {
  std::optional<Bytes> got;
  backUp();
  ASSERT_GT(flow_->pendingOutput(), 0u);
  peer_->send({1, 2, 3});
  flow_->read([&got](Bytes bytes) { got = std::move(bytes); });
  io_.run_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(got) << "read while replies were waiting";

  // The peer takes everything: the waiting replies go, and the query bytes are read.
  std::thread reader([this] { peer_->ends(500); });
  EXPECT_TRUE(runUntil([&got] { return got.has_value(); }));
  reader.join();
  EXPECT_EQ(got, (Bytes{1, 2, 3}));
  EXPECT_FALSE(flow_->closed());
}

TEST_F(ListenerStreamFlowTest, AClientThatTakesNoRepliesIsClosedAfterTheWriteTimeOut) {
  std::optional<Bytes> got;
  backUp();
  flow_->awaiting(3);  // replies still outstanding do not keep it open
  flow_->read([&got](Bytes bytes) { got = std::move(bytes); });
  EXPECT_TRUE(runUntil([this] { return flow_->closed(); }));
  EXPECT_TRUE(runUntil([&got] { return got.has_value(); }));
  EXPECT_TRUE(got->empty());  // the held-back read ends
  EXPECT_EQ(cap_->inFlight(), 0u);
}

TEST_F(ListenerStreamFlowTest, OnlyAClientAwaitingNoReplyIsClosedWhenIdle) {
  flow_->awaiting(1);
  io_.run_for(std::chrono::milliseconds(1500));
  EXPECT_FALSE(flow_->closed());
  flow_->awaiting(0);
  EXPECT_TRUE(runUntil([this] { return flow_->closed(); }));
  EXPECT_TRUE(peer_->ends());
}

TEST(TcpClientRulesTest, ClosingTime) {
  using namespace std::chrono_literals;
  DNSConnectionSettings settings;
  settings.tcpIdleTimeoutSeconds = 10;
  settings.tcpWriteTimeoutSeconds = 4;
  const StreamActivity::TimePoint t0{};
  struct Case {
    const char* label;
    StreamActivity activity;
    std::optional<StreamActivity::TimePoint> expected;
  };
  const Case cases[] = {
      {"idle: from its last activity", {0, 0, t0 + 5s, t0 + 1s}, t0 + 15s},
      {"awaiting the upstream: none", {2, 0, t0 + 5s, t0 + 1s}, std::nullopt},
      {"replies waiting: from the last progress", {0, 100, t0 + 5s, t0 + 1s}, t0 + 5s},
      {"replies waiting while awaiting more", {2, 100, t0 + 5s, t0 + 3s}, t0 + 7s},
  };
  for (const auto& c : cases) EXPECT_EQ(closingTime(c.activity, settings), c.expected) << c.label;
}

TEST(TcpClientRulesTest, TheCapKeepsTheReserveFreeUnderTheDescriptorLimit) {
  DNSConnectionSettings settings;
  settings.maxTCPConnections = 256;
  settings.descriptorReserve = 256;
  struct Case {
    std::optional<std::size_t> limit;
    std::size_t expected;
  };
  const Case cases[] = {{std::nullopt, 256}, {4096, 256}, {512, 256},
                        {400, 144},          {256, 0},    {10, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(tcpConnectionCap(settings, c.limit), c.expected) << c.limit.value_or(0);
  }
}

}  // namespace
}  // namespace netext::dns
