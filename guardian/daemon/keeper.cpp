#include "guardian/daemon/keeper.hpp"

#include <utility>

#include "guardian/daemon/bundle_copy.hpp"
#include "guardian/daemon/uninstall_lock.hpp"
#include "lib/health/bundle_build.hpp"
#include "lib/health/bundle_layout.hpp"
#include "lib/health/updating_marker.hpp"
#include "lib/ipc/bundle_trust.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/log/log_argument.hpp"

namespace guardian {

namespace fs = std::filesystem;
using MacHealth::AppKeeping;
using MacHealth::TamperEvent;
using platform::logPublic;

namespace {

constexpr std::string_view kBundleName = "Marvane.app";

const char* word(bool value) { return value ? "true" : "false"; }

const char* stepName(AppKeeping::Step step) {
  switch (step) {
    case AppKeeping::Step::nothing:
      return "nothing";
    case AppKeeping::Step::refreshCopy:
      return "refreshCopy";
    case AppKeeping::Step::restore:
      return "restore";
    case AppKeeping::Step::cantRestore:
      return "cantRestore";
  }
  return "nothing";
}

}  // namespace

Keeper::Keeper(Dependencies dependencies, std::optional<fs::path> app)
    : deps_(std::move(dependencies)), app_(app ? *app : deps_.paths.application()) {}

Keeper::~Keeper() { stop(); }

fs::path Keeper::keptCopy() const {
  return deps_.paths.guardianFolder() / "Kept" / std::string(kBundleName);
}

fs::path Keeper::appExecutable() const { return app_ / "Contents/MacOS/Marvane"; }

fs::path Keeper::agentExecutable() const { return MacHealth::agentProgram(app_); }

void Keeper::later(double seconds, std::function<void()> task) {
  deps_.main.schedule(seconds, [alive = alive_, task = std::move(task)] {
    if (*alive) task();
  });
}

void Keeper::start(const std::optional<MacPolicy::PolicyDocument>& copy) {
  if (copy) {
    lockHolds_ =
        UninstallLock::inForce(*copy, MacPolicy::TrustedNow::provisional(deps_.clock.now()));
  }
}

void Keeper::stop() {
  stopped_ = true;
  *alive_ = false;
  agentWatch_.cancel();
  watchedAgent_ = 0;
}

void Keeper::pass(const std::optional<MacPolicy::PolicyDocument>& policy,
                  const std::optional<MacHealth::ClockReading>& clock) {
  if (stopped_) return;
  if (policy) {
    const auto now = clock && clock->trusted
                         ? MacPolicy::TrustedNow::trusted(clock->now)
                         : MacPolicy::TrustedNow::provisional(deps_.clock.now());
    lockHolds_ = UninstallLock::inForce(*policy, now);
  }
  keepApp();
  keepAgentRunning(false);
}

bool Keeper::signatureValid(const fs::path& bundle) {
  const auto team = deps_.teamID();
  if (!team) {
    deps_.log.error("signature: no team of my own");
    return false;
  }
  if (deps_.sealValid && deps_.sealValid(bundle, *team)) return true;
  deps_.log.error("signature of %{public}s: %{public}d",
                  {logPublic(bundle.string()), logPublic(-1)});
  return false;
}

bool Keeper::isTrusted(const fs::path& bundle, bool force) {
  const auto build = MacHealth::bundleBuild(bundle);
  const auto key = bundle.string();
  if (!force && build) {
    if (const auto found = signedChecked_.find(key);
        found != signedChecked_.end() && found->second == *build) {
      return true;
    }
  }
  const bool valid = signatureValid(bundle);
  if (valid && build) {
    signedChecked_[key] = *build;
  } else {
    signedChecked_.erase(key);
  }
  return valid;
}

void Keeper::keepApp() {
  const auto installed = MacHealth::bundleBuild(app_);
  const bool installedTrusted =
      installed && MacIPC::BundleTrust::read(app_).isTrusted() && isTrusted(app_, false);
  const auto keptBuild = MacHealth::bundleBuild(keptCopy());
  const auto good = keptBuild && isTrusted(keptCopy(), false) ? keptBuild : std::nullopt;
  const auto step = AppKeeping::step(installed, installedTrusted, good, lockHolds_);

  if (!installed && !lockHolds_) return;
  if (step == AppKeeping::Step::nothing && installed &&
      (good == installed || lastSaidAbout_ == installed)) {
    cantRestoreSaid_ = false;
    return;
  }
  lastSaidAbout_ = installed;
  deps_.log.notice(
      "keeping: installed %{public}ld trusted=%{public}s, kept %{public}ld, lock=%{public}s → "
      "%{public}s",
      {logPublic(installed.value_or(0)), logPublic(word(installedTrusted)),
       logPublic(good.value_or(0)), logPublic(word(lockHolds_)), logPublic(stepName(step))});
  switch (step) {
    case AppKeeping::Step::refreshCopy:
      keepCopy(*installed);
      break;
    case AppKeeping::Step::nothing:
      cantRestoreSaid_ = false;
      break;
    case AppKeeping::Step::restore:
    case AppKeeping::Step::cantRestore:
      if (!restorePending_) {
        restorePending_ = true;
        later(kRecheckSeconds, [this] { recheckMissingApp(); });
      }
      break;
  }
}

void Keeper::keepCopy(std::int64_t build) {
  const auto folder = keptCopy().parent_path();
  try {
    platform::fs::settleFolder(folder, {.mode = 0700, .owner = 0, .group = 0});
  } catch (const platform::fs::FsError&) {
  }
  auto staging = keptCopy();
  staging += ".new";
  removeTree(staging);
  bool copied = true;
  try {
    copyBundle(app_, staging);
  } catch (const fs::filesystem_error&) {
    copied = false;
  }
  if (!copied || !MacIPC::BundleTrust::read(staging).isTrusted() || !isTrusted(staging, true)) {
    removeTree(staging);
    deps_.log.error("couldn't keep a copy of Marvane %{public}ld", {logPublic(build)});
    return;
  }
  removeTree(keptCopy());
  std::error_code error;
  fs::rename(staging, keptCopy(), error);
  if (error) {
    deps_.log.error("couldn't keep a copy: %{public}s", {logPublic(error.message())});
    return;
  }
  signedChecked_[keptCopy().string()] = build;
  deps_.log.notice("kept a copy of Marvane %{public}ld", {logPublic(build)});
}

void Keeper::recheckMissingApp() {
  restorePending_ = false;
  if (stopped_ || MacHealth::bundleBuild(app_) || !lockHolds_) return;
  if (MacHealth::UpdatingMarker::isFresh(deps_.paths, deps_.clock)) {
    later(kMarkerWaitSeconds, [this] { keepApp(); });
    return;
  }
  restoreIfPossible();
}

void Keeper::sayNoGoodCopy() {
  if (cantRestoreSaid_) return;
  cantRestoreSaid_ = true;
  deps_.log.fault("tamper: app_deleted");
  deps_.log.fault("tamper: app_restore_failed (no good copy)");
  deps_.outbox.add(TamperEvent::appDeleted);
  deps_.outbox.add(TamperEvent::appRestoreFailed, "no_copy");
}

void Keeper::restoreIfPossible() {
  if (!MacHealth::bundleBuild(keptCopy())) {
    if (lockHolds_) sayNoGoodCopy();
    return;
  }
  const bool trusted = isTrusted(keptCopy(), true);
  if (!lockHolds_) return;
  if (trusted) {
    restore();
  } else {
    sayNoGoodCopy();
  }
}

// The kept copy goes to a staging folder beside the application, is checked
// there, and only then takes the application's place, so a failed copy never
// stands where the application should be.
void Keeper::restore() {
  deps_.log.fault("tamper: app_deleted");
  deps_.outbox.add(TamperEvent::appDeleted);
  const auto staging = app_.parent_path() / ("." + app_.filename().string() + ".restore");
  const auto old = app_.parent_path() / ("." + app_.filename().string() + ".old");
  removeTree(staging);
  removeTree(old);
  bool placed = false;
  try {
    copyBundle(keptCopy(), staging);
    if (MacIPC::BundleTrust::read(staging).isTrusted() && isTrusted(staging, true)) {
      std::error_code error;
      if (fs::exists(fs::symlink_status(app_))) fs::rename(app_, old);
      fs::rename(staging, app_, error);
      placed = !error;
    }
  } catch (const fs::filesystem_error&) {
    placed = false;
  }
  removeTree(staging);
  removeTree(old);
  signedChecked_.erase(staging.string());
  if (!placed || !MacIPC::BundleTrust::read(app_).isTrusted() || !isTrusted(app_, true)) {
    deps_.log.fault("tamper: app_restore_failed");
    deps_.outbox.add(TamperEvent::appRestoreFailed);
    return;
  }
  const auto build = MacHealth::bundleBuild(app_);
  deps_.log.fault("tamper: app_restored (Marvane %{public}ld)", {logPublic(build.value_or(0))});
  deps_.outbox.add(TamperEvent::appRestored);
  MacHealth::UpdatingMarker::touch(deps_.paths, deps_.clock);
  deps_.agents.end(appExecutable());
  deps_.agents.end(agentExecutable());
  const auto user = deps_.probe.consoleUser();
  if (!user) return;
  deps_.agents.open(*user, appExecutable());
  later(2, [this] { keepAgentRunning(false); });
}

void Keeper::keepAgentRunning(bool exited) {
  if (stopped_) return;
  const auto user = deps_.probe.consoleUser();
  if (!user) return;
  if (const auto pid = deps_.agents.find(user->uid, agentExecutable())) {
    watchAgent(*pid);
    return;
  }
  if (!lockHolds_) return;
  if (exited && !MacHealth::UpdatingMarker::isFresh(deps_.paths, deps_.clock)) {
    deps_.log.notice("tamper: agent_stopped");
    deps_.outbox.add(TamperEvent::agentStopped);
  }
  if (!budget_.spend(deps_.clock.now())) {
    deps_.log.error("the Agent stopped too often: not reopening it for now");
    return;
  }
  if (deps_.agents.open(*user, agentExecutable())) {
    deps_.log.notice("agent reopened as %{public}s", {logPublic(user->name)});
  } else {
    const int status = deps_.agents.kickstart(*user);
    deps_.log.notice("agent reopened by its login item (status %{public}d)", {logPublic(status)});
  }
  later(3, [this] {
    const auto again = deps_.probe.consoleUser();
    if (!again) return;
    if (const auto pid = deps_.agents.find(again->uid, agentExecutable())) watchAgent(*pid);
  });
}

// The exit is noticed by looking once a second on the main queue.
void Keeper::watchAgent(pid_t pid) {
  if (pid == watchedAgent_) return;
  agentWatch_.cancel();
  watchedAgent_ = pid;
  stoppedLooks_ = 0;
  agentWatch_ = deps_.main.scheduleRepeating(1, [this, alive = alive_, pid] {
    if (!*alive || watchedAgent_ != pid) return;
    if (deps_.agents.alive(pid)) return lookForAStop(pid);
    agentWatch_.cancel();
    watchedAgent_ = 0;
    later(1, [this] { keepAgentRunning(true); });
  });
}

// A stopped agent looks alive and enforces nothing: after a few looks it is let go on, and
// one that stays stopped (held by a tracer) is ended, to be opened again as any that ends.
void Keeper::lookForAStop(pid_t pid) {
  if (!deps_.agents.stopped(pid)) {
    stoppedLooks_ = 0;
    return;
  }
  ++stoppedLooks_;
  if (stoppedLooks_ == kStoppedLooks) {
    deps_.log.notice("the agent was stopped: letting it go on");
    deps_.agents.resume(pid);
  } else if (stoppedLooks_ >= 2 * kStoppedLooks) {
    deps_.log.notice("the agent stays stopped: ending it");
    stoppedLooks_ = 0;
    deps_.agents.end(agentExecutable());
  }
}

}  // namespace guardian
