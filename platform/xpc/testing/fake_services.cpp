#include "platform/xpc/testing/fake_services.hpp"

#include <optional>
#include <utility>

#include "platform/json/json.hpp"
#include "platform/xpc/connection_settings.hpp"

namespace platform::xpc {

class FakeEnd;

struct FakeServices::State {
  explicit State(Executor& executor) : executor(executor) {}

  Executor& executor;
  PeerIdentity clientIdentity;
  mutable std::mutex mutex;
  struct Service {
    AcceptHandler accept;
    PeerIdentity identity;
  };
  std::map<std::string, Service, std::less<>> services;
  std::vector<std::weak_ptr<FakeEnd>> ends;  // service-side ends, for dropConnections
  std::vector<FakeServices::Sent> sent;
  std::vector<std::string> requirements;
};

namespace {
using State = FakeServices::State;
}

// One end of an in-memory connection. State is guarded by `mutex_`; user
// code always runs from tasks on the executor, never under the lock.
class FakeEnd final : public SettledConnection, public std::enable_shared_from_this<FakeEnd> {
 public:
  enum class Role { client, service };

  FakeEnd(std::shared_ptr<State> state, std::string name, std::string requirement, Role role)
      : state_(std::move(state)),
        name_(std::move(name)),
        requirement_(std::move(requirement)),
        role_(role) {}

  const std::string& serviceName() const override { return name_; }

  void resume() override {
    post([self = shared_from_this()] {
      bool connect = false;
      {
        std::lock_guard lock(self->mutex_);
        if (self->phase_ != Phase::suspended) return;
        self->phase_ = self->role_ == Role::service ? Phase::connected : Phase::idle;
        connect = self->role_ == Role::client && !self->waiting_.empty();
      }
      if (connect) self->connectNow();
      self->flush();
    });
  }

  void invalidate() override {
    post([self = shared_from_this()] { self->invalidateNow(true); });
  }

  void send(std::string method, Json argument, ErrorHandler onError) override {
    platform::json::dump(argument);  // throws for an argument with no JSON form
    record(method);
    enqueue(
        Message{std::move(method), std::move(argument), std::nullopt, nullptr, std::move(onError)});
  }

  void call(std::string method, Json argument, ReplyHandler onReply,
            ErrorHandler onError) override {
    platform::json::dump(argument);
    record(method);
    std::uint64_t id = 0;
    {
      std::lock_guard lock(mutex_);
      id = nextId_++;
    }
    enqueue(Message{std::move(method), std::move(argument), id, std::move(onReply),
                    std::move(onError)});
  }

  // --- used by the fake itself ---

  void link(const std::shared_ptr<FakeEnd>& other, PeerIdentity peer) {
    settings_.setPeer(std::move(peer));
    std::lock_guard lock(mutex_);
    other_ = other;
    // The client keeps its service end alive, as the system keeps a live
    // connection; the service end only points back.
    if (role_ == Role::client) keep_ = other;
  }

  // The other end went away.
  void peerGone() {
    post([self = shared_from_this()] {
      if (self->role_ == Role::client) {
        self->interrupted();
      } else {
        self->invalidateNow(false);
      }
    });
  }

 private:
  enum class Phase { suspended, idle, connected, invalidated };

  struct Message {
    std::string method;
    Json argument;
    std::optional<std::uint64_t> id;  // set for a call
    ReplyHandler onReply;
    ErrorHandler onError;
  };

  void post(std::function<void()> task) { state_->executor.post(std::move(task)); }

  void record(const std::string& method) {
    if (role_ != Role::client) return;
    std::lock_guard lock(state_->mutex);
    state_->sent.push_back(FakeServices::Sent{name_, method});
  }

  void enqueue(Message message) {
    {
      std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(message));
    }
    post([self = shared_from_this()] {
      bool connect = false;
      {
        std::lock_guard lock(self->mutex_);
        if (self->phase_ == Phase::invalidated) {
          auto waiting = std::exchange(self->waiting_, {});
          for (auto& m : waiting) {
            if (m.onError) self->post([m] { m.onError(ConnectionError::invalidated); });
          }
          return;
        }
        connect = self->phase_ == Phase::idle;
      }
      if (connect) self->connectNow();
      self->flush();
    });
  }

  void connectNow() {
    std::optional<State::Service> service;
    {
      std::lock_guard lock(state_->mutex);
      state_->requirements.push_back(requirement_);
      if (const auto it = state_->services.find(name_); it != state_->services.end()) {
        service = it->second;
      }
    }
    if (!service) return invalidateNow(true);
    auto end = std::make_shared<FakeEnd>(state_, name_, requirement_, Role::service);
    end->link(shared_from_this(), state_->clientIdentity);
    link(end, service->identity);
    {
      std::lock_guard lock(state_->mutex);
      state_->ends.push_back(end);
    }
    {
      std::lock_guard lock(mutex_);
      phase_ = Phase::connected;
    }
    if (!service->accept(end)) {
      end->invalidateNow(false);
      invalidateNow(true);
    }
  }

  // Hands every waiting message to the other end.
  void flush() {
    std::vector<Message> messages;
    std::shared_ptr<FakeEnd> other;
    {
      std::lock_guard lock(mutex_);
      if (phase_ != Phase::connected) return;
      other = other_.lock();
      if (!other) return;
      messages = std::exchange(waiting_, {});
      for (auto& m : messages) {
        if (m.id) pending_.emplace(*m.id, std::make_pair(m.onReply, m.onError));
      }
    }
    for (auto& m : messages) {
      post([other, self = shared_from_this(), method = m.method, argument = m.argument, id = m.id] {
        other->receive(self, method, argument, id);
      });
    }
  }

