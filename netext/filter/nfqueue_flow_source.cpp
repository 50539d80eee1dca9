#include "netext/filter/nfqueue_flow_source.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "netext/filter/conntrack_events.hpp"
#include "netext/filter/flow_owner.hpp"
#include "netext/filter/kernel_cuts.hpp"
#include "platform/crypto/random.hpp"
#include "platform/log/log_argument.hpp"

namespace netext::filter {

using platform::logPublic;
using wire::FlowID;

namespace {

// Packets the kernel keeps for the queue before it lets the rest pass.
constexpr std::uint32_t kQueueLength = 4096;
// How often held flows are looked at while no packet comes.
constexpr int kTickMilliseconds = 100;
// Processes that opened flows lately, looked at first for the next flow's socket.
constexpr std::size_t kRecentOwners = 16;
// Longest a stop waits for the filter's own stop to complete.
constexpr auto kStopWait = std::chrono::seconds(8);

wire::IPAddress addressOf(const std::array<std::uint8_t, 16>& bytes, bool v6) {
  const auto address = wire::IPAddress::raw(
      std::span<const std::uint8_t>(bytes.data(), v6 ? std::size_t{16} : std::size_t{4}));
  return address.value_or(wire::IPAddress{});
}

}  // namespace

NfqueueFlowSource::NfqueueFlowSource(platform::tools::ToolRunner& runner,
                                     const platform::Clock& clock, const platform::Logger& logger,
                                     Options options)
    : runner_(runner),
      clock_(clock),
      logger_(logger.withCategory("filter")),
      options_(std::move(options)),
      rules_(runner_, options_.queue, options_.tools) {
  const auto salt = platform::crypto::randomBytes(idSalt_.size());
  std::copy(salt.begin(), salt.end(), idSalt_.begin());
}

NfqueueFlowSource::~NfqueueFlowSource() {
  stopping_ = true;
  if (reader_.joinable()) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto ignored = ::write(wake_.get(), &one, sizeof one);
    reader_.join();
  }
  rules_.remove();
}

void NfqueueFlowSource::attach(const std::shared_ptr<FlowHandler>& handler) {
  const std::lock_guard guard(mutex_);
  handler_ = handler;
}

std::shared_ptr<FlowHandler> NfqueueFlowSource::handler() const {
  const std::lock_guard guard(mutex_);
  return handler_.lock();
}

// Start and stop.

std::optional<std::string> NfqueueFlowSource::start() {
  const auto filter = handler();
  if (!filter) throw std::logic_error("no content filter is attached to the flow source");
  std::optional<std::string> result = std::string("the content filter did not start");
  // Settings are applied at once here, so the filter has answered when this returns.
  filter->startFilter([&result](std::optional<std::string> error) { result = std::move(error); });
  return result;
}

void NfqueueFlowSource::applySettings(const FilterSourceSettings& settings, Applied done) {
  if (settings.defaultAction != FilterSourceSettings::Action::filterData) {
    done("the kernel source hands every flow to the filter and takes no other default");
    return;
  }
  if (reader_.joinable()) {
    done(std::nullopt);
    return;
  }
  try {
    // The queue is bound before the rules send anything to it.
    auto queue = std::make_unique<KernelQueue>(options_.queue.queue, kQueueLength);
    if (!cuts_) cuts_ = std::make_unique<KernelCuts>();
    try {
      events_ = std::make_unique<ConntrackEvents>();
    } catch (const std::system_error& failure) {
      logger_.error("no connection tracking events, closed flows go unreported: %{public}s",
                    {logPublic(failure.what())});
    }
    wake_ = platform::fs::OwnedFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wake_.valid()) throw std::system_error(errno, std::generic_category(), "eventfd");
    if (auto error = rules_.install()) {
      done("no queue rules: " + *error);
      return;
    }
    {
      const std::lock_guard guard(mutex_);
      queue_ = std::move(queue);
    }
    stopping_ = false;
    started_ = true;
    reader_ = std::thread([this] { run(); });
    logger_.notice("kernel queue %{public}ld through %{public}s, IPv6 %{public}s",
                   {logPublic(static_cast<long>(options_.queue.queue)),
                    logPublic(rules_.toolInUse().value_or("?")),
                    logPublic(rules_.v6() ? "filtered" : "not filtered")});
    done(std::nullopt);
  } catch (const std::exception& failure) {
    done(std::string("no kernel queue: ") + failure.what());
  }
}

