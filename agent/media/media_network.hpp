#pragma once

// Whether the media side can reach the network, and a wait until it can:
//
//   MediaNetwork network(&pathMonitor);            // nullptr: no watching, always online
//   if (!network.isOnline()) network.online(call.token(), [&] { loadAgain(); });

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "agent/media/cancel_token.hpp"
#include "agent/media/media_error.hpp"
#include "platform/net/path_monitor.hpp"
#include "platform/queue/serial_queue.hpp"

namespace MarvaneMedia {

class MediaNetwork {
 public:
  // Watches the monitor's path updates on a queue of its own
  // ("in.corvella.marvane.media.path"); without a monitor it reports online and unconstrained
  // until setForcedOffline says otherwise.
  explicit MediaNetwork(platform::net::PathMonitor* monitor);
  ~MediaNetwork();
  MediaNetwork(const MediaNetwork&) = delete;
  MediaNetwork& operator=(const MediaNetwork&) = delete;

  bool isOnline() const;
  // Linux reports no low-data path, so this stays false unless an update says otherwise.
  bool isConstrained() const;

  // Runs `resume` once the watch is online: at once when it is (or the token is already
  // cancelled), else on the thread of the update that brings the network back, or on the
  // cancelling thread. Runs exactly once, never under the lock.
  void online(const std::shared_ptr<CancelToken>& token, std::function<void()> resume);
  void setForcedOffline(bool forced);
  // A path update: stores both flags and releases every waiter when online.
  void update(bool online, bool constrained);
  std::size_t waiting() const;

  // A download error that says the network is unreachable rather than the host failing.
  static bool isOffline(const MediaError& error);

 private:
  void releaseIfOnline(std::unique_lock<std::mutex>& lock);
  void stopWaiting(const std::string& id);

  mutable std::mutex mutex_;
  bool online_ = true;
  bool constrained_ = false;
  bool forcedOffline_ = false;
  std::map<std::string, std::function<void()>> waiting_;
  std::unique_ptr<platform::SerialQueue> queue_;
  platform::net::PathSubscription subscription_;
};

}  // namespace MarvaneMedia
