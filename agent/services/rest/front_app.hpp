#pragma once

// The application in front of the user: the process that owns the active window, and who it
// is. Found afresh at each question.

#include <optional>
#include <string>

#include "platform/desktop/app_identity.hpp"
#include "platform/desktop/apps.hpp"
#include "platform/desktop/windows.hpp"

namespace MarvaneRest {

struct FrontApp {
  platform::desktop::RunningApp process;
  platform::desktop::AppIdentity identity;

  const std::string& bundleID() const { return identity.identifier; }
  bool operator==(const FrontApp&) const = default;
};

class FrontApps {
 public:
  FrontApps(platform::desktop::Windows& windows, platform::desktop::RunningApps& apps,
            platform::desktop::AppIdentities& identities)
      : windows_(windows), apps_(apps), identities_(identities) {}

  // The owner of the active window when it runs and is an application.
  std::optional<FrontApp> front();
  // The application of a process, or none.
  std::optional<FrontApp> application(std::int32_t pid);

  platform::desktop::RunningApps& apps() { return apps_; }

 private:
  platform::desktop::Windows& windows_;
  platform::desktop::RunningApps& apps_;
  platform::desktop::AppIdentities& identities_;
};

}  // namespace MarvaneRest
