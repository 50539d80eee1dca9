#pragma once

// Where the main application lies and how the agent opens it: hidden in the menu bar (at login,
// with retries), or in front, after handing over the page it shall show.
//
//   MainApp mainApp({.launcher = launcher, .apps = apps, .main = loop, .requests = requests,
//                    .log = log}, agentBundle);
//   mainApp.openMainAppInMenuBar();                                    // returns at once
//   mainApp.openMainApp(MarvaneCore::PageRequest{.command = "urgeSOS", .at = now});
//
// The agent lies in the main application's bundle, in "Contents/Library/LoginItems"; the main
// application is that container when it carries the expected identifier, else wherever the
// desktop's launcher finds an application of that identifier.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/services/shell/page_request.hpp"
#include "platform/desktop/apps.hpp"
#include "platform/desktop/launcher.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace MarvaneShell {

// The agent's bundle less four components ("Contents/Library/LoginItems/<agent>.app"), when
// that is an ".app" folder.
std::optional<std::filesystem::path> containerAppURL(
    const std::optional<std::filesystem::path>& agentBundle);

// The CFBundleIdentifier of a bundle's Contents/Info.plist.
std::optional<std::string> bundleIdentifier(const std::filesystem::path& bundle);

class MainApp {
 public:
  struct Seams {
    platform::desktop::Launcher& launcher;
    platform::desktop::RunningApps& apps;
    // The agent's main loop: the retries wait there.
    platform::Executor& main;
    PageRequests& requests;
    platform::Logger log;  // category "menubar"
  };

  static inline const std::vector<std::string> kMenuBarArguments = {"-menuBarOnly", "YES"};
  static constexpr std::array<double, 5> kRetryDelays = {0, 5, 15, 45, 120};

  // `agentBundle`: the agent's own bundle, nothing when it runs outside one.
  MainApp(Seams environment, std::optional<std::filesystem::path> agentBundle);

  std::optional<std::filesystem::path> containerAppURL() const { return container_; }
  std::optional<std::string> containerBundleIdentifier() const { return containerIdentifier_; }
  // The agent's identifier less ".agent" ("in.corvella.marvane.mac" without one).
  const std::string& mainAppBundleIdentifier() const { return mainIdentifier_; }
  // The container when it carries the main application's identifier, else the launcher's
  // application of that identifier.
  std::optional<platform::desktop::AppLocation> mainAppURL();

  // Whether a running process runs the container's program.
  bool isMainApp(const platform::desktop::RunningApp& app) const;
  bool isMainAppRunning();

  // Opens the container hidden in the menu bar: tries after 0, 5, 15, 45 and 120 seconds,
  // each one waiting the delay after the previous, stopping once it runs (whoever opened it)
  // or an opening succeeded. Returns at once. Nothing without a container or its identifier.
  void openMainAppInMenuBar();

  // One opening of the container in the menu bar (the keeper's).
  platform::desktop::LaunchOutcome openContainerInMenuBar();

  // Writes the request when there is one, then opens the main application in front (brings the
  // running one forward). Without a main application the request stays for its next opening.
  void openMainApp(const std::optional<MarvaneCore::PageRequest>& request);

 private:
  void tryMenuBar(std::size_t attempt);

  Seams env_;
  std::optional<std::filesystem::path> container_;
  std::optional<std::string> containerIdentifier_;
  std::optional<platform::desktop::AppLocation> containerLocation_;
  std::string mainIdentifier_;
  std::shared_ptr<MainApp*> self_;
};

}  // namespace MarvaneShell
