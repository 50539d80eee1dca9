#include "netext/filter/flow_table.hpp"

#include <algorithm>
#include <utility>

namespace netext::filter {

using wire::FlowID;
using Verdict = PacketQueue::Verdict;

namespace {

// How long, and for how many connections, a verdict stands for packets an opening connection
// sent before the verdict was saved on it. Those wait in the queue just behind the opening; a
// connection with the same addresses and ports seconds later is a new one.
constexpr double kDecidedSeconds = 2;
constexpr std::size_t kDecidedFlows = 4096;

}  // namespace

FlowTable::Actions FlowTable::unreadable(std::uint32_t packet) {
  ++counts_.unreadable;
  Actions actions;
  actions.verdicts.push_back({.id = packet, .verdict = Verdict::accept, .mark = std::nullopt});
  return actions;
}

std::optional<FlowTable::Actions> FlowTable::turnAway(const PacketView& view, std::uint32_t packet,
                                                      std::uint32_t mark, double now) {
  latest_ = std::max(latest_, now);
  // A TCP flow opens with its SYN when the SYN was queued, or else with the first packet after
  // it, which comes with the opening mark: the handshake's last ACK, or the first bytes when
  // the ACK went with them. Any other TCP packet belongs to a connection from before the
  // filter started, or to one no longer remembered: it is not judged halfway through.
  const bool opening = marks_.opening != 0 && (mark & marks_.mask) == marks_.opening;
  if (opening && view.key.protocol == PacketView::tcp) {
    // Sent while the connection's opening was being decided: it goes as the opening went.
    if (const auto found = decided_.find(view.key); found != decided_.end()) {
      if (now - found->second.at <= kDecidedSeconds) {
        Actions actions;
        actions.verdicts.push_back(
            {.id = packet, .verdict = Verdict::repeat, .mark = marked(mark, found->second.mark)});
        return actions;
      }
    }
  }
  const bool opens = view.key.protocol != PacketView::tcp || (view.syn && !view.ack) ||
                     (opening && !view.syn && !view.rst && !view.fin);
  if (opens && flows_.size() < limits_.flowsHeld) return std::nullopt;
  if (opens) ++counts_.overLimit;
  Actions actions;
  actions.verdicts.push_back(
      {.id = packet, .verdict = Verdict::repeat, .mark = marked(mark, marks_.pass)});
  return actions;
}

bool FlowTable::supersedes(const PacketView& later, const PacketView& ack,
                           std::uint32_t ackMark) const {
  const bool opening = marks_.opening != 0 && (ackMark & marks_.mask) == marks_.opening;
  const bool bareAck = ack.key.protocol == PacketView::tcp && ack.ack && !ack.syn && !ack.fin &&
                       !ack.rst && ack.payload.empty();
  return opening && bareAck && !flows_.contains(ack.key) && later.key == ack.key && later.ack &&
         !later.syn && !later.rst && !later.payload.empty() && later.sequence == ack.sequence;
}

void FlowTable::open(const FilterFlow& flow, const PacketView& view, std::uint32_t packet,
                     std::uint32_t mark, double now) {
  latest_ = std::max(latest_, now);
  Flow entry;
  entry.key = view.key;
  entry.flow = flow;
  // A SYN's own sequence number comes before the stream's first byte; an ACK's is that byte's.
  entry.stream = StreamStart(view.syn ? view.sequence + 1 : view.sequence);
  entry.openedWithBytes = view.key.protocol == PacketView::tcp && !view.payload.empty();
  entry.stageSince = now;
  entry.held.emplace_back(packet, mark);
  entry.heldSince = now;
  flows_.insert_or_assign(view.key, std::move(entry));
  keys_[flow.id] = view.key;
}

FlowTable::Actions FlowTable::newFlowDecided(const FlowKey& key, const FlowID& id,
                                             NewFlowVerdict verdict, platform::ByteView payload,
                                             double now) {
  latest_ = std::max(latest_, now);
  Actions actions;
  Flow* entry = find(key, id);
  if (entry == nullptr) return actions;
  applyNew(*entry, verdict, now, actions);
  entry = find(key, id);
  if (entry == nullptr || entry->stage != Stage::reading) return actions;
  if (key.protocol == PacketView::tcp) {
    // A TCP opening that carried bytes (Fast Open, or the handshake's ACK sent with them): they
    // are the first to hand on, and the opening stays held with them.
    if (!entry->openedWithBytes) return actions;
    if (auto ready = entry->stream.addSegment(entry->stream.firstSequence(), payload)) {
      entry->stage = Stage::deciding;
      actions.handover =
          Handover{.flow = entry->flow, .bytes = std::move(ready), .complete = false};
    }
    return actions;
  }
  // A datagram to read: its own bytes are the first to hand on.
  entry->stage = Stage::deciding;
  actions.handover =
      Handover{.flow = entry->flow, .bytes = entry->stream.addDatagram(payload), .complete = false};
  return actions;
}

FlowTable::Actions FlowTable::packet(const PacketView& view, std::uint32_t packet,
                                     std::uint32_t mark, double now) {
  latest_ = std::max(latest_, now);
  Actions actions;
  const auto found = flows_.find(view.key);
  if (found == flows_.end()) return actions;
  Flow& flow = found->second;
  const bool tcp = flow.key.protocol == PacketView::tcp;
  const auto accept = [&] {
    actions.verdicts.push_back({.id = packet, .verdict = Verdict::accept, .mark = std::nullopt});
  };
  if (flow.stage != Stage::reading) {
    // The app sends its opening again while it waits; the held one stands for it.
    if (tcp && view.syn) {
      actions.verdicts.push_back({.id = packet, .verdict = Verdict::drop, .mark = std::nullopt});
    } else {
      hold(flow, packet, mark, view.payload.size(), now, actions);
    }
    return actions;
  }
  if (!tcp) {
    if (!hold(flow, packet, mark, view.payload.size(), now, actions)) return actions;
    actions.handover = Handover{
        .flow = flow.flow, .bytes = flow.stream.addDatagram(view.payload), .complete = false};
    flow.stage = Stage::deciding;
    return actions;
  }
  if (view.rst) {
    // The app gave up: what is held goes on with it, and the flow is over.
    letThrough(flow, actions);
    accept();
    return actions;
  }
  if (view.payload.empty()) {
    if (!view.fin) {
      // An acknowledgement carries nothing to read.
      accept();
      return actions;
    }
    if (!hold(flow, packet, mark, 0, now, actions)) return actions;
    actions.handover = Handover{.flow = flow.flow, .bytes = std::nullopt, .complete = true};
    flow.stage = Stage::deciding;
    return actions;
  }
  if (!hold(flow, packet, mark, view.payload.size(), now, actions)) return actions;
  if (auto ready = flow.stream.addSegment(view.sequence, view.payload)) {
    actions.handover = Handover{.flow = flow.flow, .bytes = std::move(ready), .complete = false};
    flow.stage = Stage::deciding;
  }
  return actions;
}

FlowTable::Actions FlowTable::dataDecided(const FlowKey& key, const FlowID& id, DataVerdict verdict,
                                          double now) {
  latest_ = std::max(latest_, now);
  Actions actions;
  if (Flow* flow = find(key, id)) applyData(*flow, verdict, now, actions);
  return actions;
}

FlowTable::Actions FlowTable::resume(const FlowID& id, NewFlowVerdict verdict, double now) {
  latest_ = std::max(latest_, now);
  Actions actions;
  Flow* flow = byId(id);
  if (flow == nullptr) return actions;
  if (flow->stage == Stage::deciding) {
    flow->early = verdict;
    return actions;
  }
  if (flow->stage != Stage::paused || flow->dataPhase) return actions;
  const FlowKey key = flow->key;
  applyNew(*flow, verdict, now, actions);
  // A paused datagram, or a TCP opening that carried bytes, is not read once resumed: it goes on.
  flow = find(key, id);
  if (flow != nullptr && flow->stage == Stage::reading &&
      (key.protocol != PacketView::tcp || flow->openedWithBytes)) {
    letThrough(*flow, actions);
  }
  return actions;
}

FlowTable::Actions FlowTable::resume(const FlowID& id, DataVerdict verdict, double now) {
  latest_ = std::max(latest_, now);
  Actions actions;
  Flow* flow = byId(id);
  if (flow == nullptr) return actions;
  if (flow->stage == Stage::deciding) {
    flow->early = verdict;
    return actions;
  }
  if (flow->stage != Stage::paused || !flow->dataPhase) return actions;
  applyData(*flow, verdict, now, actions);
  return actions;
}

FlowTable::Actions FlowTable::drop(const FlowID& id) {
  Actions actions;
  if (Flow* flow = byId(id)) {
    refuse(*flow, actions);
    return actions;
  }
  const auto known = keys_.find(id);
  if (known == keys_.end()) return actions;
  actions.cut = known->second;
  open_.erase(known->second);
  keys_.erase(known);
  return actions;
}

FlowTable::Actions FlowTable::expire(double now) {
  latest_ = std::max(latest_, now);
  Actions actions;
  std::vector<FlowKey> late;
  std::vector<FlowKey> idle;
  for (const auto& [key, flow] : flows_) {
    if (flow.stage == Stage::deciding) continue;
    if (flow.heldSince && now - *flow.heldSince > limits_.holdSeconds) late.push_back(key);
    if (!flow.heldSince && now - flow.stageSince > limits_.idleSeconds) idle.push_back(key);
  }
  for (const auto& key : late) {
    ++counts_.heldTooLong;
    Flow& flow = flows_.at(key);
    actions.unjudged.push_back(
        {.why = Unjudged::Why::heldTooLong, .packets = flow.held.size(), .bytes = flow.heldBytes});
    letThrough(flow, actions);
  }
  for (const auto& key : idle) letThrough(flows_.at(key), actions);
  return actions;
}

std::vector<FlowID> FlowTable::closed(const std::vector<FlowKey>& ended) {
  std::vector<FlowID> closed;
  for (const auto& key : ended) {
    const auto open = open_.find(key);
    if (open == open_.end()) continue;
    closed.push_back(open->second);
    keys_.erase(open->second);
    open_.erase(open);
  }
  return closed;
}

FlowTable::Actions FlowTable::clear() {
  Actions actions;
  for (const auto& [key, flow] : flows_) {
    for (const auto& [id, mark] : flow.held) {
      actions.verdicts.push_back({.id = id, .verdict = Verdict::accept, .mark = std::nullopt});
    }
    // A connection still opening is marked let through: were the filter started again, its
    // later packets would otherwise come with the opening mark and be read from mid-stream.
    if (key.protocol == PacketView::tcp && marks_.opening != 0) {
      actions.marks.push_back({.key = key, .mark = marks_.pass});
    }
  }
  flows_.clear();
  decided_.clear();
  decidedOrder_.clear();
  keys_.clear();
  open_.clear();
  openOrder_.clear();
  return actions;
}

// Verdicts.

void FlowTable::applyNew(Flow& flow, NewFlowVerdict verdict, double now, Actions& actions) {
  flow.report = verdict.report;
  switch (verdict.kind) {
    case NewFlowVerdict::Kind::allow:
      letThrough(flow, actions);
      return;
    case NewFlowVerdict::Kind::drop:
      refuse(flow, actions);
      return;
    case NewFlowVerdict::Kind::pause:
      flow.stage = Stage::paused;
      flow.dataPhase = false;
      applyEarly(flow, now, actions);
      return;
    case NewFlowVerdict::Kind::filterData:
      break;
  }
  flow.stage = Stage::reading;
  flow.dataPhase = true;
  flow.stageSince = now;
  if (flow.key.protocol != PacketView::tcp) return;
  // An opening with bytes stays held: they are read next.
  if (flow.openedWithBytes) return;
  // The handshake passes; its packets are not marked, so the first bytes still come here.
  for (const auto& [id, mark] : flow.held) {
    actions.verdicts.push_back({.id = id, .verdict = Verdict::accept, .mark = std::nullopt});
  }
  flow.held.clear();
  flow.heldBytes = 0;
  flow.heldSince.reset();
}

void FlowTable::applyData(Flow& flow, DataVerdict verdict, double now, Actions& actions) {
  flow.report = flow.report || verdict.report;
  flow.dataPhase = true;
  switch (verdict.kind) {
    case DataVerdict::Kind::allow:
      letThrough(flow, actions);
      return;
    case DataVerdict::Kind::drop:
      refuse(flow, actions);
      return;
    case DataVerdict::Kind::pause:
      flow.stage = Stage::paused;
      applyEarly(flow, now, actions);
      return;
    case DataVerdict::Kind::passPeek:
      if (verdict.passBytes >= DataVerdict::passAllBytes || verdict.peekBytes == 0) {
        letThrough(flow, actions);
        return;
      }
      // More bytes are wanted: the packets stay held until they come.
      flow.stage = Stage::reading;
      return;
  }
}

void FlowTable::applyEarly(Flow& flow, double now, Actions& actions) {
  if (!flow.early) return;
  const Early early = *std::exchange(flow.early, std::nullopt);
  if (const auto* data = std::get_if<DataVerdict>(&early)) {
    applyData(flow, *data, now, actions);
  } else {
    applyNew(flow, std::get<NewFlowVerdict>(early), now, actions);
  }
}

void FlowTable::letThrough(Flow& flow, Actions& actions) {
  if (flow.held.empty()) {
    // Nothing held to carry the mark: the connection is marked directly.
    actions.marks.push_back({.key = flow.key, .mark = marks_.pass});
  }
  // The held packets go through the rules again with the pass mark, which they save on the
  // connection.
  for (const auto& [id, mark] : flow.held) {
    actions.verdicts.push_back(
        {.id = id, .verdict = Verdict::repeat, .mark = marked(mark, marks_.pass)});
  }
  const FlowKey key = flow.key;
  decided(key, marks_.pass);
  if (flow.report) remember(key, flow.flow.id);
  forget(key);
}

void FlowTable::refuse(Flow& flow, Actions& actions) {
  if (flow.held.empty()) actions.marks.push_back({.key = flow.key, .mark = marks_.refuse});
  for (const auto& [id, mark] : flow.held) {
    actions.verdicts.push_back(
        {.id = id, .verdict = Verdict::repeat, .mark = marked(mark, marks_.refuse)});
  }
  const FlowKey key = flow.key;
  decided(key, marks_.refuse);
  // The filter may have entered the flow in its table: the end of its tracking reports it closed.
  if (flow.report) remember(key, flow.flow.id);
  forget(key);
}

bool FlowTable::hold(Flow& flow, std::uint32_t packet, std::uint32_t mark, std::size_t bytes,
                     double now, Actions& actions) {
  flow.held.emplace_back(packet, mark);
  flow.heldBytes += bytes;
  if (!flow.heldSince) flow.heldSince = now;
  if (flow.held.size() <= limits_.packetsPerFlow && flow.heldBytes <= limits_.bytesPerFlow) {
    return true;
  }
  ++counts_.overLimit;
  actions.unjudged.push_back(
      {.why = Unjudged::Why::overLimit, .packets = flow.held.size(), .bytes = flow.heldBytes});
  letThrough(flow, actions);
  return false;
}

// Tables.

void FlowTable::remember(const FlowKey& key, const FlowID& id) {
  open_[key] = id;
  keys_[id] = key;
  openOrder_.push_back(key);
  while (open_.size() > limits_.openFlows && !openOrder_.empty()) {
    const auto oldest = open_.find(openOrder_.front());
    openOrder_.pop_front();
    if (oldest == open_.end()) continue;
    keys_.erase(oldest->second);
    open_.erase(oldest);
  }
  // Keys of flows closed meanwhile linger in the order; it is rebuilt before it grows far.
  if (openOrder_.size() > 2 * limits_.openFlows) {
    openOrder_.clear();
    for (const auto& [openKey, openId] : open_) openOrder_.push_back(openKey);
  }
}

void FlowTable::decided(const FlowKey& key, std::uint32_t mark) {
  if (key.protocol != PacketView::tcp || marks_.opening == 0) return;
  if (decided_.insert_or_assign(key, Decided{mark, latest_}).second) decidedOrder_.push_back(key);
  while (decided_.size() > kDecidedFlows && !decidedOrder_.empty()) {
    decided_.erase(decidedOrder_.front());
    decidedOrder_.pop_front();
  }
}

void FlowTable::forget(const FlowKey& key) {
  const auto found = flows_.find(key);
  if (found == flows_.end()) return;
  const auto open = open_.find(key);
  if (open == open_.end() || open->second != found->second.flow.id) {
    keys_.erase(found->second.flow.id);
  }
  flows_.erase(found);
}

FlowTable::Flow* FlowTable::byId(const FlowID& id) {
  const auto known = keys_.find(id);
  if (known == keys_.end()) return nullptr;
  return find(known->second, id);
}

FlowTable::Flow* FlowTable::find(const FlowKey& key, const FlowID& id) {
  const auto found = flows_.find(key);
  if (found == flows_.end() || found->second.flow.id != id) return nullptr;
  return &found->second;
}

std::uint32_t FlowTable::marked(std::uint32_t mark, std::uint32_t value) const {
  return (mark & ~marks_.mask) | (value & marks_.mask);
}

}  // namespace netext::filter
