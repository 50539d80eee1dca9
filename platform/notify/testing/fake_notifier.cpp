#include "platform/notify/testing/fake_notifier.hpp"

#include <atomic>
#include <utility>

namespace platform::notify {

struct FakeNotifier::Registration {
  Registration(std::string name, Executor& queue, Handler handler)
      : name(std::move(name)), queue(queue), handler(std::move(handler)) {}
  const std::string name;
  Executor& queue;
  const Handler handler;
  std::atomic<bool> active{true};
};

void FakeNotifier::post(std::string_view name) {
  if (!isValidNotificationName(name)) return;
  std::vector<std::shared_ptr<Registration>> woken;
  {
    const std::lock_guard lock(mutex_);
    posted_.emplace_back(name);
    for (const auto& [token, registration] : registrations_) {
      if (registration->name == name) woken.push_back(registration);
    }
  }
  for (const auto& registration : woken) {
    registration->queue.post([registration] {
      if (registration->active.load()) registration->handler();
    });
  }
}

std::int32_t FakeNotifier::observe(std::string_view name, Executor& queue, Handler handler) {
  if (!isValidNotificationName(name) || !handler) return 0;
  const std::lock_guard lock(mutex_);
  const std::int32_t token = nextToken_++;
  registrations_.emplace(
      token, std::make_shared<Registration>(std::string(name), queue, std::move(handler)));
  return token;
}

void FakeNotifier::cancel(std::int32_t token) {
  const std::lock_guard lock(mutex_);
  const auto it = registrations_.find(token);
  if (it == registrations_.end()) return;
  it->second->active.store(false);
  registrations_.erase(it);
}

std::vector<std::string> FakeNotifier::posted() const {
  const std::lock_guard lock(mutex_);
  return posted_;
}

std::size_t FakeNotifier::observers() const {
  const std::lock_guard lock(mutex_);
  return registrations_.size();
}

}  // namespace platform::notify
