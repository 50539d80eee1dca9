#pragma once

// The flows the kernel flow source is deciding, and what it must do with their packets. A
// plain value: no kernel, no threads, no clock (times are passed in, in continuous seconds).
// Each operation returns the source's part as Actions: verdicts on held packets, marks on
// connections with nothing held, bytes to hand to the filter, a connection to cut.
//
//   FlowTable table(limits, marks);
//   if (auto away = table.turnAway(view, packet.id, packet.mark)) apply(*away);
//   else table.open(flow, view, packet.id, packet.mark, now);
//   apply(table.newFlowDecided(view.key, flow.id, filter.handleNewFlow(flow), view.payload, now));
//
// A flow is deciding while the filter holds it, paused until the filter resumes it, reading
// while its first bytes are gathered. Its packets are held, bounded in count, bytes and time:
// a flow over a bound is let through and counted (fail open). Flows let through or refused with
// reports asked are remembered, oldest first and bounded, so that they can be cut and their
// close reported.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "netext/filter/flow_source.hpp"
#include "netext/filter/packet_queue.hpp"
#include "netext/filter/packet_view.hpp"
#include "netext/filter/stream_start.hpp"

namespace netext::filter {

class FlowTable {
 public:
  struct Limits {
    std::size_t flowsHeld = 1024;
    std::size_t packetsPerFlow = 64;
    std::size_t bytesPerFlow = 64 * 1024;
    // Longest a flow's packets are held (peeked or paused) before they are let through.
    double holdSeconds = 10;
    // Longest a flow being read waits for its first bytes (a server that speaks first).
    double idleSeconds = 30;
    std::size_t openFlows = 16384;
  };

  // The bits of a mark the filter owns, and its values for a flow let through and refused.
  struct Marks {
    std::uint32_t mask = 0;
    std::uint32_t pass = 0;
    std::uint32_t refuse = 0;
    // Packets of a TCP connection whose SYN went on unqueued, up to its verdict.
    std::uint32_t opening = 0;
  };

  // What was let through unjudged, and why.
  struct Counts {
    std::uint64_t heldTooLong = 0;
    std::uint64_t overLimit = 0;
    std::uint64_t unreadable = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
  };

  struct PacketVerdict {
    std::uint32_t id = 0;
    PacketQueue::Verdict verdict = PacketQueue::Verdict::accept;
    std::optional<std::uint32_t> mark;
    friend bool operator==(const PacketVerdict&, const PacketVerdict&) = default;
  };

  // A connection's tracking mark set directly, when no held packet can carry it.
  struct ConnectionMark {
    FlowKey key;
    std::uint32_t mark = 0;
    friend bool operator==(const ConnectionMark&, const ConnectionMark&) = default;
  };

  // The filter's next look at a flow: bytes in stream order, or the end of the stream.
  struct Handover {
    FilterFlow flow;
    std::optional<StreamStart::Ready> bytes;
    bool complete = false;
  };

  // A flow let through unjudged, for the log.
  struct Unjudged {
    enum class Why : std::uint8_t { heldTooLong, overLimit };
    Why why = Why::overLimit;
    std::size_t packets = 0;
    std::size_t bytes = 0;
  };

  struct Actions {
    std::vector<PacketVerdict> verdicts;
    std::vector<ConnectionMark> marks;
    std::optional<Handover> handover;
    // A flow let through before that is to be cut.
    std::optional<FlowKey> cut;
    std::vector<Unjudged> unjudged;
  };

  FlowTable(Limits limits, Marks marks) : limits_(limits), marks_(marks) {}

