#include "platform/net/path_monitor.hpp"

#include <utility>

namespace platform::net {

struct PathSubscribers::Subscriber {
  Executor* executor = nullptr;
  PathMonitor::Handler handler;
  // Held while the handler runs and while the subscription ends, so that cancel() waits for a
  // run under way; recursive so that a handler may cancel its own subscription.
  std::recursive_mutex running;
  bool active = true;
};

PathSubscription::PathSubscription(PathSubscription&& other) noexcept
    : registry_(std::move(other.registry_)), id_(other.id_) {
  other.registry_.reset();
}

PathSubscription& PathSubscription::operator=(PathSubscription&& other) noexcept {
  if (this != &other) {
    cancel();
    registry_ = std::move(other.registry_);
    id_ = other.id_;
    other.registry_.reset();
  }
  return *this;
}

void PathSubscription::cancel() {
  if (auto registry = registry_.lock()) registry->remove(id_);
  registry_.reset();
}

std::shared_ptr<PathSubscribers> PathSubscribers::make() {
  return std::shared_ptr<PathSubscribers>(new PathSubscribers());
}

PathSubscription PathSubscribers::add(Executor& executor, PathMonitor::Handler handler) {
  auto subscriber = std::make_shared<Subscriber>();
  subscriber->executor = &executor;
  subscriber->handler = std::move(handler);
  std::lock_guard lock(mutex_);
  const std::uint64_t id = nextId_++;
  subscribers_.emplace(id, subscriber);
  if (last_) post(subscriber, *last_);
  return PathSubscription(weak_from_this(), id);
}

void PathSubscribers::remove(std::uint64_t id) {
  std::shared_ptr<Subscriber> subscriber;
  {
    std::lock_guard lock(mutex_);
    auto it = subscribers_.find(id);
    if (it == subscribers_.end()) return;
    subscriber = std::move(it->second);
    subscribers_.erase(it);
  }
  std::lock_guard running(subscriber->running);
  subscriber->active = false;
}

void PathSubscribers::deliver(const NetworkPath& path) {
  std::lock_guard lock(mutex_);
  last_ = path;
  // Posting under the lock: once remove() has taken a subscriber out, its executor is never
  // touched again.
  for (const auto& [id, subscriber] : subscribers_) post(subscriber, path);
}

void PathSubscribers::post(const std::shared_ptr<Subscriber>& subscriber, const NetworkPath& path) {
  subscriber->executor->post([subscriber, path] {
    std::lock_guard running(subscriber->running);
    if (subscriber->active) subscriber->handler(path);
  });
}

std::optional<NetworkPath> PathSubscribers::last() const {
  std::lock_guard lock(mutex_);
  return last_;
}

std::size_t PathSubscribers::count() const {
  std::lock_guard lock(mutex_);
  return subscribers_.size();
}

}  // namespace platform::net
