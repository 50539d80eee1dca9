// The kernel source on a hand-fed queue: what reaches the filter, and the verdicts its answers
// become. Needs no root and no network namespace.

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "netext/filter/nfqueue_flow_source.hpp"
#include "netext/filter/testing/fake_packet_queue.hpp"
#include "netext/filter/tests/raw_packets.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/tools/tool_runner.hpp"

namespace netext::filter {
namespace {

using QueueVerdict = PacketQueue::Verdict;
using testing::FakePacketQueue;
using testing::ipv4;
using testing::tcp;
using testing::udp;

// A mark bit that belongs to someone else. Every packet pushed here carries it, and the expected
// marks keep it, so a source that overwrote the whole mark instead of setting its own bits would
// fail.
constexpr std::uint32_t kForeignBit = 0x1;
constexpr std::uint8_t kSyn = 0x02;
// PSH (0x08) and ACK (0x10) together, as on an ordinary data segment.
constexpr std::uint8_t kPushAck = 0x18;
// A SYN uses up one sequence number, so the first byte of the stream is numbered 5001, not 5000.
constexpr std::uint32_t kSynSequence = 5000;

// Every rule the source installs is taken; there is never a rule left to delete.
class AcceptingRules final : public platform::tools::ToolRunner {
 public:
  platform::tools::ToolResult run(const platform::tools::ToolCall& call,
                                  const platform::tools::RunOptions&) override {
    // A delete reports status 1, as iptables does when no rule matches; a caller that repeats its
    // delete until it fails therefore stops at the first try.
    const bool deletes =
        std::find(call.arguments.begin(), call.arguments.end(), "-D") != call.arguments.end();
    return {.status = deletes ? 1 : 0, .output = "", .timedOut = false};
  }
};

// A filter that answers new flows and bytes as told, and keeps what it was handed.
class ScriptedFilter final : public FlowHandler {
 public:
  explicit ScriptedFilter(FlowSource& source) : source_(source) {}

  // Hands the source default settings and passes its error, or none, on to the caller, so a
  // failure to apply them shows up as a failed start.
  void startFilter(Started done) override {
    source_.applySettings({}, [done](std::optional<std::string> error) { done(error); });
  }
  void stopFilter(long, std::function<void()> done) override { done(); }
  // Replaces both answers under one lock. Leaving out the data verdict sets it back to allow; it
  // does not keep the one given before.
  void answer(NewFlowVerdict newFlow, DataVerdict data = DataVerdict::allow()) {
    const std::lock_guard guard(mutex);
    onNewFlow = newFlow;
    onData = data;
  }

  NewFlowVerdict handleNewFlow(const FilterFlow& flow) override {
    const std::lock_guard guard(mutex);
    flows.push_back(flow);
    return onNewFlow;
  }
  DataVerdict handleOutboundData(const FilterFlow&, std::size_t offset,
                                 platform::ByteView bytes) override {
    const std::lock_guard guard(mutex);
    // Offset and bytes share one string, so a single comparison checks the position, the content
    // and how the stream was divided into pieces.
    handed.push_back(std::to_string(offset) + ":" + platform::toString(bytes));
    return onData;
  }
  DataVerdict handleOutboundDataComplete(const FilterFlow&) override {
    const std::lock_guard guard(mutex);
    return onData;
  }
  DataVerdict handleInboundData(const FilterFlow&, std::size_t, platform::ByteView) override {
    return DataVerdict::allow();
  }
  DataVerdict handleInboundDataComplete(const FilterFlow&) override { return DataVerdict::allow(); }
  void handleReport(const FlowReport&) override {}

  // Public because the tests read flows and handed directly, and must hold it while they do.
  std::mutex mutex;
  std::vector<FilterFlow> flows;
  std::vector<std::string> handed;

 private:
  FlowSource& source_;
  NewFlowVerdict onNewFlow = NewFlowVerdict::allow();
  DataVerdict onData = DataVerdict::allow();
};

class NfqueueFlowSourceFakeQueueTest : public ::testing::Test {
 protected:
  // The answers are set before the source starts, so no packet can meet the defaults. A failed
  // assertion leaves only this helper; the test body still goes on.
  void start(NewFlowVerdict onNewFlow, DataVerdict onData = DataVerdict::allow()) {
    filter->answer(onNewFlow, onData);
    source.attach(filter);
    const auto error = source.start();
    ASSERT_FALSE(error) << *error;
  }

  // Stops the source while the filter, queue and runner still exist; the filter is declared last
  // and so would be destroyed first.
  void TearDown() override { source.stop(0); }

  static NfqueueFlowSource::Options options() {
    NfqueueFlowSource::Options out;
    // The paths only fill the options: AcceptingRules answers each call without starting a
    // program.
    out.tools = {{.v4 = {.path = "/", .v6 = false}, .v6 = {.path = "/", .v6 = true}}};
    return out;
  }

  std::uint32_t mark(std::uint32_t value) const { return kForeignBit | value; }

