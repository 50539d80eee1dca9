#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/desktop/launcher.hpp"

namespace platform::desktop {

// Applications a test installs, and the launches asked for. Nothing is started: each launch
// gets the next made-up pid (from 70000), or the failure the test set. Thread-safe.
class FakeLauncher final : public Launcher {
 public:
  void install(const std::string& identifier, const AppLocation& app);
  // Every later launch fails with this error number (0: they succeed again).
  void failLaunches(int error);

  std::optional<AppLocation> locate(std::string_view identifier) override;
  LaunchOutcome launch(const AppLocation& app, const std::vector<std::string>& arguments) override;

  struct Launch {
    AppLocation app;
    std::vector<std::string> arguments;
    bool operator==(const Launch&) const = default;
  };
  // Every launch asked for, failed ones too, in order.
  std::vector<Launch> launches() const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, AppLocation, std::less<>> installed_;
  std::vector<Launch> launches_;
  int failure_ = 0;
  pid_t nextPid_ = 70000;
};

}  // namespace platform::desktop