void NfqueueFlowSource::stop(long reason) {
  if (!std::exchange(started_, false)) return;
  if (const auto filter = handler()) {
    auto stopped = std::make_shared<std::promise<void>>();
    auto future = stopped->get_future();
    filter->stopFilter(reason, [stopped] { stopped->set_value(); });
    future.wait_for(kStopWait);
  }
  if (reader_.joinable()) {
    stopping_ = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto ignored = ::write(wake_.get(), &one, sizeof one);
    reader_.join();
  }
  // No rule sends more packets; those held or still queued go on as they are.
  rules_.remove();
  const std::lock_guard guard(mutex_);
  if (queue_) {
    for (const auto& packet : queue_->drain()) {
      queue_->verdict(packet.id, KernelQueue::Verdict::accept);
    }
    for (auto& [key, flow] : flows_) {
      for (const auto& [id, mark] : flow.held) queue_->verdict(id, KernelQueue::Verdict::accept);
    }
  }
  flows_.clear();
  keys_.clear();
  open_.clear();
  openOrder_.clear();
  queue_.reset();
  events_.reset();
}

NfqueueFlowSource::Counts NfqueueFlowSource::counts() const {
  const std::lock_guard guard(mutex_);
  return counts_;
}

std::optional<std::string> NfqueueFlowSource::toolInUse() const { return rules_.toolInUse(); }

// The reader.

void NfqueueFlowSource::run() {
  while (!stopping_) {
    pollfd fds[3] = {{queue_->fd(), POLLIN, 0},
                     {wake_.get(), POLLIN, 0},
                     {events_ ? events_->fd() : -1, POLLIN, 0}};
    ::poll(fds, 3, kTickMilliseconds);
    if (stopping_) break;
    if ((fds[0].revents & POLLIN) != 0) {
      for (const auto& packet : queue_->drain()) {
        try {
          onPacket(packet);
        } catch (const std::exception& failure) {
          logger_.error("queue: %{public}s", {logPublic(failure.what())});
        }
      }
    }
    if ((fds[2].revents & POLLIN) != 0) closedConnections();
    const std::lock_guard guard(mutex_);
    expire();
  }
}

void NfqueueFlowSource::onPacket(const KernelQueue::Packet& packet) {
  const auto view = PacketView::read(packet.bytes);
  std::unique_lock lock(mutex_);
  if (!view) {
    ++counts_.unreadable;
    queue_->verdict(packet.id, KernelQueue::Verdict::accept);
    return;
  }
  const auto found = flows_.find(view->key);
  if (found == flows_.end()) {
    lock.unlock();
    newFlow(packet, *view);
    return;
  }
  Next next = onFlowPacket(found->second, packet, *view);
  lock.unlock();
  handOn(view->key, std::move(next));
}

void NfqueueFlowSource::newFlow(const KernelQueue::Packet& packet, const PacketView& view) {
  const bool tcp = view.key.protocol == PacketView::tcp;
  std::vector<pid_t> recent;
  {
    std::unique_lock lock(mutex_);
    // A TCP packet that opens nothing belongs to a connection from before the filter started,
    // or to one no longer remembered: it is not judged halfway through.
    const bool midStream = tcp && (!view.syn || view.ack);
    if (midStream || flows_.size() >= options_.limits.flowsHeld) {
      if (!midStream) ++counts_.overLimit;
      queue_->verdict(packet.id, KernelQueue::Verdict::repeat,
                      marked(packet.mark, options_.queue.passMark));
      return;
    }
    recent = recentOwners_;
  }
  const auto owner = flowOwner(diagnostics_, view.key, recent);

  FilterFlow flow;
  flow.id = nextId();
  flow.socketProtocol = tcp ? FilterFlow::tcpProtocol : FilterFlow::udpProtocol;
  flow.app = owner;
  flow.remote = RemoteEndpoint{addressOf(view.key.destination, view.key.v6),
                               static_cast<long>(view.key.destinationPort)};
  {
    const std::lock_guard guard(mutex_);
    if (owner &&
        std::find(recentOwners_.begin(), recentOwners_.end(), owner->pid) == recentOwners_.end()) {
      if (recentOwners_.size() >= kRecentOwners) recentOwners_.erase(recentOwners_.begin());
      recentOwners_.push_back(owner->pid);
    }
    Flow entry;
    entry.key = view.key;
    entry.flow = flow;
    entry.stream = StreamStart(view.sequence + 1);
    entry.stageSince = now();
    entry.held.emplace_back(packet.id, packet.mark);
    entry.heldSince = entry.stageSince;
    flows_.insert_or_assign(view.key, std::move(entry));
    keys_[flow.id] = view.key;
  }
  const auto filter = handler();
  const NewFlowVerdict verdict = filter ? filter->handleNewFlow(flow) : NewFlowVerdict::allow();

  std::unique_lock lock(mutex_);
  Flow* entry = find(view.key, flow.id);
  if (entry == nullptr) return;
  applyNew(*entry, verdict, lock);
  entry = find(view.key, flow.id);
  // A datagram to read: its own bytes are the first to hand on.
  if (entry == nullptr || tcp || entry->stage != Stage::reading) return;
  entry->stage = Stage::deciding;
  auto first = entry->stream.addDatagram(view.payload);
  Next next;
  next.flow = flow;
  next.deliver.emplace(first.offset, std::move(first.bytes));
  lock.unlock();
  handOn(view.key, std::move(next));
}

