// MarvaneGuardian: the root daemon that keeps the system whole. It checks the machine at start,
// every minute, when the enforced policy changes and when the applications folder changes, all
// on one main queue; it serves the administrator key service (and through it the leave flow)
// and the update service, and runs until SIGINT or SIGTERM. It ends with status 1 when it refuses
// to run from a bundle that is not root's alone, after handing over the events it found.
//
//   MarvaneGuardian [--root DIR] [--log-level LEVEL] [--team-keys FILE] [--update-settings FILE]
//                   [--key-seal-keys FILE]
//
// --root DIR         the system root every path is resolved under ("/" by default)
// --log-level LEVEL  debug, info, default, error or fault (info)
// --team-keys FILE   the pinned public keys of the teams whose code seals are believed, JSON
//                    {"TEAM": ["<Base64 key>", ...]}; the file must belong to this program's
//                    user and be writable by no one else. Without it no seal verifies: the
//                    guardian then knows no team of its own, asks the extension nothing and
//                    offers no key or update service.
// --update-settings FILE  the update service's settings, JSON {"mediaHost": "...",
//                    "notaryKeys": ["<Base64 key>", ...]}; the file must belong to this program's
//                    user and be writable by no one else. Without notary keys no package counts
//                    as notarized, so none is installed.
// --key-seal-keys FILE  the public keys the administrator key's password is sealed to, a JSON
//                    list of base64 X25519 keys, the first used; the file must belong to this
//                    program's user and be writable by no one else. Without it no key is made
//                    (the key service answers that sealing is off).
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "guardian/daemon/app_registry.hpp"
#include "guardian/daemon/check_loop.hpp"
#include "guardian/daemon/guardian_check.hpp"
#include "guardian/daemon/host_manifests.hpp"
#include "guardian/daemon/keeper.hpp"
#include "guardian/daemon/leaving.hpp"
#include "guardian/daemon/outbox.hpp"
#include "guardian/daemon/policy_copy.hpp"
#include "guardian/daemon/policy_reader.hpp"
#include "guardian/daemon/read_back_lock_in_profile.hpp"
#include "guardian/daemon/system_agent_control.hpp"
#include "guardian/daemon/system_machine_probe.hpp"
#include "guardian/key/key_maker.hpp"
#include "guardian/key/key_service.hpp"
#include "guardian/key/linux_directory.hpp"
#include "guardian/update/package_download.hpp"
#include "guardian/update/release_feed.hpp"
#include "guardian/update/signed_package.hpp"
#include "guardian/update/update_service.hpp"
#include "guardian/update/update_settings.hpp"
#include "guardian/update/updater.hpp"
#include "lib/browsers/extension_deployment.hpp"
#include "lib/ipc/bundle_trust.hpp"
#include "lib/ipc/net_service_client.hpp"
#include "lib/ipc/net_service_name.hpp"
#include "lib/ipc/notifications.hpp"
#include "lib/ipc/self_signing.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/codesign/code_identity_reader.hpp"
#include "platform/codesign/own_identity.hpp"
#include "platform/codesign/seal_peer_verifier.hpp"
#include "platform/codesign/seal_verifier.hpp"
#include "platform/codesign/sealed_group.hpp"
#include "platform/codesign/team_keys.hpp"
#include "platform/core/stop_signals.hpp"
#include "platform/fs/folder_watcher.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log_argument.hpp"
#include "platform/log/logger.hpp"
#include "platform/log/stderr_sink.hpp"
#include "platform/notify/folder_notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/program/program.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/session/logind_user_sessions.hpp"
#include "platform/tools/terminal_runner.hpp"
#include "platform/tools/tool_runner.hpp"
#include "platform/xpc/socket_transport.hpp"

