#include "platform/http/request_set.hpp"

#include <vector>

namespace platform::http {

void RequestSet::send(Request request, HttpClient::Completion completion) {
  std::uint64_t token = 0;
  {
    std::lock_guard lock(mutex_);
    token = nextToken_++;
    requests_.emplace(token, std::nullopt);
  }
  const auto id = client_.send(std::move(request),
                               [this, token, completion = std::move(completion)](Result result) {
                                 completion(std::move(result));
                                 finished(token);
                               });
  std::lock_guard lock(mutex_);
  // A client may complete before send returns; then the token is gone already.
  if (auto it = requests_.find(token); it != requests_.end()) it->second = id;
}

void RequestSet::cancelAllAndWait() {
  std::vector<HttpClient::RequestId> started;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [token, id] : requests_) {
      if (id) started.push_back(*id);
    }
  }
  for (const auto id : started) client_.cancel(id);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return requests_.empty(); });
}

void RequestSet::finished(std::uint64_t token) {
  std::lock_guard lock(mutex_);
  requests_.erase(token);
  // Notified under the lock: a waiter may destroy the set as soon as the lock is released.
  done_.notify_all();
}

}  // namespace platform::http
