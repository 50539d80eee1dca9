#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>

#include "platform/xpc/connection.hpp"

namespace platform::xpc {

// The one answer to a call, or the error that came instead, for a thread that waits on it:
// onValue() and onError() are handed to the call and run on the connection's threads; the first
// of them to run decides. For programs that make calls one after another (tools and test peers).
template <class T>
class AwaitedReply {
 public:
  std::function<void(T)> onValue() {
    return [state = state_](T value) { state->set(std::move(value)); };
  }
  ErrorHandler onError() {
    return [state = state_](ConnectionError error) { state->set(error); };
  }

  // The answer or the error; nothing when neither came within `patience`.
  template <class Rep, class Period>
  std::optional<std::variant<T, ConnectionError>> wait(
      std::chrono::duration<Rep, Period> patience) {
    std::unique_lock lock(state_->mutex);
    state_->changed.wait_for(lock, patience, [&] { return state_->value.has_value(); });
    return state_->value;
  }

 private:
  struct State {
    void set(std::variant<T, ConnectionError> value) {
      std::lock_guard lock(mutex);
      if (!this->value) this->value = std::move(value);
      changed.notify_all();
    }
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::variant<T, ConnectionError>> value;
  };
  // Shared with the handlers, which may outlive the waiter.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform::xpc
