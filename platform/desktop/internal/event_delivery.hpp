#pragma once

// Hands a watcher's events to the caller's queue, and stops handing them once the watch ends:
// tasks already queued then run without calling the handler.

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/queue/executor.hpp"

namespace platform::desktop::internal {

template <class Event>
class EventDelivery {
 public:
  using Handler = std::function<void(const Event&)>;
  // Kinds of event that postOnce() keeps to one waiting at a time.
  static constexpr std::size_t kOnceKinds = 4;

  EventDelivery(Executor& queue, Handler handler)
      : queue_(queue), state_(std::make_shared<State>(std::move(handler))) {}

  void post(Event event) {
    queue_.post([state = state_, event = std::move(event)] {
      if (state->live.load()) state->handler(event);
    });
  }

  // For events that only say "read again": posts `event` unless one of the same `kind` (below
  // kOnceKinds) still waits for the handler.
  void postOnce(std::size_t kind, Event event) {
    if (state_->pending[kind].exchange(true)) return;
    queue_.post([state = state_, kind, event = std::move(event)] {
      state->pending[kind].store(false);
      if (state->live.load()) state->handler(event);
    });
  }

  // No handler starts after this returns.
  void end() { state_->live.store(false); }

 private:
  struct State {
    explicit State(Handler h) : handler(std::move(h)) {}
    Handler handler;
    std::atomic<bool> live{true};
    std::array<std::atomic<bool>, kOnceKinds> pending{};
  };

  Executor& queue_;
  std::shared_ptr<State> state_;
};

// A delivery that starts and stops with its owner's start() and stop(); posts while stopped go
// nowhere. Guarded by its owner's lock.
template <class Event>
class DeliverySlot {
 public:
  bool start(Executor& queue, typename EventDelivery<Event>::Handler handler) {
    if (delivery_) return false;
    delivery_.emplace(queue, std::move(handler));
    return true;
  }
  void stop() {
    if (delivery_) delivery_->end();
    delivery_.reset();
  }
  void post(Event event) {
    if (delivery_) delivery_->post(std::move(event));
  }

 private:
  std::optional<EventDelivery<Event>> delivery_;
};

}  // namespace platform::desktop::internal