  // A packet that cannot be read is let through as it is.
  Actions unreadable(std::uint32_t packet);
  // Whether a packet of this connection belongs to a flow being decided.
  bool holds(const FlowKey& key) const { return flows_.contains(key); }
  // The verdict for a packet that opens no flow to judge: a TCP packet in mid-stream (a
  // connection from before the start), one over the bound of flows at once, or one an opening
  // connection sent before its verdict was saved on it (it takes that verdict). None when the
  // packet opens a flow.
  std::optional<Actions> turnAway(const PacketView& view, std::uint32_t packet, std::uint32_t mark,
                                  double now);
  // Whether `ack`, a bare ACK of an opening connection the table does not hold yet, is made
  // needless by `later`, a packet of that connection queued after it with bytes: `later`
  // acknowledges the server's SYN as well, so the ACK can be dropped and `later` open the flow.
  // The server then accepts the connection once, as its first bytes come.
  bool supersedes(const PacketView& later, const PacketView& ack, std::uint32_t ackMark) const;
  // Enters a new flow, deciding, with its opening packet held.
  void open(const FilterFlow& flow, const PacketView& view, std::uint32_t packet,
            std::uint32_t mark, double now);
  // The filter's verdict on a new flow; a datagram to read hands its own `payload` on.
  Actions newFlowDecided(const FlowKey& key, const wire::FlowID& id, NewFlowVerdict verdict,
                         platform::ByteView payload, double now);
  // A later packet of a flow being decided.
  Actions packet(const PacketView& view, std::uint32_t packet, std::uint32_t mark, double now);
  // The filter's verdict on what was handed over.
  Actions dataDecided(const FlowKey& key, const wire::FlowID& id, DataVerdict verdict, double now);
  // The filter resumes a paused flow; a resume that comes while it is deciding is kept and
  // applied when its decision comes.
  Actions resume(const wire::FlowID& id, NewFlowVerdict verdict, double now);
  Actions resume(const wire::FlowID& id, DataVerdict verdict, double now);
  // The filter drops a flow: refused while being decided, cut once let through.
  Actions drop(const wire::FlowID& id);
  // Flows held past their time are let through.
  Actions expire(double now);
  // The remembered flows among the connections the kernel ended, now forgotten.
  std::vector<wire::FlowID> closed(const std::vector<FlowKey>& ended);
  // Everything held goes on as it is; the table is emptied.
  Actions clear();

  const Counts& counts() const { return counts_; }
  // Flows being decided now, and flows let through that are remembered.
  std::size_t size() const { return flows_.size(); }
  std::size_t openSize() const { return open_.size(); }

 private:
  enum class Stage : std::uint8_t { deciding, paused, reading };
  using Early = std::variant<NewFlowVerdict, DataVerdict>;

  struct Flow {
    FlowKey key;
    FilterFlow flow;
    Stage stage = Stage::deciding;
    // Paused or deciding in the data phase: a resume carries a data verdict.
    bool dataPhase = false;
    bool report = false;
    // The stream's first bytes, put in order for the filter.
    StreamStart stream;
    // The packet that opened the TCP flow carried bytes: it stays held until they are read.
    bool openedWithBytes = false;
    // Packets held, as their ids and marks, in the order they came.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> held;
    std::size_t heldBytes = 0;
    // When the stage began, and when the first packet now held arrived.
    double stageSince = 0;
    std::optional<double> heldSince;
    // A resume that came while the filter was still deciding.
    std::optional<Early> early;
  };

  void applyNew(Flow& flow, NewFlowVerdict verdict, double now, Actions& actions);
  void applyData(Flow& flow, DataVerdict verdict, double now, Actions& actions);
  void applyEarly(Flow& flow, double now, Actions& actions);
  void letThrough(Flow& flow, Actions& actions);
  void refuse(Flow& flow, Actions& actions);
  bool hold(Flow& flow, std::uint32_t packet, std::uint32_t mark, std::size_t bytes, double now,
            Actions& actions);
  void forget(const FlowKey& key);
  void decided(const FlowKey& key, std::uint32_t mark);
  void remember(const FlowKey& key, const wire::FlowID& id);
  Flow* byId(const wire::FlowID& id);
  Flow* find(const FlowKey& key, const wire::FlowID& id);
  std::uint32_t marked(std::uint32_t mark, std::uint32_t value) const;

  Limits limits_;
  Marks marks_;
  std::map<FlowKey, Flow> flows_;
  std::map<wire::FlowID, FlowKey> keys_;
  // Flows let through with reports asked, oldest first.
  std::map<FlowKey, wire::FlowID> open_;
  std::deque<FlowKey> openOrder_;
  // TCP verdicts given lately, the mark each put on its connection, with when: packets queued
  // before the mark was saved still carry the opening mark. Bounded, oldest dropped first.
  struct Decided {
    std::uint32_t mark = 0;
    double at = 0;
  };
  std::map<FlowKey, Decided> decided_;
  std::deque<FlowKey> decidedOrder_;
  // The latest time an operation was given, for verdicts given without one.
  double latest_ = 0;
  Counts counts_;
};

}  // namespace netext::filter