  FakePacketQueue queue;
  AcceptingRules runner;
  platform::SystemClock clock;
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  platform::Logger logger{sink, "in.corvella.marvane.mac.net", "other"};
  // Comes from the same function as the source's own options, so the marks the tests expect are
  // the marks the source uses.
  const KernelQueueSettings settings = options().queue;
  NfqueueFlowSource source{runner, clock, logger, options(), queue.opener()};
  std::shared_ptr<ScriptedFilter> filter = std::make_shared<ScriptedFilter>(source);
};

TEST_F(NfqueueFlowSourceFakeQueueTest, ANewFlowReachesTheFilterAndItsVerdictMarksIt) {
  struct Case {
    const char* name;
    NewFlowVerdict verdict;
    std::uint32_t mark;
  };
  const Case cases[] = {
      {"allowed", NewFlowVerdict::allow(), settings.passMark},
      {"dropped", NewFlowVerdict::drop(), settings.refuseMark},
  };
  start(NewFlowVerdict::allow());
  std::uint32_t id = 1;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    filter->answer(test.verdict);
    // The same connection opens again once the last one was decided: a flow of its own.
    queue.push({.id = id, .mark = kForeignBit, .bytes = ipv4(6, tcp(kSyn, kSynSequence, ""))});
    // The mark holds the foreign bit and the decision together: kForeignBit | passMark for the
    // first case, kForeignBit | refuseMark for the second.
    EXPECT_EQ(queue.verdictFor(id),
              (FakePacketQueue::Sent{.verdict = QueueVerdict::repeat, .mark = mark(test.mark)}));
    ++id;
  }
  const std::lock_guard guard(filter->mutex);
  ASSERT_EQ(filter->flows.size(), 2u);
  const auto& flow = filter->flows.front();
  EXPECT_EQ(flow.socketProtocol, FilterFlow::tcpProtocol);
  ASSERT_TRUE(flow.remote);
  EXPECT_EQ(flow.remote->port, 443);
  // Both SYNs have the same flags and sequence number, so differing ids show that the second was
  // not taken for a retransmission of the first.
  EXPECT_NE(filter->flows[0].id, filter->flows[1].id);
}

TEST_F(NfqueueFlowSourceFakeQueueTest, AReadVerdictHandsTheBytesInStreamOrder) {
  start(NewFlowVerdict::peek(1024), DataVerdict::drop());
  queue.push({.id = 1, .mark = kForeignBit, .bytes = ipv4(6, tcp(kSyn, kSynSequence, ""))});
  // The handshake passes unmarked, so the first bytes come to the queue too.
  EXPECT_EQ(queue.verdictFor(1),
            (FakePacketQueue::Sent{.verdict = QueueVerdict::accept, .mark = std::nullopt}));
  // The second segment comes first: it is held until the gap before it fills.
  queue.push(
      {.id = 3, .mark = kForeignBit, .bytes = ipv4(6, tcp(kPushAck, kSynSequence + 7, "world"))});
  // "hello " fills sequence numbers 5001 to 5006, and the held "world" starts at 5007, so this
  // packet closes the gap and both can be judged.
  queue.push(
      {.id = 2, .mark = kForeignBit, .bytes = ipv4(6, tcp(kPushAck, kSynSequence + 1, "hello "))});
  const FakePacketQueue::Sent refused{.verdict = QueueVerdict::repeat,
                                      .mark = mark(settings.refuseMark)};
  EXPECT_EQ(queue.verdictFor(2), refused);
  EXPECT_EQ(queue.verdictFor(3), refused);
  const std::lock_guard guard(filter->mutex);
  // The filter is asked once, with both segments joined from offset 0, and its one drop settles
  // both packets.
  EXPECT_EQ(filter->handed, (std::vector<std::string>{"0:hello world"}));
}

TEST_F(NfqueueFlowSourceFakeQueueTest, AnUnreadablePacketGoesOnUntouched) {
  start(NewFlowVerdict::drop());
  // The first half-byte says IPv6, whose header takes 40 bytes, but only three are there.
  queue.push({.id = 1, .mark = kForeignBit, .bytes = {0x60, 0, 0}});
  // The filter drops whatever it is asked about, so the refusal of this UDP packet shows that the
  // source still works after the bad one, and that the bad one was let through without asking.
  queue.push({.id = 2, .mark = kForeignBit, .bytes = ipv4(17, udp("ping"))});
  EXPECT_EQ(queue.verdictFor(1),
            (FakePacketQueue::Sent{.verdict = QueueVerdict::accept, .mark = std::nullopt}));
  EXPECT_EQ(queue.verdictFor(2), (FakePacketQueue::Sent{.verdict = QueueVerdict::repeat,
                                                        .mark = mark(settings.refuseMark)}));
  // Compares the whole struct, so the other counters must still be at their defaults.
  EXPECT_EQ(source.counts(), (NfqueueFlowSource::Counts{.unreadable = 1}));
}

}  // namespace
}  // namespace netext::filter
