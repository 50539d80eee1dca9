#pragma once

#include "platform/desktop/app_identity_entries.hpp"
#include "platform/desktop/apps_exit_watcher.hpp"
#include "platform/desktop/launcher.hpp"
#include "platform/settings/app_id_settings.hpp"

namespace platform::desktop {

// The launcher on Linux: applications found among the desktop entries, started with
// platform/tools' detached start. A started application stays this process's child until it
// ends; the exit watcher tells when, and the launcher then reaps it, so no ended application
// lingers as a zombie.
class SpawnLauncher final : public Launcher {
 public:
  // Borrows the catalogue and the watcher; they must outlive this object.
  SpawnLauncher(DesktopEntries& entries, PidfdExitWatcher& exits,
                settings::AppIdSettings settings = {});

  std::optional<AppLocation> locate(std::string_view identifier) override;
  LaunchOutcome launch(const AppLocation& app, const std::vector<std::string>& arguments) override;

 private:
  DesktopEntries& entries_;
  PidfdExitWatcher& exits_;
  const settings::AppIdSettings settings_;
};

}  // namespace platform::desktop
