#pragma once

// A run-once action: however many times and from whichever threads it is run, its action runs
// at most once. Copies share the same action.

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace netext::service {

class Once {
 public:
  explicit Once(std::function<void()> handler) : state_(std::make_shared<State>()) {
    state_->handler = std::move(handler);
  }

  // Takes the action under the lock and runs it, with the lock released, when it was there.
  void operator()() const {
    std::function<void()> handler;
    {
      std::lock_guard lock(state_->lock);
      handler = std::exchange(state_->handler, nullptr);
    }
    if (handler) handler();
  }

 private:
  struct State {
    std::mutex lock;
    std::function<void()> handler;
  };
  std::shared_ptr<State> state_;
};

}  // namespace netext::service