NfqueueFlowSource::Next NfqueueFlowSource::onFlowPacket(Flow& flow,
                                                        const KernelQueue::Packet& packet,
                                                        const PacketView& view) {
  Next next;
  next.flow = flow.flow;
  const bool tcp = flow.key.protocol == PacketView::tcp;
  if (flow.stage != Stage::reading) {
    // The app sends its opening again while it waits; the held one stands for it.
    if (tcp && view.syn) {
      queue_->verdict(packet.id, KernelQueue::Verdict::drop);
    } else {
      hold(flow, packet, view.payload.size());
    }
    return next;
  }
  if (!tcp) {
    if (!hold(flow, packet, view.payload.size())) return next;
    auto datagram = flow.stream.addDatagram(view.payload);
    next.deliver.emplace(datagram.offset, std::move(datagram.bytes));
    flow.stage = Stage::deciding;
    return next;
  }
  if (view.rst) {
    // The app gave up: what is held goes on with it, and the flow is over.
    letThrough(flow);
    queue_->verdict(packet.id, KernelQueue::Verdict::accept);
    return next;
  }
  if (view.payload.empty()) {
    if (!view.fin) {
      // An acknowledgement carries nothing to read.
      queue_->verdict(packet.id, KernelQueue::Verdict::accept);
      return next;
    }
    if (!hold(flow, packet, 0)) return next;
    next.complete = true;
    flow.stage = Stage::deciding;
    return next;
  }
  if (!hold(flow, packet, view.payload.size())) return next;
  if (auto ready = flow.stream.addSegment(view.sequence, view.payload)) {
    next.deliver.emplace(ready->offset, std::move(ready->bytes));
    flow.stage = Stage::deciding;
  }
  return next;
}

void NfqueueFlowSource::handOn(const FlowKey& key, Next next) {
  if (!next.deliver && !next.complete) return;
  const auto filter = handler();
  DataVerdict verdict = DataVerdict::allow();
  if (filter) {
    verdict = next.complete ? filter->handleOutboundDataComplete(next.flow)
                            : filter->handleOutboundData(next.flow, next.deliver->first,
                                                         platform::ByteView(next.deliver->second));
  }
  std::unique_lock lock(mutex_);
  if (Flow* flow = find(key, next.flow.id)) applyData(*flow, verdict, lock);
}

// Verdicts.

void NfqueueFlowSource::applyNew(Flow& flow, NewFlowVerdict verdict,
                                 std::unique_lock<std::mutex>& lock) {
  flow.report = verdict.report;
  switch (verdict.kind) {
    case NewFlowVerdict::Kind::allow:
      letThrough(flow);
      return;
    case NewFlowVerdict::Kind::drop:
      refuse(flow);
      return;
    case NewFlowVerdict::Kind::pause:
      flow.stage = Stage::paused;
      flow.dataPhase = false;
      applyEarly(flow, lock);
      return;
    case NewFlowVerdict::Kind::filterData:
      break;
  }
  flow.stage = Stage::reading;
  flow.dataPhase = true;
  flow.stageSince = now();
  if (flow.key.protocol != PacketView::tcp) return;
  // The handshake passes; its packets are not marked, so the first bytes still come here.
  for (const auto& [id, mark] : flow.held) queue_->verdict(id, KernelQueue::Verdict::accept);
  flow.held.clear();
  flow.heldBytes = 0;
  flow.heldSince.reset();
}

