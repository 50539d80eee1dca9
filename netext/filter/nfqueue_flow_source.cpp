/*
 * Runs the filter on live traffic: a reader thread drains the kernel queue, asks the FlowTable
 * about each packet, calls the filter where it must judge, and turns the table's Actions into
 * verdicts and marks. The table, the handler and the id sequence are shared with the threads that
 * resume, drop and stop, and are guarded by mutex_. The filter is called with that mutex released,
 * so that it may call back into this object. A start binds the queue before the rules and the
 * reader; a stop ends the reader before it lets the queue go.
 */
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
#include "netext/filter/kernel_queue.hpp"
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
// How many packets after an opening's bare ACK are looked at for the first bytes that make it
// needless.
constexpr std::size_t kSupersedingLookahead = 8;
// Longest a stop waits for the filter's own stop to complete.
constexpr auto kStopWait = std::chrono::seconds(8);

// An IPv4 address takes the first 4 of the 16 bytes. Bytes that make no address give a default
// IPAddress instead of an error.
wire::IPAddress addressOf(const std::array<std::uint8_t, 16>& bytes, bool v6) {
  const auto address = wire::IPAddress::raw(
      std::span<const std::uint8_t>(bytes.data(), v6 ? std::size_t{16} : std::size_t{4}));
  return address.value_or(wire::IPAddress{});
}

}  // namespace

NfqueueFlowSource::NfqueueFlowSource(platform::tools::ToolRunner& runner,
                                     const platform::Clock& clock, const platform::Logger& logger,
                                     Options options, QueueOpener openQueue)
    : runner_(runner),
      clock_(clock),
      logger_(logger.withCategory("filter")),
      options_(std::move(options)),
      openQueue_(std::move(openQueue)),
      rules_(runner_, options_.queue, options_.tools),
      table_(options_.limits, {.mask = options_.queue.markMask,
                               .pass = options_.queue.passMark,
                               .refuse = options_.queue.refuseMark,
                               .opening = options_.queue.openingMark}) {
  const auto salt = platform::crypto::randomBytes(idSalt_.size());
  std::copy(salt.begin(), salt.end(), idSalt_.begin());
}

std::unique_ptr<PacketQueue> NfqueueFlowSource::openKernelQueue(std::uint16_t queue,
                                                                std::uint32_t length) {
  return std::make_unique<KernelQueue>(queue, length);
}

// Ends the reader without telling the filter, which is left to stop. The join has to come before
// the members go, as run uses them.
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

// The source does not own the filter, so this is null once the filter is gone. The returned
// pointer keeps it alive for the length of a call, and each caller must check it.
std::shared_ptr<FlowHandler> NfqueueFlowSource::handler() const {
  const std::lock_guard guard(mutex_);
  return handler_.lock();
}

// Start and stop.

std::optional<std::string> NfqueueFlowSource::start() {
  const auto filter = handler();
  if (!filter) throw std::logic_error("no content filter is attached to the flow source");
  // This text stands if the filter never answers. The callback refers to this local, so it must
  // not be called after startFilter has returned.
  std::optional<std::string> result = std::string("the content filter did not start");
  // Settings are applied at once here, so the filter has answered when this returns.
  filter->startFilter([&result](std::optional<std::string> error) { result = std::move(error); });
  return result;
}

// Reports its outcome through `done`, on the calling thread. While a reader is running it changes
// nothing and reports success.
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
    auto queue = openQueue_(options_.queue.queue, kQueueLength);
    // Kept across a stop and reused by the next start, unlike the queue and the events, which are
    // made anew.
    if (!cuts_) cuts_ = std::make_unique<KernelCuts>();
    try {
      events_ = std::make_unique<ConntrackEvents>();
    } catch (const std::system_error& failure) {
      logger_.error("no connection tracking events, closed flows go unreported: %{public}s",
                    {logPublic(failure.what())});
    }
    // Nothing reads the eventfd, so once a stop has written to it, it stays readable. Each start
    // needs a fresh one, or poll would return at once in every round.
    wake_ = platform::fs::OwnedFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wake_.valid()) throw std::system_error(errno, std::generic_category(), "eventfd");
    // Until the rules are in, the queue belongs to the local variable alone: a failure here closes
    // it on the way out and queue_ is left as it was.
    if (auto error = rules_.install()) {
      done("no queue rules: " + *error);
      return;
    }
    {
      const std::lock_guard guard(mutex_);
      queue_ = std::move(queue);
    }
    // The last stop left this true, and run checks it first, so it is cleared before the thread
    // begins.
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
  // Only the first stop after a successful start goes on; a repeated one, or one with no start
  // before it, returns here.
  if (!std::exchange(started_, false)) return;
  if (const auto filter = handler()) {
    // Shared with the callback, so that a filter answering after the wait has run out still has a
    // promise to set.
    auto stopped = std::make_shared<std::promise<void>>();
    auto future = stopped->get_future();
    filter->stopFilter(reason, [stopped] { stopped->set_value(); });
    future.wait_for(kStopWait);
  }
  // run uses queue_ without the mutex, so the reader must have ended before the queue is drained
  // here and reset below.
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
      queue_->verdict(packet.id, PacketQueue::Verdict::accept);
    }
  }
  // The verdicts on held packets go out through queue_, so this has to come before the reset.
  carryOut(table_.clear());
  queue_.reset();
  events_.reset();
}

