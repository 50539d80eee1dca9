// The kernel source's flows: what becomes of their held packets as verdicts, resumes, bounds
// and time come.

#include "netext/filter/flow_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace netext::filter {
namespace {

using TableVerdict = PacketQueue::Verdict;
using EarlyResume = std::variant<NewFlowVerdict, DataVerdict>;

// The opening mark has the same value as the mask, so it covers the pass bit and the refuse bit
// together. A mark therefore has to be compared as a whole under the mask: testing the pass bit
// alone would also match an opening packet.
constexpr FlowTable::Marks kMarks{
    .mask = 0x00300000, .pass = 0x00100000, .refuse = 0x00200000, .opening = 0x00300000};
// A mark bit of someone else's, which every verdict keeps.
constexpr std::uint32_t kTableOtherBit = 0x1;
// The verdict's bits replace whatever lay under the mask and leave the bit outside it alone. A
// packet that came with 0x00300001 is expected back with 0x00100001, which a plain OR of the pass
// bit could not give.
constexpr std::uint32_t kPass = kMarks.pass | kTableOtherBit;
constexpr std::uint32_t kRefuse = kMarks.refuse | kTableOtherBit;
// A packet of a connection whose SYN went on unqueued.
constexpr std::uint32_t kOpening = kMarks.opening | kTableOtherBit;
// A SYN takes up one sequence number, so with the SYN at 1000 the first byte of the stream is
// number 1001, where `nextSequence` starts.
constexpr std::uint32_t kFirstSequence = 1000;

// One connection of the table: its packets are numbered from `firstPacket` on.
struct TableFlow {
  FlowKey key;
  FilterFlow flow;
  std::uint32_t nextPacket;
  std::uint32_t nextSequence = kFirstSequence + 1;
};

// Packet ids and flow ids both derive from the port, so expected values can be written out: port
// 40000 gives packets 4000000, 4000001 and so on, and port 40001 starts at 4000100. Flows on
// neighbouring ports keep distinct ids for up to 100 packets.
TableFlow tableFlow(std::uint8_t protocol, std::uint16_t sourcePort) {
  TableFlow out{.key = {.protocol = protocol, .sourcePort = sourcePort, .destinationPort = 443},
                .flow = {},
                .nextPacket = sourcePort * 100u};
  // The id holds the port's low byte first: 40000 is 0x9C40, so the bytes are 0x40 and 0x9C. The
  // protocol is not part of it, so two flows on the same port would share an id.
  out.flow.id.bytes[0] = static_cast<std::uint8_t>(sourcePort);
  out.flow.id.bytes[1] = static_cast<std::uint8_t>(sourcePort >> 8);
  return out;
}

// Builds what the queue would parse from a packet, without changing the flow: the caller moves
// `nextPacket` and `nextSequence` on. The payload is passed as a view, so callers keep the bytes
// in a named variable while the view is in use.
PacketView viewOf(const TableFlow& flow, platform::ByteView payload, bool syn = false) {
  PacketView view;
  view.key = flow.key;
  view.syn = syn;
  // Anything but a SYN counts as an ACK here, so a SYN-ACK has to be made by setting `ack`
  // afterwards.
  view.ack = !syn;
  view.sequence = syn ? kFirstSequence : flow.nextSequence;
  view.payload = payload;
  return view;
}

// A repeated packet carries a whole new mark, the foreign bit included, while an accepted one
// carries no mark. The two forms are compared exactly, so mixing them up fails the test.
FlowTable::PacketVerdict repeated(std::uint32_t id, std::uint32_t mark) {
  return {.id = id, .verdict = TableVerdict::repeat, .mark = mark};
}

FlowTable::PacketVerdict accepted(std::uint32_t id) {
  return {.id = id, .verdict = TableVerdict::accept, .mark = std::nullopt};
}

class FlowTableTest : public ::testing::Test {
 protected:
  // Enters the flow with its opening packet and gives the filter's verdict on it.
  FlowTable::Actions open(TableFlow& flow, NewFlowVerdict verdict, double now = 0) {
    // The steps follow the order the table needs: ask whether the packet is turned away, enter the
    // flow, then give the verdict. The id moves on only in the second step, so both calls see the
    // same packet. The opening is empty, so `nextSequence` stays as it is.
    const auto view = viewOf(flow, {}, true);
    EXPECT_FALSE(table.turnAway(view, flow.nextPacket, kTableOtherBit, now));
    table.open(flow.flow, view, flow.nextPacket++, kTableOtherBit, now);
    return table.newFlowDecided(flow.key, flow.flow.id, verdict, {}, now);
  }