namespace {

namespace fs = std::filesystem;
using platform::logPublic;

constexpr std::string_view kProgram = "MarvaneGuardian";
constexpr std::string_view kSubsystem = "in.corvella.marvane.guardian";
constexpr std::string_view kAppPrefix = "in.corvella.marvane.mac";

struct Options {
  fs::path root = "/";
  platform::LogLevel logLevel = platform::LogLevel::info;
  platform::codesign::TeamKeys teamKeys;
  std::optional<fs::path> teamKeysFile;
  MacUpdate::UpdateSettings update;
  MacKey::KeySealKeys sealKeys{{}};
};

// Waits that end early when the daemon stops (the update flow's notarization looks).
class StopWaiter {
 public:
  void wait(double seconds) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopped_; });
  }
  void stop() {
    {
      const std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopped_ = false;
};

// The installer beside the daemon, told which team keys to believe; nothing without them.
std::vector<std::string> installerCommand(const std::optional<fs::path>& executable,
                                          const std::optional<fs::path>& teamKeysFile) {
  if (!executable || !teamKeysFile) return {};
  return {(executable->parent_path() / "marvane-install").string(), "--team-keys",
          teamKeysFile->string()};
}

// The extension identities the application ships with; the shipped ones when it names none or
// its file is unfit (said in the log: no manifest then admits a development extension).
MacBrowsers::ExtensionDeployment extensionDeployment(const std::optional<fs::path>& appBundle,
                                                     const platform::Logger& log) {
  if (!appBundle) return {};
  try {
    auto deployment = MacBrowsers::ExtensionDeployment::readFrom(*appBundle);
    if (deployment.development == MacBrowsers::MarvaneExtension::Development::included) {
      log.notice("the host manifests admit the development extension %{public}s",
                 {logPublic(deployment.ids.developmentID)});
    }
    return deployment;
  } catch (const std::exception& failure) {
    log.error("the shipped extension identities stand: %{public}s", {logPublic(failure.what())});
    return {};
  }
}

// Every part of the daemon, made in order from what it is given; the destructor ends the
// threads in the reverse order.
class Guardian {
 public:
  Guardian(const Options& options, std::shared_ptr<platform::LogSink> sink)
      : paths_(options.root, platform::User{0, "/root"}),
        log_(sink, std::string(kSubsystem), "check"),
        identities_(options.teamKeys),
        sealedOwn_(identities_),
        own_(sealedOwn_),
        executable_(platform::codesign::ownExecutablePath()),
        appBundle_(executable_ ? MacIPC::BundleTrust::enclosingApp(*executable_) : std::nullopt),
        peers_(identities_,
               platform::codesign::SealedCallers{platform::codesign::findSealedGroup()}),
        transport_(paths_.servicesFolder(), peers_),
        client_(std::string(kAppPrefix), {transport_, timers_, [this] { return teamID(); },
                                          [this](const MacIPC::IPCNames& names) {
                                            const auto identity = own_.identity();
                                            return MacIPC::NetServiceName::candidates(
                                                names, executable_,
                                                identity ? identity->version : std::nullopt,
                                                MacIPC::NetServiceName::systemSources(paths_));
                                          }}),
        reader_(client_),
        lockIn_(paths_),
        probe_(paths_, lockIn_),
        apps_(paths_),
        manifests_(
            {paths_, apps_, log_.withCategory("manifests")},
            executable_ ? std::optional(executable_->parent_path() / "marvane-nmh") : std::nullopt,
            extensionDeployment(appBundle_, log_.withCategory("manifests"))),
        outbox_(paths_.guardianFolder() / std::string(guardian::Outbox::kFileName), clock_, log_),
        notifier_(platform::notify::NotifyFolder::system(paths_)),
        policyCopy_(paths_, notifier_, log_),
        check_({paths_, probe_, manifests_, reader_, outbox_, policyCopy_,
                [this] { return teamID(); }, log_},
               appBundle_,
               [this](const auto& policy, const auto& clock) { keeper_.pass(policy, clock); }),
        leaving_({paths_, clock_, reader_, policyCopy_, lockIn_, manifests_, check_,
                  [this] { return teamID(); }, [this] { keeper_.stop(); },
                  log_.withCategory("leave")}),
        directory_(tools_, terminal_, log_.withCategory("key"),
                   MacKey::LinuxDirectorySettings{.etc = paths_.resolve("/etc")}),
        maker_(directory_, keyQueue_, clock_, log_.withCategory("key"), options.sealKeys, {}),
        keyService_(
            maker_, directory_, {.queue = keyQueue_, .main = main_},
            [this] { return leaving_.leave(); }, sessions_, log_.withCategory("key")),
        agents_(tools_),
        keeper_({paths_, main_, clock_, probe_, agents_, outbox_,
                 [keys = options.teamKeys](const fs::path& bundle, const std::string& team) {
                   const auto check = platform::codesign::verifyBundleSeal(bundle, keys);
                   const auto* seal = std::get_if<platform::codesign::Seal>(&check);
                   return seal && seal->team == team &&
                          seal->identifier == guardian::Keeper::appIdentifier;
                 },
                 [this] { return teamID(); }, log_.withCategory("keep")},
                appBundle_),
        loop_(
            main_, [this] { return check_.run(); }, [this](int status) { refuse(status); }),
        updateSettings_(options.update),
        packages_(MacUpdate::PackageTrust{options.teamKeys, options.update.notaryKeys}),
        updater_(MacUpdate::UpdaterDeps{
            .paths = paths_,
            .settings = updateSettings_,
            .queue = updateQueue_,
            .work = updateWork_,
            .clock = clock_,
            .tools = tools_,
            .packages = packages_,
            .fetchRelease = [this] { return MacUpdate::fetchRelease(updateSettings_); },
            .download =
                [this](const auto& manifest, const fs::path& to, const auto& progress) {
                  return MacUpdate::PackageDownload::fetch(
                      manifest, to,
                      {.settings = updateSettings_, .clock = clock_, .cancel = &updateStopping_},
                      progress);
                },
            .wait = [this](double seconds) { updateWaits_.wait(seconds); },
            .installerCommand = installerCommand(executable_, options.teamKeysFile),
            .log = log_.withCategory("update"),
        }),
        updateService_(updater_, sessions_, log_.withCategory("update")) {}

  ~Guardian() { stop(); }

  void start() {
    try {
      platform::fs::createFolder(paths_.guardianFolder(), {.mode = 0755, .owner = 0, .group = 0});
    } catch (const std::exception&) {
      // The root-owned writers make it again as they need it.
    }
    const auto team = teamID();
    // Each service listens with its own frame cap.
    const auto listen = [this](std::string_view name, std::string requirement,
                               platform::xpc::FrameCap cap, platform::xpc::AcceptHandler accept) {
      return transport_.listen(name, std::move(requirement), cap, std::move(accept));
    };
    updater_.start(team, appBundle_);
    if (team) {
      keyService_.start(*team, listen);
      updateService_.start(*team, listen);
      if (!platform::codesign::findSealedGroup()) {
        log_.fault("no group %{public}s: the key and update services serve no caller",
                   {logPublic(std::string(platform::codesign::kSealedGroupName))});
      }
    }
    const auto applications = (appBundle_ ? *appBundle_ : paths_.application()).parent_path();
    try {
      watcher_ = std::make_unique<platform::fs::FolderWatcher>(applications, [this](const auto&) {
        log_.withCategory("keep").notice("/Applications changed: checking");
        loop_.trigger();
      });
    } catch (const std::exception& failure) {
      log_.withCategory("keep").error("can't watch /Applications (%{public}s)",
                                      {logPublic(failure.what())});
    }
    MacIPC::PolicyChange::observe(notifier_, main_, [this] { loop_.trigger(); });
    main_.post([this] { keeper_.start(policyCopy_.read()); });
    loop_.start();
  }

  void stop() {
    if (stopped_) return;
    stopped_ = true;
    loop_.cancel();
    if (watcher_) watcher_->stop();
    main_.post([this] { keeper_.stop(); });
    updateService_.stop();
    transport_.stop();
    // A download or a wait under way ends early; the work queue goes first, since its flow
    // still records its end on the update queue.
    updateStopping_.store(true);
    updateWaits_.stop();
    for (auto* queue : {&main_, &keyQueue_, &timers_, &updateWork_, &updateQueue_}) {
      queue->stop();
      queue->join();
    }
    notifier_.stop();
  }

  int status() const { return status_.load(); }
  const platform::Logger& log() const { return log_; }

 private:
  std::optional<std::string> teamID() { return MacIPC::SelfSigning::teamID(own_); }

  // The check refused the bundle: the main thread ends the process with this status.
  void refuse(int status) {
    status_.store(status);
    ::kill(::getpid(), SIGTERM);
  }

  const platform::Paths paths_;
  const platform::Logger log_;
  platform::SystemClock clock_;
  platform::codesign::CodeIdentityReader identities_;
  platform::codesign::SealedOwnIdentity sealedOwn_;
  // The guardian's team must outlive its files: it puts back a deleted application with it.
  platform::codesign::RememberedOwnIdentity own_;
  const std::optional<fs::path> executable_;
  const std::optional<fs::path> appBundle_;
  platform::SerialQueue main_{"in.corvella.marvane.guardian.main"};
  platform::SerialQueue keyQueue_{"in.corvella.marvane.guardian.key"};
  platform::SerialQueue timers_{"in.corvella.marvane.guardian.timers"};
  platform::SerialQueue updateQueue_{"in.corvella.marvane.guardian.update"};
  platform::SerialQueue updateWork_{"in.corvella.marvane.guardian.update.work"};
  platform::codesign::SealPeerVerifier peers_;
  platform::session::LogindUserSessions sessions_;
  platform::xpc::SocketTransport transport_;
  MacIPC::NetServiceClient client_;
  guardian::ServicePolicyReader reader_;
  guardian::ReadBackLockInProfile lockIn_;
  guardian::SystemMachineProbe probe_;
  guardian::DesktopEntryAppRegistry apps_;
  guardian::HostManifests manifests_;
  guardian::Outbox outbox_;
  platform::notify::FolderNotifier notifier_;
  guardian::PolicyCopy policyCopy_;
  guardian::GuardianCheck check_;
  guardian::Leaving leaving_;
  platform::tools::SpawnToolRunner tools_;
  platform::tools::PtyTerminalRunner terminal_;
  MacKey::LinuxDirectory directory_;
  MacKey::KeyMaker maker_;
  MacKey::KeyService keyService_;
  guardian::SystemAgentControl agents_;
  guardian::Keeper keeper_;
  guardian::CheckLoop loop_;
  const MacUpdate::UpdateSettings updateSettings_;
  std::atomic<bool> updateStopping_{false};
  StopWaiter updateWaits_;
  MacUpdate::SignedPackageTools packages_;
  MacUpdate::Updater updater_;
  MacUpdate::UpdateService updateService_;
  std::unique_ptr<platform::fs::FolderWatcher> watcher_;
  std::atomic<int> status_{0};
  bool stopped_ = false;
};

int run(const Options& options, const platform::StopSignals& signals) {
  auto sink = std::make_shared<platform::StderrSink>(std::cerr, options.logLevel);
  Guardian guardian(options, sink);
  guardian.start();
  const int signal = signals.wait();
  guardian.log().notice("stopping on signal %{public}d", {logPublic(signal)});
  guardian.stop();
  return guardian.status();
}

}  // namespace

int main(int argc, char** argv) {
  platform::program::Program program(
      std::string(kProgram), {.signals = platform::program::Signals::stop, .dumpable = false});
  Options options;
  program.root(options.root)
      .logLevel(options.logLevel)
      .option("--team-keys", "FILE",
              [&](const std::string& value) {
                options.teamKeys = platform::codesign::readTeamKeysFile(value);
                options.teamKeysFile = fs::absolute(value);
              })
      .option("--update-settings", "FILE",
              [&](const std::string& value) {
                options.update = MacUpdate::readUpdateSettingsFile(value);
              })
      .option("--key-seal-keys", "FILE", [&](const std::string& value) {
        options.sealKeys = MacKey::KeySealKeys::readFile(value);
      });
  return program.run(argc, argv, [&] { return run(options, program.stopSignals()); });
}
