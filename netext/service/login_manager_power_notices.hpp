#pragma once

// The extension's sleep and wake notices from the login manager. Notices hop to the queue given
// at start, where the on-power and will-sleep handlers run; the machine is let sleep when the
// will-sleep handler completes, or `PowerNotices::sleepHold` seconds after the notice.
//
// A power-off or reboot that the login manager starts is passed on as the system's shutdown
// announcement (`onShutdown`), which the heartbeat watches observe by name.

#include <functional>
#include <memory>
#include <mutex>

#include "netext/service/power_notices.hpp"
#include "platform/power/login_manager_power.hpp"

namespace netext::service {

class LoginManagerPowerNotices final : public PowerNotices {
 public:
  LoginManagerPowerNotices(platform::Logger logger, std::function<void()> onShutdown,
                           platform::power::LoginManagerPower::Options options = {});
  ~LoginManagerPowerNotices() override;

  bool start(platform::Executor& queue, OnPower onPower, WillSleep willSleep) override;
  void stop() override;

 private:
  platform::power::LoginManagerPower power_;
  std::function<void()> onShutdown_;
  std::shared_ptr<PowerNoticeHandlers> handlers_ = std::make_shared<PowerNoticeHandlers>();
  std::mutex mutex_;
  bool started_ = false;
};

}  // namespace netext::service
