#include "platform/xpc/connection.hpp"

#include <mutex>
#include <utility>

#include "platform/json/json.hpp"

namespace platform::xpc {

std::string_view connectionErrorName(ConnectionError error) {
  switch (error) {
    case ConnectionError::interrupted:
      return "interrupted";
    case ConnectionError::invalidated:
      return "invalidated";
    case ConnectionError::notHandled:
      return "notHandled";
    case ConnectionError::replyDropped:
      return "replyDropped";
    case ConnectionError::malformedReply:
      return "malformedReply";
  }
  return "invalidated";
}

struct Reply::State {
  State(Send send, Dropped dropped) : send(std::move(send)), dropped(std::move(dropped)) {}
  ~State() {
    if (dropped) dropped();
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // Hands out the sender once; later answers find nothing.
  Send take() {
    std::lock_guard lock(mutex);
    dropped = nullptr;
    return std::exchange(send, nullptr);
  }

  std::mutex mutex;
  Send send;
  Dropped dropped;
};

Reply::Reply(Send send, Dropped dropped)
    : state_(std::make_shared<State>(std::move(send), std::move(dropped))) {}

void Reply::operator()(std::optional<Json> value) const {
  if (!state_) return;
  if (auto send = state_->take()) send(std::move(value));
}

}  // namespace platform::xpc
