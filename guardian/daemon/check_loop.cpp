#include "guardian/daemon/check_loop.hpp"

#include <utility>

namespace guardian {

CheckLoop::CheckLoop(platform::Executor& main, Check check, Stop stop)
    : main_(main), check_(std::move(check)), stop_(std::move(stop)) {}

CheckLoop::~CheckLoop() { cancel(); }

void CheckLoop::start() {
  trigger();
  timer_ = main_.scheduleRepeating(kIntervalSeconds, [this, alive = alive_] {
    if (alive->load()) runCheck();
  });
}

void CheckLoop::trigger() {
  if (waiting_->exchange(true)) return;
  main_.post([this, alive = alive_, waiting = waiting_] {
    waiting->store(false);
    if (alive->load()) runCheck();
  });
}

void CheckLoop::cancel() {
  alive_->store(false);
  timer_.cancel();
}

void CheckLoop::runCheck() {
  if (stopped_) return;
  if (check_() == GuardianCheck::Outcome::untrustedBundle) {
    stopped_ = true;
    cancel();
    // A refusal is a failure the service manager must see.
    if (stop_) stop_(1);
  }
}

}  // namespace guardian