NfqueueFlowSource::Counts NfqueueFlowSource::counts() const {
  const std::lock_guard guard(mutex_);
  return table_.counts();
}

std::optional<std::string> NfqueueFlowSource::toolInUse() const { return rules_.toolInUse(); }

// The reader.

void NfqueueFlowSource::run() {
  // A round comes at least about every 100 ms, so flows held too long are let through even when no
  // packet arrives. The wake descriptor only ends the wait; stopping_ is what ends the loop.
  while (!stopping_) {
    // Without connection tracking events the descriptors are -1, which poll passes over with no
    // events set.
    pollfd fds[4] = {{queue_->fd(), POLLIN, 0},
                     {wake_.get(), POLLIN, 0},
                     {events_ ? events_->fd() : -1, POLLIN, 0},
                     {events_ ? events_->closingFd() : -1, POLLIN, 0}};
    ::poll(fds, 4, kTickMilliseconds);
    if (stopping_) break;
    if ((fds[0].revents & POLLIN) != 0) {
      const auto packets = queue_->drain();
      // Needless ACKs are dropped once the rest is judged: nothing waits for their verdicts.
      std::vector<std::uint32_t> needless;
      // Each packet has its own try, so that a failure on one does not keep the rest of the batch
      // from being judged.
      for (std::size_t i = 0; i < packets.size(); ++i) {
        try {
          if (superseded(packets, i)) {
            needless.push_back(packets[i].id);
            continue;
          }
          onPacket(packets[i]);
        } catch (const std::exception& failure) {
          logger_.error("queue: %{public}s", {logPublic(failure.what())});
        }
      }
      for (const auto id : needless) queue_->verdict(id, PacketQueue::Verdict::drop);
    }
    if (((fds[2].revents | fds[3].revents) & POLLIN) != 0) closedConnections();
    const std::lock_guard guard(mutex_);
    carryOut(table_.expire(now()));
  }
}

// Looks only within the batch just drained. With 20 packets and index 3, `end` is 12 and packets 4
// to 11 are tried; at index 18 only packet 19 is left.
bool NfqueueFlowSource::superseded(const std::vector<PacketQueue::Packet>& packets,
                                   std::size_t index) {
  const auto ack = PacketView::read(packets[index].bytes);
  if (!ack || ack->key.protocol != PacketView::tcp || !ack->payload.empty()) return false;
  // The app's first bytes follow its handshake's ACK closely: a few packets on at most.
  const std::size_t end = std::min(packets.size(), index + 1 + kSupersedingLookahead);
  const std::lock_guard guard(mutex_);
  for (std::size_t j = index + 1; j < end; ++j) {
    const auto later = PacketView::read(packets[j].bytes);
    if (later && table_.supersedes(*later, *ack, packets[index].mark)) return true;
  }
  return false;
}

// Only the reader gets here, and only from here are flows opened, so no other thread can open the
// same flow between the holds check and newFlow.
void NfqueueFlowSource::onPacket(const PacketQueue::Packet& packet) {
  const auto view = PacketView::read(packet.bytes);
  std::unique_lock lock(mutex_);
  if (!view) {
    carryOut(table_.unreadable(packet.id));
    return;
  }
  if (!table_.holds(view->key)) {
    // newFlow takes the mutex itself and calls the filter, so the lock cannot be kept.
    lock.unlock();
    newFlow(packet, *view);
    return;
  }
  auto actions = table_.packet(*view, packet.id, packet.mark, now());
  carryOut(actions);
  lock.unlock();
  // The verdicts are out already; the handover goes to the filter, which must be called without
  // the lock.
  handOn(view->key, std::move(actions.handover));
}

void NfqueueFlowSource::newFlow(const PacketQueue::Packet& packet, const PacketView& view) {
  {
    const std::lock_guard guard(mutex_);
    if (const auto away = table_.turnAway(view, packet.id, packet.mark, now())) {
      carryOut(*away);
      return;
    }
  }
  // Looked up only for packets that open a flow, and outside the mutex, so that resumes and drops
  // do not wait for it.
  const auto owner = owners_.find(view.key);

  FilterFlow flow;
  flow.id = nextId();
  flow.socketProtocol =
      view.key.protocol == PacketView::tcp ? FilterFlow::tcpProtocol : FilterFlow::udpProtocol;
  flow.app = owner;
  flow.remote = RemoteEndpoint{addressOf(view.key.destination, view.key.v6),
                               static_cast<long>(view.key.destinationPort)};
  {
    const std::lock_guard guard(mutex_);
    // Entered before the filter is asked: the filter may resume or drop the flow by its id before
    // handleNewFlow returns, and the table has to know that id by then.
    table_.open(flow, view, packet.id, packet.mark, now());
  }
  const auto filter = handler();
  const NewFlowVerdict verdict = filter ? filter->handleNewFlow(flow) : NewFlowVerdict::allow();

  std::unique_lock lock(mutex_);
  // The lock was free while the filter judged, so the flow may have changed. The id goes along
  // with the key to tell this flow from another on the same connection.
  auto actions = table_.newFlowDecided(view.key, flow.id, verdict, view.payload, now());
  carryOut(actions);
  lock.unlock();
  handOn(view.key, std::move(actions.handover));
}

