#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/net/network_path.hpp"
#include "platform/queue/executor.hpp"

namespace platform::net {

class PathSubscribers;

// One subscriber's registration with a path monitor. Cancelling it (or destroying it) ends
// the reports: once cancel() returns, the handler is not running and never runs again, except
// when cancel() is called from the handler itself, which then finishes. Movable, not copyable.
class PathSubscription {
 public:
  PathSubscription() = default;
  ~PathSubscription() { cancel(); }
  PathSubscription(PathSubscription&& other) noexcept;
  PathSubscription& operator=(PathSubscription&& other) noexcept;
  PathSubscription(const PathSubscription&) = delete;
  PathSubscription& operator=(const PathSubscription&) = delete;

  void cancel();
  explicit operator bool() const { return !registry_.expired(); }

 private:
  friend class PathSubscribers;
  PathSubscription(std::weak_ptr<PathSubscribers> registry, std::uint64_t id)
      : registry_(std::move(registry)), id_(id) {}

  std::weak_ptr<PathSubscribers> registry_;
  std::uint64_t id_ = 0;
};

// Reports changes of the machine's network path: interfaces coming and going, gaining or
// losing their addresses, the path becoming usable or not.
class PathMonitor {
 public:
  using Handler = std::function<void(const NetworkPath&)>;

  virtual ~PathMonitor() = default;

  // Runs the handler as a task of the executor with the current path once it is known, and
  // then with every change, until the subscription ends. The executor must outlive the
  // subscription.
  virtual PathSubscription subscribe(Executor& executor, Handler handler) = 0;
};

// The subscribers of one monitor and the last path it saw; every monitor delivers through
// one. Thread-safe.
class PathSubscribers : public std::enable_shared_from_this<PathSubscribers> {
 public:
  static std::shared_ptr<PathSubscribers> make();

  // Registers the handler; it gets the last path at once when one is known.
  PathSubscription add(Executor& executor, PathMonitor::Handler handler);
  // Notes the path and posts it to every subscriber.
  void deliver(const NetworkPath& path);
  std::optional<NetworkPath> last() const;
  std::size_t count() const;

 private:
  friend class PathSubscription;
  struct Subscriber;

  PathSubscribers() = default;
  void remove(std::uint64_t id);
  static void post(const std::shared_ptr<Subscriber>& subscriber, const NetworkPath& path);

  mutable std::mutex mutex_;
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, std::shared_ptr<Subscriber>> subscribers_;
  std::optional<NetworkPath> last_;
};

}  // namespace platform::net
