#include "lib/ipc/net_service_client.hpp"

#include <future>
#include <mutex>
#include <utility>

#include "lib/ipc/peer_requirement.hpp"

namespace MacIPC {
namespace {

// A call sends at most this many messages.
constexpr int kMaxMessages = 4;

using platform::Bytes;
using platform::xpc::Connection;
using platform::xpc::ConnectionError;

// The one result of one attempt, whichever comes first of the reply, the
// error handler and the timer; the others find nothing to do.
class ReplyOnce {
 public:
  using Continuation = std::function<void(std::optional<Bytes>)>;

  explicit ReplyOnce(Continuation continuation) : continuation_(std::move(continuation)) {}

  void resume(std::optional<Bytes> data) {
    Continuation continuation;
    platform::TimerHandle timer;
    {
      std::lock_guard lock(mutex_);
      continuation = std::exchange(continuation_, nullptr);
      timer = timer_;
      timer_ = {};
      resumed_ = true;
    }
    // The timer has nothing left to do once the attempt has its result.
    timer.cancel();
    if (continuation) continuation(std::move(data));
  }

  void setTimer(platform::TimerHandle timer) {
    {
      std::lock_guard lock(mutex_);
      if (!resumed_) {
        timer_ = std::move(timer);
        return;
      }
    }
    timer.cancel();
  }

 private:
  std::mutex mutex_;
  Continuation continuation_;
  platform::TimerHandle timer_;
  bool resumed_ = false;
};

// Set when the connection reported an error for the attempt's message.
struct CallRefused {
  std::mutex mutex;
  bool value = false;

  void set() {
    std::lock_guard lock(mutex);
    value = true;
  }
  bool get() {
    std::lock_guard lock(mutex);
    return value;
  }
};

struct CallState {
  double timeout;
  NetServiceClient::Body body;
  NetServiceClient::Completion done;
  int tries = 0;
};

// Errors that mean the message did not get through: the attempt counts as
// refused and the call moves on to the next name. A reply that was dropped
// or malformed came from a service that was reached, and ends the call like
// an absent reply.
bool isRefusal(ConnectionError error) {
  return error == ConnectionError::interrupted || error == ConnectionError::invalidated ||
         error == ConnectionError::notHandled;
}

}  // namespace

struct NetServiceClient::Shared : std::enable_shared_from_this<NetServiceClient::Shared> {
  Shared(std::string bundlePrefix, Environment environment)
      : bundlePrefix(std::move(bundlePrefix)), environment(std::move(environment)) {}

  // The open connection, or a new one to the candidate at `attempt`.
  std::shared_ptr<Connection> connection() {
    std::lock_guard guard(lock);
    if (current) return current;
    const auto team = environment.teamID ? environment.teamID() : std::nullopt;
    if (!team) return nullptr;
    const IPCNames names(*team, bundlePrefix);
    const auto list = environment.candidates(names);
    if (list.empty()) return nullptr;
    const auto size = static_cast<std::int64_t>(list.size());
    const std::string& name = list[static_cast<std::size_t>(attempt % size)];
    const auto requirement = PeerRequirement::string(*team, bundlePrefix + ".net", std::nullopt);
    if (!requirement) return nullptr;
    auto connection = environment.connector.connect(name, *requirement, kNetServiceFrameCap);
    std::weak_ptr<Shared> weakSelf = weak_from_this();
    std::weak_ptr<Connection> weakConnection = connection;
    connection->setInvalidationHandler([weakSelf, weakConnection] {
      auto self = weakSelf.lock();
      if (!self) return;
      std::lock_guard guard(self->lock);
      if (self->current && self->current == weakConnection.lock()) {
        self->current.reset();
        ++self->attempt;
      }
    });
    connection->resume();
    current = connection;
    return connection;
  }

  // Drops the connection after a failed attempt, unless another failure
  // already did.
  void drop(const std::shared_ptr<Connection>& connection) {
    {
      std::lock_guard guard(lock);
      if (current != connection) return;
      current.reset();
      ++attempt;
    }
    connection->invalidate();
  }

  void start(const std::shared_ptr<CallState>& state) {
    auto connection = this->connection();
    if (!connection) return state->done(std::nullopt);
    auto refused = std::make_shared<CallRefused>();
    auto self = shared_from_this();
    auto slot = std::make_shared<ReplyOnce>(
        [self, state, connection, refused](std::optional<Bytes> result) {
          self->finish(state, connection, refused->get(), std::move(result));
        });
    NetServiceProxy proxy(connection, [refused, slot](ConnectionError error) {
      if (isRefusal(error)) refused->set();
      slot->resume(std::nullopt);
    });
    state->body(proxy, [slot](std::optional<Bytes> data) { slot->resume(std::move(data)); });
    slot->setTimer(
        environment.timers.schedule(state->timeout, [slot] { slot->resume(std::nullopt); }));
  }

  void finish(const std::shared_ptr<CallState>& state,
              const std::shared_ptr<Connection>& connection, bool refused,
              std::optional<Bytes> result) {
    if (result) return state->done(std::move(result));
    drop(connection);
    if (refused && ++state->tries < kMaxMessages) return start(state);
    state->done(std::nullopt);
  }

  std::mutex lock;
  std::shared_ptr<Connection> current;
  std::int64_t attempt = 0;
  const std::string bundlePrefix;
  Environment environment;
};

std::string NetServiceClient::agentBundlePrefix(std::optional<std::string_view> identifier) {
  constexpr std::string_view kSuffix = ".agent";
  std::string_view id = identifier.value_or("in.corvella.marvane.mac.agent");
  if (id.ends_with(kSuffix)) id.remove_suffix(kSuffix.size());
  return std::string(id);
}

NetServiceClient::NetServiceClient(std::string bundlePrefix, Environment environment)
    : shared_(std::make_shared<Shared>(std::move(bundlePrefix), std::move(environment))) {}

void NetServiceClient::call(double timeoutSeconds, Body body, Completion done) {
  auto state =
      std::make_shared<CallState>(CallState{timeoutSeconds, std::move(body), std::move(done)});
  shared_->start(state);
}

std::optional<Bytes> NetServiceClient::callAndWait(double timeoutSeconds, Body body) {
  auto promise = std::make_shared<std::promise<std::optional<Bytes>>>();
  auto future = promise->get_future();
  call(timeoutSeconds, std::move(body),
       [promise](std::optional<Bytes> data) { promise->set_value(std::move(data)); });
  return future.get();
}

std::int64_t NetServiceClient::attempt() const {
  std::lock_guard guard(shared_->lock);
  return shared_->attempt;
}

}  // namespace MacIPC
