#include "platform/net/testing/fake_path_monitor.hpp"

namespace platform::net {

PathSubscription FakePathMonitor::subscribe(Executor& executor, Handler handler) {
  return subscribers_->add(executor, std::move(handler));
}

void FakePathMonitor::report(const NetworkPath& path) { subscribers_->deliver(path); }

std::size_t FakePathMonitor::subscribers() const { return subscribers_->count(); }

}  // namespace platform::net
