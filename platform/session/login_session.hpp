#pragma once

// The session from the login manager (systemd-logind) and the power profiles daemon, over the
// system bus. logind tells whether the screen is locked (the Lock and Unlock requests it passes
// to the screen locker, and the locker's LockedHint), whether the session is active on its seat
// and when the machine sleeps and wakes; the power profiles daemon, when the machine has one,
// says low-power mode is on while its active profile is "power-saver". Without it low-power mode
// reads as off.
//
// Unlike platform/power, this class takes no sleep delay lock: the agent only pauses and resumes
// around sleep.

#include <memory>
#include <mutex>
#include <string>

#include "platform/log/logger.hpp"
#include "platform/queue/relay.hpp"
#include "platform/session/session.hpp"

namespace platform::session {

class LoginSession final : public Session {
 public:
  struct Options {
    // The bus to use: empty for the system bus, else a D-Bus address ("unix:path=...").
    std::string busAddress;
    // The login manager's session to follow: empty for the session of this process, else (for
    // a process started outside any session, as a user service is) the user's display session.
    std::string sessionId = {};
  };

  LoginSession(Logger logger, Options options);
  ~LoginSession() override;

  LoginSession(const LoginSession&) = delete;
  LoginSession& operator=(const LoginSession&) = delete;

  SessionState state() const override;
  bool start(Executor& queue, Observer observer) override;
  void stop() override;

 private:
  class Bus;
  // The state as last seen, written by the bus's thread, read from any.
  struct SharedState {
    mutable std::mutex mutex;
    SessionState state;
  };

  Logger logger_;
  Options options_;
  SharedState shared_;
  std::unique_ptr<Bus> bus_;
};

}  // namespace platform::session