  // Sends the next segment (or datagram) of the flow.
  FlowTable::Actions send(TableFlow& flow, const std::string& bytes, double now = 0) {
    // The bytes stay in this local until `packet` has returned. The call skips `turnAway`, so the
    // flow must already have been entered with `open`.
    const auto payload = platform::toBytes(bytes);
    auto actions = table.packet(viewOf(flow, payload), flow.nextPacket++, kTableOtherBit, now);
    // Moved on only after the packet is handed in, since the view reads the number of its first
    // byte from here: after "abcd" at 1001 the next segment starts at 1005.
    flow.nextSequence += static_cast<std::uint32_t>(payload.size());
    return actions;
  }

  // Must stay declared before `table`, whose initializer reads it; members are initialized in
  // order of declaration.
  FlowTable::Limits limits{};
  FlowTable table{limits, kMarks};
};

// The bounds are inclusive, and the opening packet counts toward the packet bound. Two segments of
// 4 bytes fit 8 bytes but exceed 7; the opening with "a" and "b" makes 3 packets, which fits a
// bound of 3 but exceeds 2.
TEST_F(FlowTableTest, AFlowOverABoundIsLetThroughAndCounted) {
  struct Case {
    const char* name;
    FlowTable::Limits limits;
    std::vector<std::string> sent;
    bool letThrough;
  };
  const Case cases[] = {
      {"within both bounds", {.packetsPerFlow = 3, .bytesPerFlow = 8}, {"abcd", "efgh"}, false},
      {"over the byte bound", {.packetsPerFlow = 64, .bytesPerFlow = 7}, {"abcd", "efgh"}, true},
      {"over the packet bound", {.packetsPerFlow = 2, .bytesPerFlow = 1024}, {"a", "b"}, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    table = FlowTable(test.limits, kMarks);
    auto flow = tableFlow(PacketView::tcp, 40000);
    EXPECT_TRUE(open(flow, NewFlowVerdict::pause()).verdicts.empty());
    FlowTable::Actions last;
    // Only the last result is kept. If an earlier segment had already released the flow, the three
    // verdicts expected below could not all be in it, so this also checks that nothing went on too
    // soon.
    for (const auto& bytes : test.sent) last = send(flow, bytes);
    if (!test.letThrough) {
      EXPECT_TRUE(last.verdicts.empty());
      EXPECT_EQ(table.counts(), FlowTable::Counts{});
      EXPECT_EQ(table.size(), 1u);
      continue;
    }
    // Every packet held goes on with the pass mark, the opening first.
    const std::vector<FlowTable::PacketVerdict> all{
        repeated(4000000, kPass), repeated(4000001, kPass), repeated(4000002, kPass)};
    EXPECT_EQ(last.verdicts, all);
    EXPECT_EQ(table.counts(), (FlowTable::Counts{.overLimit = 1}));
    // The report is made once for the flow, not once for each of its three packets.
    ASSERT_EQ(last.unjudged.size(), 1u);
    EXPECT_EQ(last.unjudged[0].why, FlowTable::Unjudged::Why::overLimit);
    EXPECT_EQ(table.size(), 0u);
  }
}

// Time is handed in by the caller, and the flow is entered at 0, so `now` is also how long it has
// been there. The hold time itself is still allowed: a flow goes only once it is past it. A flow
// awaiting its first verdict does not expire even at ten times the idle time.
TEST_F(FlowTableTest, FlowsHeldPastTheirTimeAreLetThrough) {
  struct Case {
    const char* name;
    // None: the filter is still deciding.
    std::optional<NewFlowVerdict> verdict;
    double now;
    std::vector<FlowTable::PacketVerdict> verdicts;
    // For a flow with no packet held there is no verdict to carry the mark, so it is set on the
    // connection. That mark is the bare pass value, without the foreign bit, because no packet's
    // mark is there to be kept.
    std::vector<FlowTable::ConnectionMark> marks;
    // Counts only flows let go while a packet was held; running out of idle time with nothing held
    // leaves it at 0.
    std::uint64_t heldTooLong;
  };
  const FlowKey key{.protocol = PacketView::tcp, .sourcePort = 40000, .destinationPort = 443};
  const double hold = limits.holdSeconds;
  const double idle = limits.idleSeconds;
  const Case cases[] = {
      {"paused, at its hold time", NewFlowVerdict::pause(), hold, {}, {}, 0},
      {"paused, past its hold time",
       NewFlowVerdict::pause(),
       hold + 1,
       {repeated(4000000, kPass)},
       {},
       1},
      {"still deciding, long after", std::nullopt, idle * 10, {}, {}, 0},
      // The handshake went on; nothing is held, so the connection itself is marked.
      {"reading, waiting for bytes past its idle time",
       NewFlowVerdict::peek(1024),
       idle + 1,
       {},
       {{.key = key, .mark = kMarks.pass}},
       0},
      {"reading, within its idle time", NewFlowVerdict::peek(1024), idle - 1, {}, {}, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    table = FlowTable(limits, kMarks);
    auto flow = tableFlow(PacketView::tcp, 40000);
    if (test.verdict) {
      open(flow, *test.verdict);
    } else {
      // Enters the flow as the `open` helper does but stops before the verdict, which leaves the
      // filter's decision outstanding.
      const auto view = viewOf(flow, {}, true);
      table.open(flow.flow, view, flow.nextPacket, kTableOtherBit, 0);
    }
    const auto actions = table.expire(test.now);
    EXPECT_EQ(actions.verdicts, test.verdicts);
    EXPECT_EQ(actions.marks, test.marks);
    EXPECT_EQ(table.counts().heldTooLong, test.heldTooLong);
    // A flow leaves the table exactly when its expiry produced a verdict or a connection mark;
    // otherwise it is still there to be decided.
    EXPECT_EQ(table.size(), test.verdicts.empty() && test.marks.empty() ? 1u : 0u);
  }
}

TEST_F(FlowTableTest, AResumeWhileDecidingIsAppliedWhenTheDecisionPauses) {
  struct Case {
    const char* name;
    // Either kind of verdict may come as a resume, even while the opening itself is undecided, so
    // the case holds a variant and `std::visit` picks the matching `resume` overload.
    EarlyResume early;
    NewFlowVerdict decision;
    std::uint32_t openingMark;
  };
  const Case cases[] = {
      {"allowed early, then paused", NewFlowVerdict::allow(), NewFlowVerdict::pause(), kPass},
      {"dropped early, then paused", DataVerdict::drop(), NewFlowVerdict::pause(), kRefuse},
      // A decision that settles the flow itself leaves nothing for the early resume.
      {"dropped early, then allowed", DataVerdict::drop(), NewFlowVerdict::allow(), kPass},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    table = FlowTable(limits, kMarks);
    auto flow = tableFlow(PacketView::tcp, 40000);
    const auto view = viewOf(flow, {}, true);
    table.open(flow.flow, view, flow.nextPacket, kTableOtherBit, 0);
    // The resume yields no verdict yet, because the filter's own answer is still due. It is kept
    // until `newFlowDecided` shows whether that answer is a pause.
    const auto early = std::visit(
        [&](const auto& verdict) { return table.resume(flow.flow.id, verdict, 0); }, test.early);
    EXPECT_TRUE(early.verdicts.empty());
    const auto decided = table.newFlowDecided(flow.key, flow.flow.id, test.decision, {}, 0);
    // The kept resume takes effect in the same call as the pause, so the caller need not resume
    // again. The third case shows the precedence: an early drop followed by an allow still ends
    // with the pass mark.
    EXPECT_EQ(decided.verdicts, (std::vector{repeated(4000000, test.openingMark)}));
    EXPECT_EQ(table.size(), 0u);
  }
}

// The same rule as for an opening, one stage later: the outstanding answer here is about bytes
// already handed over.
TEST_F(FlowTableTest, ABytesVerdictThatPausesTakesTheResumeThatCameMeanwhile) {
  auto flow = tableFlow(PacketView::tcp, 40000);
  // The handshake goes on, the first bytes are held and handed over whole.
  EXPECT_EQ(open(flow, NewFlowVerdict::peek(1024)).verdicts, (std::vector{accepted(4000000)}));
  const auto sent = send(flow, "GET /");
  ASSERT_TRUE(sent.handover);
  ASSERT_TRUE(sent.handover->bytes);
  EXPECT_EQ(platform::toString(sent.handover->bytes->bytes), "GET /");
  EXPECT_EQ(sent.handover->bytes->offset, 0u);

  // The handover awaits its answer, so the drop is only noted. Were it lost, the pause that
  // follows would leave the segment held with no further resume to come.
  EXPECT_TRUE(table.resume(flow.flow.id, DataVerdict::drop(), 0).verdicts.empty());
  const auto decided = table.dataDecided(flow.key, flow.flow.id, DataVerdict::pause(), 0);
  // Only packet 4000001 gets a verdict, since the opening 4000000 was accepted before any bytes
  // came.
  EXPECT_EQ(decided.verdicts, (std::vector{repeated(4000001, kRefuse)}));
  EXPECT_EQ(table.size(), 0u);
}

TEST_F(FlowTableTest, PacketsThatOpenNoFlowToJudgeAreLetThrough) {
  enum class Kind { syn, synAck, ack, fin, rst };
  struct Case {
    const char* name;
    Kind kind;
    std::uint32_t mark;
    // Flows entered beforehand, against a bound of 2: with 1 there is room for another, with 2
    // there is none.
    std::size_t flowsBefore;
    bool turnedAway;
    std::uint64_t overLimit;
  };
  const Case cases[] = {
      {"an opening with room", Kind::syn, kTableOtherBit, 1, false, 0},
      {"an opening over the bound of flows at once", Kind::syn, kTableOtherBit, 2, true, 1},
      // A connection from before the start is not judged halfway through, nor counted.
      {"a segment in mid-stream", Kind::ack, kTableOtherBit, 0, true, 0},
      {"a SYN-ACK", Kind::synAck, kTableOtherBit, 0, true, 0},
      // The SYN went on unqueued: the next packet opens the flow.
      {"the handshake's ACK of an opening connection", Kind::ack, kOpening, 0, false, 0},
      {"an opening connection's ACK over the bound", Kind::ack, kOpening, 2, true, 1},
      {"an opening connection closed at once", Kind::fin, kOpening, 0, true, 0},
      {"an opening connection reset", Kind::rst, kOpening, 0, true, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    table = FlowTable({.flowsHeld = 2}, kMarks);
    for (std::size_t i = 0; i < test.flowsBefore; ++i) {
      // Ports from 41000 up keep these flows apart from the one under test on port 40000, so they
      // take up room without matching its key.
      auto other = tableFlow(PacketView::tcp, static_cast<std::uint16_t>(41000 + i));
      table.open(other.flow, viewOf(other, {}, true), other.nextPacket, 0, 0);
    }
    const auto flow = tableFlow(PacketView::tcp, 40000);
    auto view = viewOf(flow, {}, test.kind == Kind::syn || test.kind == Kind::synAck);
    // Overrides what `viewOf` set, so that a SYN-ACK carries both flags; the FIN and RST cases
    // keep the ACK flag as well.
    view.ack = test.kind != Kind::syn;
    view.fin = test.kind == Kind::fin;
    view.rst = test.kind == Kind::rst;
    const auto away = table.turnAway(view, 7, test.mark, 0);
    ASSERT_EQ(away.has_value(), test.turnedAway);
    if (away) {
      // A packet turned away is let through, not refused, and its pass mark replaces an opening
      // mark: 0x00300001 becomes 0x00100001.
      EXPECT_EQ(away->verdicts, (std::vector{repeated(7, kPass)}));
    }
    // Only a packet that would have opened a flow but found no room is counted; those turned away
    // for their kind leave the count at 0.
    EXPECT_EQ(table.counts().overLimit, test.overLimit);
  }
}

TEST_F(FlowTableTest, AFlowOpenedByItsHandshakesAckReadsTheBytesThatFollow) {
  auto flow = tableFlow(PacketView::tcp, 40000);
  // Without the SYN flag the view takes `nextSequence`, 1001. As the ACK is empty, the segment
  // sent later starts at the same number, hence offset 0.
  const auto ack = viewOf(flow, {});
  ASSERT_FALSE(table.turnAway(ack, flow.nextPacket, kOpening, 0));
  table.open(flow.flow, ack, flow.nextPacket++, kOpening, 0);
  const auto decided =
      table.newFlowDecided(flow.key, flow.flow.id, NewFlowVerdict::peek(1024), {}, 0);
  // The ACK goes on, unmarked, so that the server accepts and the first bytes come here.
  EXPECT_EQ(decided.verdicts, (std::vector{accepted(4000000)}));
  // The ACK brought no bytes, so there is nothing to hand over until the next segment arrives.
  EXPECT_FALSE(decided.handover);
  // The ACK's sequence number is the first byte's.
  const auto sent = send(flow, "hello");
  ASSERT_TRUE(sent.handover && sent.handover->bytes);
  EXPECT_EQ(sent.handover->bytes->offset, 0u);
  EXPECT_EQ(platform::toString(sent.handover->bytes->bytes), "hello");
}

// The verdict outlives its flow for a short while, so packets already queued with the opening mark
// are not taken for a new connection. It still applies after 0.01 seconds and no longer after 5.
TEST_F(FlowTableTest, PacketsSentWhileAnOpeningWasDecidedTakeItsVerdict) {
  struct Case {
    const char* name;
    NewFlowVerdict verdict;
    double later;
    std::optional<std::uint32_t> mark;  // none: the packet opens a flow of its own
  };
  const Case cases[] = {
      {"refused", NewFlowVerdict::drop(), 0.01, kRefuse},
      {"let through", NewFlowVerdict::allow(), 0.01, kPass},
      // The same addresses and ports long after: a new connection, judged anew.
      {"refused long before", NewFlowVerdict::drop(), 5, std::nullopt},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    table = FlowTable(limits, kMarks);
    auto flow = tableFlow(PacketView::tcp, 40000);
    const auto ack = viewOf(flow, {});
    ASSERT_FALSE(table.turnAway(ack, flow.nextPacket, kOpening, 0));
    table.open(flow.flow, ack, flow.nextPacket++, kOpening, 0);
    table.newFlowDecided(flow.key, flow.flow.id, test.verdict, {}, 0);
    // The first bytes were queued with the opening mark before the verdict was saved.
    const auto bytes = platform::toBytes("hello");
    // The packet has the same key and the opening mark, so without the remembered verdict it would
    // open a second flow. An empty result means just that: the caller is to enter it as a new
    // flow.
    const auto away = table.turnAway(viewOf(flow, bytes), 9, kOpening, test.later);
    ASSERT_EQ(away.has_value(), test.mark.has_value());
    if (away) {
      EXPECT_EQ(away->verdicts, (std::vector{repeated(9, *test.mark)}));
    }
    // Holds for the expired case too, because `turnAway` answers without entering a flow itself.
    EXPECT_EQ(table.size(), 0u);
  }
}

// A bare ACK may give way only if the packet after it can open the flow in its place: same key,
// same sequence number, with bytes, the ACK marked as opening, and no flow entered for it yet.
// Each further case breaks one of these conditions.
TEST_F(FlowTableTest, AnOpeningsBareAckIsNeedlessOnlyBeforeItsOwnFirstBytes) {
  auto flow = tableFlow(PacketView::tcp, 40000);
  const auto ack = viewOf(flow, {});
  const auto bytes = platform::toBytes("hello");
  auto first = viewOf(flow, bytes);
  auto other = tableFlow(PacketView::tcp, 40001);
  auto later = first;
  // Moves the start from 1001 to 1006, past the number the ACK announced, so these bytes do not
  // begin the stream.
  later.sequence += 5;
  auto empty = first;
  empty.payload = {};
  struct Case {
    const char* name;
    const PacketView* next;
    std::uint32_t ackMark;
    bool held;
    bool needless;
  };
  // The other flow starts at 1001 as well, so the key is the only difference from the matching
  // case.
  const auto otherFirst = viewOf(other, bytes);
  const Case cases[] = {
      {"its first bytes follow", &first, kOpening, false, true},
      {"a connection with no verdict to wait for", &first, kTableOtherBit, false, false},
      {"its flow is being decided already", &first, kOpening, true, false},
      {"another connection's bytes", &otherFirst, kOpening, false, false},
      {"bytes further on", &later, kOpening, false, false},
      {"another bare ACK", &empty, kOpening, false, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    table = FlowTable(limits, kMarks);
    // Once the ACK has been entered, a verdict on that very packet is due, so it can no longer be
    // dropped in favour of the next one.
    if (test.held) table.open(flow.flow, ack, 1, kOpening, 0);
    EXPECT_EQ(table.supersedes(*test.next, ack, test.ackMark), test.needless);
  }
}

// An empty TCP opening goes on when reading is asked for, but one with bytes stays held, since
// letting it go would deliver what is still being judged.
TEST_F(FlowTableTest, AnOpeningThatCarriesBytesHandsThemOverAndStaysHeld) {
  struct Case {
    const char* name;
    bool syn;  // Fast Open: the SYN carries them; else the handshake's ACK went with them
  };
  for (const auto& test : {Case{"a SYN with Fast Open", true}, Case{"an ACK with bytes", false}}) {
    SCOPED_TRACE(test.name);
    table = FlowTable(limits, kMarks);
    auto flow = tableFlow(PacketView::tcp, 40000);
    const auto first = platform::toBytes("hello");
    // The two openings have different numbers, 1000 for the SYN and 1001 for the ACK, yet their
    // first byte is 1001 in both, so the offsets below are the same.
    const auto view = viewOf(flow, first, test.syn);
    const std::uint32_t mark = test.syn ? kTableOtherBit : kOpening;
    ASSERT_FALSE(table.turnAway(view, flow.nextPacket, mark, 0));
    table.open(flow.flow, view, flow.nextPacket++, mark, 0);
    // Done by hand because the opening did not go through `send`: 1001 plus 5 bytes gives 1006,
    // and " world" is then handed over at offset 5.
    flow.nextSequence += static_cast<std::uint32_t>(first.size());
    const auto decided =
        table.newFlowDecided(flow.key, flow.flow.id, NewFlowVerdict::peek(1024), first, 0);
    EXPECT_TRUE(decided.verdicts.empty());
    ASSERT_TRUE(decided.handover && decided.handover->bytes);
    EXPECT_EQ(decided.handover->bytes->offset, 0u);
    EXPECT_EQ(platform::toString(decided.handover->bytes->bytes), "hello");
    // More bytes wanted: the next segment follows on from them. The verdict's mark takes the
    // opening mark's place.
    const auto more = table.dataDecided(flow.key, flow.flow.id, DataVerdict::passPeek(0, 2048), 0);
    EXPECT_TRUE(more.verdicts.empty());
    const auto sent = send(flow, " world");
    ASSERT_TRUE(sent.handover && sent.handover->bytes);
    EXPECT_EQ(sent.handover->bytes->offset, 5u);
    const auto refused = table.dataDecided(flow.key, flow.flow.id, DataVerdict::drop(), 0);
    EXPECT_EQ(refused.verdicts,
              (std::vector{repeated(4000000, kRefuse), repeated(4000001, kRefuse)}));
  }
}

// A resume is given only the flow's id, a verdict and the time, not the opening's bytes. Resuming
// with a wish to read therefore lets the opening through with the pass mark and ends the flow,
// rather than handing "hello" over.
TEST_F(FlowTableTest, APausedOpeningWithBytesGoesOnOnceResumed) {
  auto flow = tableFlow(PacketView::tcp, 40000);
  const auto first = platform::toBytes("hello");
  const auto view = viewOf(flow, first);
  table.open(flow.flow, view, flow.nextPacket++, kOpening, 0);
  EXPECT_TRUE(table.newFlowDecided(flow.key, flow.flow.id, NewFlowVerdict::pause(), first, 0)
                  .verdicts.empty());
  const auto resumed = table.resume(flow.flow.id, NewFlowVerdict::peek(1024), 0);
  EXPECT_EQ(resumed.verdicts, (std::vector{repeated(4000000, kPass)}));
  EXPECT_EQ(table.size(), 0u);
}

// Clearing accepts held packets without a mark, unlike expiry, which repeats them with the pass
// mark. The TCP connection is marked separately, so its later packets have a verdict to go by; the
// UDP flow gets no such mark.
TEST_F(FlowTableTest, ClearingLetsHeldPacketsGoAndMarksConnectionsStillOpeningLetThrough) {
  auto tcpFlow = tableFlow(PacketView::tcp, 40000);
  open(tcpFlow, NewFlowVerdict::pause());
  auto udpFlow = tableFlow(PacketView::udp, 40001);
  table.open(udpFlow.flow, viewOf(udpFlow, {}), udpFlow.nextPacket, kTableOtherBit, 0);
  const auto cleared = table.clear();
  EXPECT_EQ(cleared.verdicts, (std::vector{accepted(4000000), accepted(4000100)}));
  EXPECT_EQ(cleared.marks, (std::vector{FlowTable::ConnectionMark{tcpFlow.key, kMarks.pass}}));
  EXPECT_EQ(table.size(), 0u);
}

// Flows let through leave the table of held flows, but those whose verdict asked for reports are
// remembered for a later drop or close. With room for 2, ports 40002 and 40003 remain and 40001 is
// pushed out.
TEST_F(FlowTableTest, OpenFlowsAreRememberedToTheBoundOldestDroppedFirst) {
  table = FlowTable({.openFlows = 2}, kMarks);
  std::vector<TableFlow> flows;
  for (std::uint16_t port = 40001; port <= 40003; ++port) {
    flows.push_back(tableFlow(PacketView::tcp, port));
    open(flows.back(), NewFlowVerdict::allow().reported());
  }
  // One let through without reports asked is not remembered.
  auto unreported = tableFlow(PacketView::tcp, 40004);
  open(unreported, NewFlowVerdict::allow());
  EXPECT_EQ(table.openSize(), 2u);

  // The oldest is forgotten: a drop finds nothing to cut, and its close reports nothing.
  EXPECT_FALSE(table.drop(flows[0].flow.id).cut);
  EXPECT_FALSE(table.drop(unreported.flow.id).cut);
  // A drop on a remembered flow gives back its key, so the caller knows which connection to cut,
  // and forgets the flow.
  EXPECT_EQ(table.drop(flows[1].flow.id).cut, flows[1].key);
  // Of the three keys only the last yields an id: the first was pushed out by the bound and the
  // second went with its drop. Reporting the close forgets the last one too, which leaves none.
  EXPECT_EQ(table.closed({flows[0].key, flows[1].key, flows[2].key}),
            (std::vector{flows[2].flow.id}));
  EXPECT_EQ(table.openSize(), 0u);
}

TEST_F(FlowTableTest, ADatagramToReadIsHandedOverAndADropRefusesIt) {
  auto flow = tableFlow(PacketView::udp, 40000);
  // The view is empty on purpose: the bytes handed over below come from the argument of
  // `newFlowDecided`, not from the packet entered with `open`.
  const auto view = viewOf(flow, {}, false);
  const auto first = platform::toBytes("hello");
  table.open(flow.flow, view, flow.nextPacket++, kTableOtherBit, 0);
  const auto decided =
      table.newFlowDecided(flow.key, flow.flow.id, NewFlowVerdict::peek(1024), first, 0);
  // The datagram stays held while its own bytes are read.
  EXPECT_TRUE(decided.verdicts.empty());
  ASSERT_TRUE(decided.handover && decided.handover->bytes);
  EXPECT_EQ(platform::toString(decided.handover->bytes->bytes), "hello");

  // The datagram was still held, so the drop can refuse the very packet that was read, and the
  // flow ends with it.
  const auto dropped = table.dataDecided(flow.key, flow.flow.id, DataVerdict::drop(), 0);
  EXPECT_EQ(dropped.verdicts, (std::vector{repeated(4000000, kRefuse)}));
  EXPECT_EQ(table.size(), 0u);
}

}  // namespace
}  // namespace netext::filter