// Does nothing without a handover. One that is not complete must carry bytes, as they are read
// here unchecked.
void NfqueueFlowSource::handOn(const FlowKey& key, std::optional<FlowTable::Handover> handover) {
  if (!handover) return;
  const auto filter = handler();
  // This verdict stands when the filter is gone: its flows are let through, as new ones are.
  DataVerdict verdict = DataVerdict::allow();
  if (filter) {
    verdict = handover->complete
                  ? filter->handleOutboundDataComplete(handover->flow)
                  : filter->handleOutboundData(handover->flow, handover->bytes->offset,
                                               platform::ByteView(handover->bytes->bytes));
  }
  const std::lock_guard guard(mutex_);
  carryOut(table_.dataDecided(key, handover->flow.id, verdict, now()));
}

// Every caller holds mutex_. The handover and the cut are not acted on here: the first calls the
// filter and the second may wait for the kernel, so both are left to callers that have released
// the lock.
void NfqueueFlowSource::carryOut(const FlowTable::Actions& actions) {
  if (queue_) {
    // There is no queue before a start or after a stop, and a resume or drop can still come then.
    for (const auto& sent : actions.verdicts) queue_->verdict(sent.id, sent.verdict, sent.mark);
  }
  if (cuts_) {
    for (const auto& set : actions.marks) cuts_->mark(set.key, set.mark, options_.queue.markMask);
  }
  for (const auto& unjudged : actions.unjudged) {
    if (unjudged.why == FlowTable::Unjudged::Why::heldTooLong) {
      logger_.notice("a flow waited %{public}lds for its verdict: let through",
                     {logPublic(static_cast<long>(options_.limits.holdSeconds))});
    } else {
      logger_.debug("held %{public}ld packets, %{public}ld bytes: let through",
                    {logPublic(static_cast<long>(unjudged.packets)),
                     logPublic(static_cast<long>(unjudged.bytes))});
    }
  }
}

// The filter's resumes and drops.

void NfqueueFlowSource::resumeFlow(const FlowID& id, NewFlowVerdict verdict) {
  // The verdicts are sent from the calling thread; the reader need not wake for them.
  const std::lock_guard guard(mutex_);
  carryOut(table_.resume(id, verdict, now()));
}

void NfqueueFlowSource::resumeFlow(const FlowID& id, DataVerdict verdict) {
  const std::lock_guard guard(mutex_);
  carryOut(table_.resume(id, verdict, now()));
}

void NfqueueFlowSource::dropFlow(const FlowID& id) {
  FlowTable::Actions actions;
  {
    const std::lock_guard guard(mutex_);
    actions = table_.drop(id);
    carryOut(actions);
  }
  // Outside the mutex, because closing the socket can wait up to a second for the kernel's answer
  // and would hold up the reader.
  if (actions.cut) cut(*actions.cut);
}

void NfqueueFlowSource::cut(const FlowKey& key) {
  // The tracking entry refuses the connection's next packet; the socket of this machine is
  // closed at once, so its app does not wait for that packet to learn of it.
  const bool marked = cuts_ && cuts_->mark(key, options_.queue.refuseMark, options_.queue.markMask);
  const bool closed = cuts_ && cuts_->destroySocket(key);
  // Neither result is an error: the connection may have ended by itself, and destroySocket answers
  // false for anything but TCP.
  logger_.debug(
      "cut: tracked %{public}s, socket %{public}s",
      {logPublic(marked ? "refused" : "gone"), logPublic(closed ? "closed" : "not here")});
}

// Called only when an events descriptor is readable, so events_ is set. The table is told before
// the filter is looked for, so ended flows are forgotten even when no one is left to hear of them.
void NfqueueFlowSource::closedConnections() {
  const auto ended = events_->drain();
  std::vector<FlowID> closed;
  {
    const std::lock_guard guard(mutex_);
    closed = table_.closed(ended);
  }
  const auto filter = handler();
  if (!filter) return;
  for (const auto& id : closed) filter->handleReport({FlowReport::Event::flowClosed, id});
}

// Flow ids.

FlowID NfqueueFlowSource::nextId() {
  // Callers must not hold mutex_, as it is taken here to guard the sequence.
  const std::lock_guard guard(mutex_);
  FlowID id;
  std::copy(idSalt_.begin(), idSalt_.end(), id.bytes.begin());
  const std::uint64_t n = ++sequence_;
  // Bytes 8 to 15 hold the counter, lowest byte first: for n = 258, byte 8 is 2, byte 9 is 1 and
  // the rest are 0. The counter keeps ids apart within this source, the random salt from those of
  // another.
  for (int i = 0; i < 8; ++i) id.bytes[8 + i] = static_cast<std::uint8_t>(n >> (8 * i));
  return id;
}

}  // namespace netext::filter