void NfqueueFlowSource::applyData(Flow& flow, DataVerdict verdict,
                                  std::unique_lock<std::mutex>& lock) {
  flow.report = flow.report || verdict.report;
  flow.dataPhase = true;
  switch (verdict.kind) {
    case DataVerdict::Kind::allow:
      letThrough(flow);
      return;
    case DataVerdict::Kind::drop:
      refuse(flow);
      return;
    case DataVerdict::Kind::pause:
      flow.stage = Stage::paused;
      applyEarly(flow, lock);
      return;
    case DataVerdict::Kind::passPeek:
      if (verdict.passBytes >= DataVerdict::passAllBytes || verdict.peekBytes == 0) {
        letThrough(flow);
        return;
      }
      // More bytes are wanted: the packets stay held until they come.
      flow.stage = Stage::reading;
      return;
  }
}

void NfqueueFlowSource::applyEarly(Flow& flow, std::unique_lock<std::mutex>& lock) {
  if (!flow.early) return;
  const Early early = *std::exchange(flow.early, std::nullopt);
  if (const auto* data = std::get_if<DataVerdict>(&early)) {
    applyData(flow, *data, lock);
  } else {
    applyNew(flow, std::get<NewFlowVerdict>(early), lock);
  }
}

void NfqueueFlowSource::resumeFlow(const FlowID& id, NewFlowVerdict verdict) {
  std::unique_lock lock(mutex_);
  Flow* flow = byId(id);
  if (flow == nullptr) return;
  if (flow->stage == Stage::deciding) {
    flow->early = verdict;
    return;
  }
  if (flow->stage != Stage::paused || flow->dataPhase) return;
  const FlowKey key = flow->key;
  applyNew(*flow, verdict, lock);
  // A paused datagram is not read once resumed: it goes on.
  flow = find(key, id);
  if (flow != nullptr && flow->stage == Stage::reading && key.protocol != PacketView::tcp) {
    letThrough(*flow);
  }
}

void NfqueueFlowSource::resumeFlow(const FlowID& id, DataVerdict verdict) {
  std::unique_lock lock(mutex_);
  Flow* flow = byId(id);
  if (flow == nullptr) return;
  if (flow->stage == Stage::deciding) {
    flow->early = verdict;
    return;
  }
  if (flow->stage != Stage::paused || !flow->dataPhase) return;
  applyData(*flow, verdict, lock);
}

void NfqueueFlowSource::dropFlow(const FlowID& id) {
  FlowKey key;
  {
    const std::lock_guard guard(mutex_);
    if (Flow* flow = byId(id)) {
      refuse(*flow);
      return;
    }
    const auto known = keys_.find(id);
    if (known == keys_.end()) return;
    key = known->second;
    keys_.erase(known);
    open_.erase(key);
  }
  // The tracking entry refuses the connection's next packet; the socket of this machine is
  // closed at once, so its app does not wait for that packet to learn of it.
  const bool marked = cuts_ && cuts_->mark(key, options_.queue.refuseMark, options_.queue.markMask);
  const bool closed = cuts_ && cuts_->destroySocket(key);
  logger_.debug(
      "cut: tracked %{public}s, socket %{public}s",
      {logPublic(marked ? "refused" : "gone"), logPublic(closed ? "closed" : "not here")});
}

void NfqueueFlowSource::letThrough(Flow& flow) {
  if (!flow.held.empty()) {
    // The held packets go through the rules again with the pass mark, which they save on the
    // connection.
    if (queue_) {
      for (const auto& [id, mark] : flow.held) {
        queue_->verdict(id, KernelQueue::Verdict::repeat, marked(mark, options_.queue.passMark));
      }
    }
  } else if (cuts_) {
    // Nothing held to carry the mark: the connection is marked directly.
    cuts_->mark(flow.key, options_.queue.passMark, options_.queue.markMask);
  }
  const FlowKey key = flow.key;
  if (flow.report) remember(key, flow.flow.id);
  forget(key);
}

void NfqueueFlowSource::refuse(Flow& flow) {
  if (flow.held.empty()) {
    if (cuts_) cuts_->mark(flow.key, options_.queue.refuseMark, options_.queue.markMask);
  } else if (queue_) {
    for (const auto& [id, mark] : flow.held) {
      queue_->verdict(id, KernelQueue::Verdict::repeat, marked(mark, options_.queue.refuseMark));
    }
  }
  const FlowKey key = flow.key;
  // The filter may have entered the flow in its table: the end of its tracking reports it closed.
  if (flow.report) remember(key, flow.flow.id);
  forget(key);
}

