#pragma once

#include <memory>

#include "platform/net/path_monitor.hpp"

namespace platform::net {

// The path monitor of a machine whose routes cannot be watched (no routing netlink socket):
// subscriptions are taken and kept, and no path is ever reported, so a component waits on its
// own timers as it does before the first report.
class UnwatchedPathMonitor final : public PathMonitor {
 public:
  PathSubscription subscribe(Executor& executor, Handler handler) override;

 private:
  std::shared_ptr<PathSubscribers> subscribers_ = PathSubscribers::make();
};

}  // namespace platform::net
