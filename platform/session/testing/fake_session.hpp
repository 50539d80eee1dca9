#pragma once

#include <mutex>

#include "platform/queue/relay.hpp"
#include "platform/session/session.hpp"

namespace platform::session {

// A session a test sets by hand: each new state sends the changes it makes, as the login
// manager's would, and sleep and wake are sent on request. Thread-safe.
class FakeSession final : public Session {
 public:
  SessionState state() const override;
  bool start(Executor& queue, Observer observer) override;
  void stop() override;

  // Moves to `state`; the observer sees each change it makes.
  void set(const SessionState& state);
  void sleep();
  void wake();

  // Whether the session is followed now (started and not stopped).
  bool following() const;

 private:
  mutable std::mutex mutex_;
  SessionState state_;
  Relay<SessionChange> relay_;
  bool started_ = false;
  bool following_ = false;
};

}  // namespace platform::session