  void receive(const std::shared_ptr<FakeEnd>& from, const std::string& method,
               const Json& argument, std::optional<std::uint64_t> id) {
    {
      std::lock_guard lock(mutex_);
      if (phase_ != Phase::connected) return;
    }
    const Method handler = settings_.method(method);
    std::weak_ptr<FakeEnd> weakFrom = from;
    if (!handler) {
      if (id) from->answered(*id, std::nullopt, ConnectionError::notHandled);
      return;
    }
    CallContext context{settings_.peer().value_or(PeerIdentity{}), shared_from_this()};
    Reply reply;
    if (id) {
      const auto callId = *id;
      reply = Reply(
          [weakFrom, callId](std::optional<Json> value) {
            if (auto f = weakFrom.lock()) f->answered(callId, std::move(value), std::nullopt);
          },
          [weakFrom, callId] {
            if (auto f = weakFrom.lock()) {
              f->answered(callId, std::nullopt, ConnectionError::replyDropped);
            }
          });
    }
    handler(context, argument, std::move(reply));
  }

  // A reply (or failure) to one of this end's calls, from any thread.
  void answered(std::uint64_t id, std::optional<Json> value, std::optional<ConnectionError> error) {
    post([self = shared_from_this(), id, value = std::move(value), error] {
      std::pair<ReplyHandler, ErrorHandler> handlers;
      {
        std::lock_guard lock(self->mutex_);
        const auto it = self->pending_.find(id);
        if (it == self->pending_.end()) return;
        handlers = std::move(it->second);
        self->pending_.erase(it);
      }
      if (error) {
        if (handlers.second) handlers.second(*error);
      } else if (handlers.first) {
        handlers.first(value);
      }
    });
  }

  // The client's service went away: waiting calls fail, the link is gone,
  // and the next message connects again.
  void interrupted() {
    std::function<void()> handler;
    std::vector<ErrorHandler> errors;
    std::shared_ptr<FakeEnd> gone;
    {
      std::lock_guard lock(mutex_);
      if (phase_ != Phase::connected) return;
      phase_ = Phase::idle;
      other_.reset();
      gone = std::move(keep_);
      errors = takeErrors();
    }
    handler = settings_.interruptionHandler();
    for (auto& onError : errors) onError(ConnectionError::interrupted);
    if (handler) handler();
  }

  void invalidateNow(bool tellPeer) {
    std::function<void()> handler;
    std::vector<ErrorHandler> errors;
    std::shared_ptr<FakeEnd> other;
    std::shared_ptr<FakeEnd> gone;
    {
      std::lock_guard lock(mutex_);
      if (phase_ == Phase::invalidated) return;
      phase_ = Phase::invalidated;
      other = other_.lock();
      other_.reset();
      gone = std::move(keep_);
      errors = takeErrors();
    }
    handler = settings_.release();
    for (auto& onError : errors) onError(ConnectionError::invalidated);
    if (handler) handler();
    if (tellPeer && other) other->peerGone();
  }

  // Under mutex_: the error handlers of everything waiting, now failed.
  std::vector<ErrorHandler> takeErrors() {
    std::vector<ErrorHandler> errors;
    for (auto& m : std::exchange(waiting_, {})) {
      if (m.onError) errors.push_back(std::move(m.onError));
    }
    for (auto& [id, handlers] : std::exchange(pending_, {})) {
      if (handlers.second) errors.push_back(std::move(handlers.second));
    }
    return errors;
  }

  const std::shared_ptr<State> state_;
  const std::string name_;
  const std::string requirement_;
  const Role role_;

  mutable std::mutex mutex_;
  Phase phase_ = Phase::suspended;
  std::weak_ptr<FakeEnd> other_;
  std::shared_ptr<FakeEnd> keep_;
  std::vector<Message> waiting_;
  std::map<std::uint64_t, std::pair<ReplyHandler, ErrorHandler>> pending_;
  std::uint64_t nextId_ = 1;
};

FakeServices::FakeServices(Executor& executor, PeerIdentity clientIdentity)
    : state_(std::make_shared<State>(executor)) {
  state_->clientIdentity = std::move(clientIdentity);
}

FakeServices::~FakeServices() = default;

std::shared_ptr<Connection> FakeServices::connect(std::string_view serviceName,
                                                  std::string requirement, FrameCap) {
  return std::make_shared<FakeEnd>(state_, std::string(serviceName), std::move(requirement),
                                   FakeEnd::Role::client);
}

void FakeServices::serve(std::string name, AcceptHandler accept, PeerIdentity serviceIdentity) {
  std::lock_guard lock(state_->mutex);
  state_->services[std::move(name)] = State::Service{std::move(accept), std::move(serviceIdentity)};
}

void FakeServices::remove(std::string_view name) {
  std::lock_guard lock(state_->mutex);
  if (const auto it = state_->services.find(name); it != state_->services.end()) {
    state_->services.erase(it);
  }
}

void FakeServices::dropConnections(std::string_view name) {
  std::vector<std::shared_ptr<FakeEnd>> ends;
  {
    std::lock_guard lock(state_->mutex);
    std::erase_if(state_->ends, [](const std::weak_ptr<FakeEnd>& e) { return e.expired(); });
    for (const auto& weak : state_->ends) {
      if (auto end = weak.lock(); end && end->serviceName() == name) ends.push_back(end);
    }
  }
  for (auto& end : ends) end->invalidate();
}

std::vector<FakeServices::Sent> FakeServices::sent() const {
  std::lock_guard lock(state_->mutex);
  return state_->sent;
}

std::vector<std::string> FakeServices::requirements() const {
  std::lock_guard lock(state_->mutex);
  return state_->requirements;
}

}  // namespace platform::xpc
