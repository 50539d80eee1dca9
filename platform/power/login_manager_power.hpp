#pragma once

// Sleep, wake and shutdown notices from the login manager (systemd-logind over D-Bus).
//
// The login manager tells its clients before the machine sleeps or shuts down, and waits for
// those holding a "delay" inhibitor lock to release it. This class holds one such lock for
// sleep, so a will-sleep handler can finish its work first; the lock is released when the
// handler's completion runs (the caller bounds how long that takes), and taken again after the
// machine wakes.
//
//   platform::power::LoginManagerPower power(logger);
//   power.start({
//       .woke = [] { ... },
//       .willSleep = [](std::function<void()> allow) { report(); allow(); },
//       .shutdownAnnounced = [] { ... },
//   });
//   ...
//   power.stop();
//
// Handlers run on the thread of the class's bus connection, one at a time; `allow` may be called
// from any thread, any number of times (only the first counts).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/log/logger.hpp"

namespace platform::power {

class LoginManagerPower {
 public:
  struct Handlers {
    // The machine woke from sleep.
    std::function<void()> woke;
    // The machine is about to sleep; it sleeps once `allow` runs (or when the login manager's
    // own delay limit passes).
    std::function<void(std::function<void()> allow)> willSleep;
    // A power-off or reboot was started.
    std::function<void()> shutdownAnnounced;
  };

  struct Options {
    // The bus to use: empty for the system bus, else a D-Bus address ("unix:path=...").
    std::string busAddress;
    // Who asks for the delay lock and why, as the login manager lists it.
    std::string who = "Marvane";
    std::string why = "Reports before the machine sleeps";
  };

  explicit LoginManagerPower(Logger logger) : LoginManagerPower(std::move(logger), Options{}) {}
  LoginManagerPower(Logger logger, Options options);
  ~LoginManagerPower();

  LoginManagerPower(const LoginManagerPower&) = delete;
  LoginManagerPower& operator=(const LoginManagerPower&) = delete;

  // Connects to the bus, subscribes to the notices and takes the sleep delay lock, then
  // delivers notices until stop(). False, with the reason logged, when the bus cannot be
  // reached: no notices will come. A second start is refused.
  bool start(Handlers handlers);

  // Ends the notices and releases the lock; once it returns no handler runs again. Idempotent.
  void stop();

  // Whether a sleep delay lock is held now (for tests and health).
  bool holdsSleepLock() const;

 private:
  class Bus;
  Logger logger_;
  Options options_;
  std::unique_ptr<Bus> bus_;
};

}  // namespace platform::power
