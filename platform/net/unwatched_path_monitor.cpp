#include "platform/net/unwatched_path_monitor.hpp"

#include <utility>

namespace platform::net {

PathSubscription UnwatchedPathMonitor::subscribe(Executor& executor, Handler handler) {
  return subscribers_->add(executor, std::move(handler));
}

}  // namespace platform::net
