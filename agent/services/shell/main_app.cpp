#include "agent/services/shell/main_app.hpp"

#include <cstring>

#include "lib/ipc/net_service_client.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/plist/property_list.hpp"

namespace MarvaneShell {

namespace fs = std::filesystem;
using platform::desktop::AppLocation;
using platform::desktop::LaunchOutcome;

std::optional<fs::path> containerAppURL(const std::optional<fs::path>& agentBundle) {
  if (!agentBundle) return std::nullopt;
  fs::path container = agentBundle->lexically_normal();
  if (!container.has_filename()) container = container.parent_path();
  for (int i = 0; i < 4; ++i) container = container.parent_path();
  if (container.extension() != ".app") return std::nullopt;
  return container;
}

std::optional<std::string> bundleIdentifier(const fs::path& bundle) {
  constexpr std::size_t kMaxInfoPlist = 1024 * 1024;
  const auto bytes =
      platform::fs::readFile(bundle / "Contents/Info.plist", {.maxSize = kMaxInfoPlist});
  if (!bytes) return std::nullopt;
  const auto info = platform::plist::parse(*bytes);
  if (!info) return std::nullopt;
  return info->stringAt({"CFBundleIdentifier"});
}

MainApp::MainApp(Seams environment, std::optional<fs::path> agentBundle)
    : env_(std::move(environment)),
      container_(MarvaneShell::containerAppURL(agentBundle)),
      self_(std::make_shared<MainApp*>(this)) {
  const auto agentIdentifier = agentBundle ? bundleIdentifier(*agentBundle) : std::nullopt;
  mainIdentifier_ = MacIPC::NetServiceClient::agentBundlePrefix(agentIdentifier);
  if (container_) {
    containerIdentifier_ = bundleIdentifier(*container_);
    containerLocation_ = platform::desktop::bundleLocation(*container_);
  }
}

std::optional<AppLocation> MainApp::mainAppURL() {
  if (containerLocation_ && containerIdentifier_ == mainIdentifier_) return containerLocation_;
  return env_.launcher.locate(mainIdentifier_);
}

bool MainApp::isMainApp(const platform::desktop::RunningApp& app) const {
  if (!containerLocation_ || app.executable.empty()) return false;
  std::error_code error;
  return fs::equivalent(app.executable, containerLocation_->program, error);
}

bool MainApp::isMainAppRunning() {
  if (!containerIdentifier_) return false;
  for (const auto& app : env_.apps.list()) {
    if (isMainApp(app) && !env_.apps.isTerminated(app)) return true;
  }
  return false;
}

LaunchOutcome MainApp::openContainerInMenuBar() {
  if (!containerLocation_) return platform::desktop::LaunchFailure{.error = ENOENT};
  return env_.launcher.launch(*containerLocation_, kMenuBarArguments);
}

void MainApp::openMainAppInMenuBar() {
  if (!containerLocation_ || !containerIdentifier_) return;
  tryMenuBar(0);
}

void MainApp::tryMenuBar(std::size_t attempt) {
  std::weak_ptr<MainApp*> weak = self_;
  env_.main.schedule(kRetryDelays[attempt], [weak, attempt] {
    const auto self = weak.lock();
    if (!self) return;
    MainApp& app = **self;
    if (app.isMainAppRunning()) return;
    const auto opened = app.openContainerInMenuBar();
    const auto number = static_cast<std::int64_t>(attempt + 1);
    if (opened) {
      app.env_.log.notice("opened Marvane on try %{public}ld", {platform::logPublic(number)});
      return;
    }
    app.env_.log.error("opening Marvane failed on try %{public}ld: %{public}s",
                       {platform::logPublic(number),
                        platform::logPublic(std::string(std::strerror(opened.error().error)))});
    if (attempt + 1 < kRetryDelays.size()) app.tryMenuBar(attempt + 1);
  });
}

void MainApp::openMainApp(const std::optional<MarvaneCore::PageRequest>& request) {
  if (request) env_.requests.write(*request);
  // A running main application is brought to the front, not started a second time; it reads
  // the request when it becomes active.
  for (const auto& running : env_.apps.list()) {
    if (isMainApp(running) && !env_.apps.isTerminated(running)) {
      env_.apps.activate(running);
      return;
    }
  }
  const auto app = mainAppURL();
  if (!app) return;
  // Opened in front: the desktop brings a newly started application forward; the answer is
  // not looked at.
  (void)env_.launcher.launch(*app, {});
}

}  // namespace MarvaneShell
