#pragma once

#include <memory>

#include "platform/net/path_monitor.hpp"

namespace platform::net {

// A path monitor for tests: the test reports each path by hand. Handlers run as tasks of the
// executor they subscribed with, so a test that subscribes with a ManualExecutor decides when.
class FakePathMonitor final : public PathMonitor {
 public:
  FakePathMonitor() = default;

  PathSubscription subscribe(Executor& executor, Handler handler) override;

  // Posts the path to every subscriber, as a change of the network would.
  void report(const NetworkPath& path);
  std::size_t subscribers() const;

 private:
  std::shared_ptr<PathSubscribers> subscribers_ = PathSubscribers::make();
};

}  // namespace platform::net
