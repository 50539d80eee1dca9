/*
 * Answers lookups from a map the test fills, and launches from a pid counter or a set error, under
 * one mutex. The two are independent: launch() accepts an application that was not installed.
 */
#include "platform/desktop/testing/fake_launcher.hpp"

namespace platform::desktop {

void FakeLauncher::install(const std::string& identifier, const AppLocation& app) {
  const std::lock_guard lock(mutex_);
  // A second install under the same identifier replaces the first.
  installed_[identifier] = app;
}

void FakeLauncher::failLaunches(int error) {
  const std::lock_guard lock(mutex_);
  failure_ = error;
}

std::optional<AppLocation> FakeLauncher::locate(std::string_view identifier) {
  const std::lock_guard lock(mutex_);
  const auto found = installed_.find(identifier);
  if (found == installed_.end()) return std::nullopt;
  return found->second;
}

LaunchOutcome FakeLauncher::launch(const AppLocation& app,
                                   const std::vector<std::string>& arguments) {
  const std::lock_guard lock(mutex_);
  launches_.push_back(Launch{app, arguments});
  // A failure uses up no pid: after one failed launch the first success still gets 70000.
  if (failure_ != 0) return LaunchFailure{LaunchFailure::Kind::notStarted, failure_};
  return Launched{nextPid_++};
}

std::vector<FakeLauncher::Launch> FakeLauncher::launches() const {
  const std::lock_guard lock(mutex_);
  return launches_;
}

}  // namespace platform::desktop
