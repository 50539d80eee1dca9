/*
 * Keeps a subscription to the network extension's block events and turns them into notices.
 * connect() tries one candidate service name; an answer of true confirms it, while a timer drops a
 * connection left unconfirmed, and its loss leads to the next name. Events then pass from the
 * exported object to blocked(), through the gate and on to the `present` seam. Connection, attempt
 * count, confirmation and gate share lock_, which is released before calling out to the
 * connection, the timers or the seams.
 */
#include "agent/services/blockpage/block_notice_listener.hpp"

#include "lib/browsers/local_day.hpp"
#include "lib/ipc/peer_requirement.hpp"
#include "platform/text/calendar.hpp"

namespace MarvaneBlockPage {

using ServiceConnection = platform::xpc::Connection;

// The exported object holds the listener weakly: the connection must never keep it alive.
class WeakEvents final : public MacIPC::MarvaneNetEvents {
 public:
  explicit WeakEvents(std::weak_ptr<BlockNoticeListener> listener)
      : listener_(std::move(listener)) {}
  void blocked(platform::Bytes event) override {
    // The lock holds the listener alive for the length of this call; an event that arrives after
    // it is gone is dropped.
    if (auto listener = listener_.lock()) listener->blocked(std::move(event));
  }

 private:
  std::weak_ptr<BlockNoticeListener> listener_;
};

// Shared ownership is required: the callbacks are built on weak_from_this, which gives a live
// pointer only when a shared_ptr owns the listener. Making it does not connect it.
std::shared_ptr<BlockNoticeListener> BlockNoticeListener::make(Seams environment) {
  return std::shared_ptr<BlockNoticeListener>(new BlockNoticeListener(std::move(environment)));
}

BlockNoticeListener::BlockNoticeListener(Seams environment)
    : environment_(std::move(environment)) {}

// Without a team or a candidate name this returns with nothing scheduled. Otherwise the handlers
// are set before resume(), so that events and errors find them in place from the start.
void BlockNoticeListener::connect() {
  const auto team = environment_.teamID ? environment_.teamID() : std::nullopt;
  if (!team) return;
  std::vector<std::string> names =
      environment_.candidates(MacIPC::IPCNames(*team, environment_.bundlePrefix));
  if (names.empty()) return;
  std::string name;
  {
    std::lock_guard guard(lock_);
    // The attempt count only grows, and the remainder picks the name: with three names, attempt 4
    // takes the second, 4 % 3 = 1.
    name = names[static_cast<std::size_t>(attempt_ % static_cast<std::int64_t>(names.size()))];
  }
  const std::string requirement =
      MacIPC::PeerRequirement::string(*team, environment_.bundlePrefix + ".net").value_or("");
  auto connection = environment_.connector.connect(name, requirement, MacIPC::kNetServiceFrameCap);
  // The listener owns the connection, so a strong capture in the connection's handlers would keep
  // both alive for good.
  const std::weak_ptr<BlockNoticeListener> weak = weak_from_this();
  connection->setExportedInterface(MacIPC::exportedInterface(std::make_shared<WeakEvents>(weak)));
  // An interrupted connection can still be used, but the restarted service no longer knows its
  // subscribers, so only the subscription is repeated.
  connection->setInterruptionHandler([weak] {
    if (auto self = weak.lock()) self->subscribe();
  });
  // Kept only to compare addresses in connectionLost and never dereferenced, as the connection may
  // be gone by then.
  const ServiceConnection* raw = connection.get();
  const std::size_t count = names.size();
  connection->setInvalidationHandler([weak, raw, count] {
    if (auto self = weak.lock()) self->connectionLost(raw, count);
  });
  connection->resume();
  {
    std::lock_guard guard(lock_);
    connection_ = connection;
    confirmed_ = false;
  }
  subscribe();
  const std::weak_ptr<ServiceConnection> weakConnection = connection;
  // The timer holds the connection weakly too, so waiting for the confirmation does not prolong
  // its life.
  environment_.timers.schedule(kConfirmSeconds, [weak, weakConnection] {
    auto self = weak.lock();
    auto connection = weakConnection.lock();
    if (self && connection) self->dropIfUnconfirmed(connection);
  });
}

// Runs on the first connect and again after an interruption. The answer is tied to the connection
// it was asked on, because another may have taken its place when it arrives.
void BlockNoticeListener::subscribe() {
  std::shared_ptr<ServiceConnection> connection;
  {
    std::lock_guard guard(lock_);
    connection = connection_;
  }
  if (!connection) return;
  MacIPC::NetServiceProxy proxy(connection, [](platform::xpc::ConnectionError) {});
  const std::weak_ptr<BlockNoticeListener> weak = weak_from_this();
  const std::weak_ptr<ServiceConnection> asked = connection;
  proxy.subscribeToBlocksWithReply([weak, asked](bool answer) {
    auto self = weak.lock();
    auto connection = asked.lock();
    if (self && connection) self->confirm(answer, connection);
  });
}

// A refusal changes nothing here: confirmed_ stays as it was, and for a new connection the timer
// from connect() then drops it. An answer from a replaced connection is ignored.
void BlockNoticeListener::confirm(bool answer, const std::shared_ptr<ServiceConnection>& asked) {
  if (!answer) return;
  std::lock_guard guard(lock_);
  if (connection_ == asked) confirmed_ = true;
}

// connection_ is left set, so that the invalidation handler still finds its match in
// connectionLost and moves on to the next name. Invalidating outside the lock matters because that
// handler takes lock_ itself.
void BlockNoticeListener::dropIfUnconfirmed(const std::shared_ptr<ServiceConnection>& connection) {
  std::shared_ptr<ServiceConnection> taken;
  {
    std::lock_guard guard(lock_);
    if (connection_ == connection && !confirmed_) taken = connection_;
  }
  if (taken) taken->invalidate();
}

void BlockNoticeListener::connectionLost(const ServiceConnection* lost, std::size_t candidates) {
  double delay = 0;
  {
    std::lock_guard guard(lock_);
    // A late report about a replaced connection must neither clear the present one nor use up an
    // attempt.
    if (connection_.get() != lost) return;
    connection_.reset();
    ++attempt_;
    // The wait comes once a full round of names has failed: with three names, the losses that
    // bring the count to 1 and 2 retry without delay, and the one that brings it to 3 waits
    // kRoundWaitSeconds. The count is at least 1, since connect() returns early on an empty list.
    if (attempt_ % static_cast<std::int64_t>(candidates) == 0) delay = kRoundWaitSeconds;
  }
  const std::weak_ptr<BlockNoticeListener> weak = weak_from_this();
  environment_.timers.schedule(delay, [weak] {
    if (auto self = weak.lock()) self->connect();
  });
}

// Bytes that do not decode are dropped. onBlock hears of every decoded event, whatever the gate
// decides about a notice. Day and gap are both judged by the event's own time, not by the time it
// arrived.
void BlockNoticeListener::blocked(platform::Bytes bytes) {
  const auto event = MacIPC::IPCMessage::decode<MacIPC::IPCMessage::BlockEvent>(bytes);
  if (!event) return;
  if (environment_.onBlock) environment_.onBlock(*event);
  const bool quiet = environment_.isQuiet ? environment_.isQuiet() : false;
  const std::string day =
      environment_.dayKey ? environment_.dayKey(event->at)
                          : MacBrowsers::LocalDay::key(event->at, platform::Calendar::current());
  std::int64_t untold = 0;
  BlockNotice before;
  bool show = false;
  {
    std::lock_guard guard(lock_);
    // Both copies must be made before shouldPresent, which sets untold to 0 when it lets a notice
    // through. Holding the lock across all three steps keeps `before` the state directly ahead of
    // this notice.
    before = gate_;
    untold = gate_.untold;
    show = gate_.shouldPresent(event->reason, event->fromBrowser, event->at, day, quiet);
  }
  if (!show || !environment_.present) return;
  const std::weak_ptr<BlockNoticeListener> weak = weak_from_this();
  const platform::Date at = event->at;
  // Called without the lock, since a failure may be reported at once and notTold takes lock_
  // again.
  environment_.present(untold, [weak, before, at](const NotShown& whyNot) {
    if (!whyNot) return;
    if (auto self = weak.lock()) self->notTold(before, at, *whyNot);
  });
}

void BlockNoticeListener::notTold(const BlockNotice& before, platform::Date at,
                                  const std::string& why) {
  {
    std::lock_guard guard(lock_);
    gate_.notTold(before, at);
  }
  environment_.log.notice("a block notice not shown: %{public}s", {platform::logPublic(why)});
}

std::int64_t BlockNoticeListener::attempt() const {
  std::lock_guard guard(lock_);
  return attempt_;
}

bool BlockNoticeListener::confirmed() const {
  std::lock_guard guard(lock_);
  return confirmed_;
}

// Returns a copy taken under the lock, so a caller can compare or save it while further blocks
// change the gate.
BlockNotice BlockNoticeListener::gate() const {
  std::lock_guard guard(lock_);
  return gate_;
}

}  // namespace MarvaneBlockPage
