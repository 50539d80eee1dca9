#pragma once

// A back end's event watch: a connection of its own whose X events a pump reads and the watch
// turns into events of ours on the caller's queue; and the slot that keeps at most one watch at a
// time, made by start() and ended by stop() or the slot's end.

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/desktop/internal/event_delivery.hpp"
#include "platform/desktop/internal/x11_connection.hpp"
#include "platform/desktop/x11_open.hpp"
#include "platform/queue/executor.hpp"

namespace platform::desktop::x11 {

template <class Event>
class Watcher {
 public:
  Watcher(std::unique_ptr<Connection> connection, Executor& queue,
          std::function<void(const Event&)> handler)
      : connection_(std::move(connection)), delivery_(queue, std::move(handler)) {}
  // A subclass calls stop() in its own destructor: the pump calls on() until it stops.
  virtual ~Watcher() = default;
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;

  // Once it returns no event is read and no handler starts.
  void stop() {
    if (pump_) pump_->stop();
    delivery_.end();
  }

 protected:
  // Starts reading, once the subclass has chosen the events it wants and read where things
  // stand; on() runs on the pump's thread from then on.
  void begin() {
    connection_->sync();
    pump_ = std::make_unique<EventPump>(*connection_, [this](_XEvent& event) { on(event); });
  }
  virtual void on(_XEvent& event) = 0;

  Connection& connection() { return *connection_; }
  internal::EventDelivery<Event>& delivery() { return delivery_; }

 private:
  std::unique_ptr<Connection> connection_;
  internal::EventDelivery<Event> delivery_;
  std::unique_ptr<EventPump> pump_;
};

// `Watch` is made from (its connection, args...) and has stop().
template <class Watch>
class WatchSlot {
 public:
  WatchSlot() = default;
  ~WatchSlot() { stop(); }
  WatchSlot(const WatchSlot&) = delete;
  WatchSlot& operator=(const WatchSlot&) = delete;

  // False when a watch runs already or the display cannot be reached.
  template <class... Args>
  bool start(const X11Options& options, Args&&... args) {
    std::lock_guard lock(mutex_);
    if (watch_) return false;
    auto connection = Connection::open(options);
    if (!connection) return false;
    watch_ = std::make_unique<Watch>(std::move(*connection), std::forward<Args>(args)...);
    return true;
  }

  void stop() {
    std::lock_guard lock(mutex_);
    if (!watch_) return;
    watch_->stop();
    watch_.reset();
  }

 private:
  std::mutex mutex_;
  std::unique_ptr<Watch> watch_;
};

}  // namespace platform::desktop::x11
