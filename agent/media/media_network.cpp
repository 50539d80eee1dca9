/*
 * Tracks whether the network is usable and parks callbacks until it is. Path updates and the
 * forced-offline switch both end in releaseIfOnline, which lets all parked callbacks go together.
 * A callback leaves the map under the lock before it runs, so release and cancellation cannot both
 * run it.
 */
#include "agent/media/media_network.hpp"

#include <vector>

#include "agent/media/media_uuid.hpp"

namespace MarvaneMedia {

MediaNetwork::MediaNetwork(platform::net::PathMonitor* monitor) {
  if (monitor == nullptr) return;
  queue_ = std::make_unique<platform::SerialQueue>("in.corvella.marvane.media.path");
  subscription_ = monitor->subscribe(*queue_, [this](const platform::net::NetworkPath& path) {
    update(path.status == platform::net::NetworkPath::Status::satisfied, false);
  });
}

MediaNetwork::~MediaNetwork() {
  // Updates arrive on queue_ and use this object, so the subscription ends before the queue is
  // stopped.
  subscription_.cancel();
  if (queue_) queue_->stop();
}

bool MediaNetwork::isOnline() const {
  const std::lock_guard lock(mutex_);
  return online_ && !forcedOffline_;
}

bool MediaNetwork::isConstrained() const {
  const std::lock_guard lock(mutex_);
  return constrained_;
}

std::size_t MediaNetwork::waiting() const {
  const std::lock_guard lock(mutex_);
  return waiting_.size();
}

// Expects the lock held, and gives it back unlocked when it releases waiters, so that a resume may
// call online again.
void MediaNetwork::releaseIfOnline(std::unique_lock<std::mutex>& lock) {
  if (!online_ || forcedOffline_) return;
  std::map<std::string, std::function<void()>> taken;
  taken.swap(waiting_);
  lock.unlock();
  for (auto& [id, resume] : taken) resume();
}

void MediaNetwork::update(bool online, bool constrained) {
  std::unique_lock lock(mutex_);
  online_ = online;
  constrained_ = constrained;
  releaseIfOnline(lock);
}

void MediaNetwork::setForcedOffline(bool forced) {
  std::unique_lock lock(mutex_);
  // The path's own state is kept apart, so lifting the switch releases waiters only if the last
  // update said online.
  forcedOffline_ = forced;
  releaseIfOnline(lock);
}

void MediaNetwork::stopWaiting(const std::string& id) {
  std::function<void()> resume;
  {
    const std::lock_guard lock(mutex_);
    const auto it = waiting_.find(id);
    if (it == waiting_.end()) return;
    resume = std::move(it->second);
    waiting_.erase(it);
  }
  resume();
}

void MediaNetwork::online(const std::shared_ptr<CancelToken>& token, std::function<void()> resume) {
  const std::string id = newUuidText();
  bool now = false;
  {
    const std::lock_guard lock(mutex_);
    now = (online_ && !forcedOffline_) || (token && token->isCancelled());
    // The callback is moved only when it is parked; otherwise it is still whole for the direct
    // call below.
    if (!now) waiting_.emplace(id, std::move(resume));
  }
  if (now) {
    resume();
    return;
  }
  // Covers a token cancelled since the check above. If an update has already released this waiter,
  // stopWaiting finds no id and returns.
  if (token && !token->onCancel([this, id] { stopWaiting(id); })) stopWaiting(id);
}

bool MediaNetwork::isOffline(const MediaError& error) {
  return error.kind == MediaError::Kind::urlLoading && error.offline;
}

}  // namespace MarvaneMedia