bool NfqueueFlowSource::hold(Flow& flow, const KernelQueue::Packet& packet, std::size_t bytes) {
  flow.held.emplace_back(packet.id, packet.mark);
  flow.heldBytes += bytes;
  if (!flow.heldSince) flow.heldSince = now();
  const auto& limits = options_.limits;
  if (flow.held.size() <= limits.packetsPerFlow && flow.heldBytes <= limits.bytesPerFlow) {
    return true;
  }
  ++counts_.overLimit;
  logger_.debug("held %{public}ld packets, %{public}ld bytes: let through",
                {logPublic(static_cast<long>(flow.held.size())),
                 logPublic(static_cast<long>(flow.heldBytes))});
  letThrough(flow);
  return false;
}

void NfqueueFlowSource::expire() {
  const double time = now();
  const auto& limits = options_.limits;
  std::vector<FlowKey> late;
  std::vector<FlowKey> idle;
  for (const auto& [key, flow] : flows_) {
    if (flow.stage == Stage::deciding) continue;
    if (flow.heldSince && time - *flow.heldSince > limits.holdSeconds) late.push_back(key);
    if (!flow.heldSince && time - flow.stageSince > limits.idleSeconds) idle.push_back(key);
  }
  for (const auto& key : late) {
    ++counts_.heldTooLong;
    logger_.notice("a flow waited %{public}lds for its verdict: let through",
                   {logPublic(static_cast<long>(limits.holdSeconds))});
    letThrough(flows_.at(key));
  }
  for (const auto& key : idle) letThrough(flows_.at(key));
}

void NfqueueFlowSource::closedConnections() {
  const auto ended = events_->drain();
  std::vector<FlowID> closed;
  {
    const std::lock_guard guard(mutex_);
    for (const auto& key : ended) {
      const auto open = open_.find(key);
      if (open == open_.end()) continue;
      closed.push_back(open->second);
      keys_.erase(open->second);
      open_.erase(open);
    }
  }
  const auto filter = handler();
  if (!filter) return;
  for (const auto& id : closed) filter->handleReport({FlowReport::Event::flowClosed, id});
}

// Tables.

void NfqueueFlowSource::remember(const FlowKey& key, const FlowID& id) {
  open_[key] = id;
  keys_[id] = key;
  openOrder_.push_back(key);
  while (open_.size() > options_.limits.openFlows && !openOrder_.empty()) {
    const auto oldest = open_.find(openOrder_.front());
    openOrder_.pop_front();
    if (oldest == open_.end()) continue;
    keys_.erase(oldest->second);
    open_.erase(oldest);
  }
  // Keys of flows closed meanwhile linger in the order; it is rebuilt before it grows far.
  if (openOrder_.size() > 2 * options_.limits.openFlows) {
    openOrder_.clear();
    for (const auto& [openKey, openId] : open_) openOrder_.push_back(openKey);
  }
}

void NfqueueFlowSource::forget(const FlowKey& key) {
  const auto found = flows_.find(key);
  if (found == flows_.end()) return;
  const auto open = open_.find(key);
  if (open == open_.end() || open->second != found->second.flow.id) {
    keys_.erase(found->second.flow.id);
  }
  flows_.erase(found);
}

NfqueueFlowSource::Flow* NfqueueFlowSource::byId(const FlowID& id) {
  const auto known = keys_.find(id);
  if (known == keys_.end()) return nullptr;
  return find(known->second, id);
}

NfqueueFlowSource::Flow* NfqueueFlowSource::find(const FlowKey& key, const FlowID& id) {
  const auto found = flows_.find(key);
  if (found == flows_.end() || found->second.flow.id != id) return nullptr;
  return &found->second;
}

FlowID NfqueueFlowSource::nextId() {
  const std::lock_guard guard(mutex_);
  FlowID id;
  std::copy(idSalt_.begin(), idSalt_.end(), id.bytes.begin());
  const std::uint64_t n = ++sequence_;
  for (int i = 0; i < 8; ++i) id.bytes[8 + i] = static_cast<std::uint8_t>(n >> (8 * i));
  return id;
}

std::uint32_t NfqueueFlowSource::marked(std::uint32_t mark, std::uint32_t value) const {
  return (mark & ~options_.queue.markMask) | (value & options_.queue.markMask);
}

}  // namespace netext::filter
