/*
 * Stands in for a real session in tests: set(), sleep() and wake() send changes through the relay
 * that start() sets up. One mutex guards the state, the flags and the relay.
 */
#include "platform/session/testing/fake_session.hpp"

#include <utility>
#include <vector>

namespace platform::session {

SessionState FakeSession::state() const {
  std::lock_guard guard(mutex_);
  return state_;
}

bool FakeSession::start(Executor& queue, Observer observer) {
  std::lock_guard guard(mutex_);
  // stop() leaves `started_` true, so a start after a stop is refused too.
  if (started_) return false;
  started_ = following_ = true;
  relay_ = Relay<SessionChange>(queue, std::move(observer));
  return true;
}

void FakeSession::stop() {
  std::lock_guard guard(mutex_);
  relay_.close();
  following_ = false;
}

void FakeSession::set(const SessionState& state) {
  std::lock_guard guard(mutex_);
  // Compared before the new state is stored; the lock makes state() on another thread wait for
  // both steps.
  for (const auto change : changesBetween(state_, state)) relay_.send(change);
  state_ = state;
}

void FakeSession::sleep() {
  std::lock_guard guard(mutex_);
  relay_.send(SessionChange::willSleep);
}

void FakeSession::wake() {
  std::lock_guard guard(mutex_);
  relay_.send(SessionChange::woke);
}

bool FakeSession::following() const {
  std::lock_guard guard(mutex_);
  return following_;
}

}  // namespace platform::session
