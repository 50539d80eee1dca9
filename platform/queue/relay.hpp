#pragma once

// Hands events to a handler on the queue its caller chose, until closed: how a layer whose work
// happens on a thread of its own (a bus, a watcher) delivers what it sees.
//
//   Relay<SessionChange> relay(queue, observer);
//   relay.send(SessionChange::locked);   // from any thread: the observer runs on `queue`
//   relay.close();                       // no observer starts after this returns
//
// Copies share one relay. A default-made relay sends nothing.

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include "platform/queue/executor.hpp"

namespace platform {

template <class... Args>
class Relay {
 public:
  using Handler = std::function<void(Args...)>;

  Relay() = default;
  Relay(Executor& queue, Handler handler)
      : state_(std::make_shared<State>(queue, std::move(handler))) {}

  // Posts one run of the handler with these values, unless closed or without a handler. Any
  // thread.
  void send(Args... args) const {
    if (!state_ || !state_->open.load() || !state_->handler) return;
    state_->queue.post([state = state_, ... values = std::move(args)]() mutable {
      if (state->open.load()) state->handler(std::move(values)...);
    });
  }

  // Once this returns no run starts, also of values sent before (one already running finishes).
  // Idempotent; any thread.
  void close() const {
    if (state_) state_->open.store(false);
  }

 private:
  struct State {
    State(Executor& queue, Handler handler) : queue(queue), handler(std::move(handler)) {}
    Executor& queue;
    const Handler handler;
    std::atomic<bool> open{true};
  };
  std::shared_ptr<State> state_;
};

}  // namespace platform
