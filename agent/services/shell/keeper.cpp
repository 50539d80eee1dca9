#include "agent/services/shell/keeper.hpp"

#include <cstring>
#include <string>

#include "lib/health/updating_marker.hpp"

namespace MarvaneShell {

MarvaneKeeper::MarvaneKeeper(Seams environment, std::function<bool()> lockHolds)
    : env_(std::move(environment)),
      lockHolds_(std::move(lockHolds)),
      self_(std::make_shared<MarvaneKeeper*>(this)) {}

MarvaneKeeper::~MarvaneKeeper() {
  timer_.cancel();
  exitWatch_.cancel();
}

void MarvaneKeeper::start() {
  std::weak_ptr<MarvaneKeeper*> weak = self_;
  timer_ = env_.main.scheduleRepeating(KeeperRules::kTimerSeconds, [weak] {
    if (auto self = weak.lock()) {
      (*self)->watchMainApp();
      (*self)->reopenIfNeeded();
    }
  });
  env_.main.schedule(KeeperRules::kFirstWatchSeconds, [weak] {
    if (auto self = weak.lock()) (*self)->watchMainApp();
  });
}

void MarvaneKeeper::watchMainApp() {
  if (!env_.mainApp.containerBundleIdentifier()) return;
  std::optional<platform::desktop::RunningApp> running;
  for (const auto& app : env_.apps.list()) {
    if (env_.mainApp.isMainApp(app) && !env_.apps.isTerminated(app)) {
      running = app;
      break;
    }
  }
  if (!running || running == watched_) return;
  exitWatch_.cancel();
  watched_ = running;
  std::weak_ptr<MarvaneKeeper*> weak = self_;
  exitWatch_ = env_.apps.watchExit(*running, [weak] {
    if (auto self = weak.lock()) {
      (*self)->watched_.reset();
      (*self)->exitWatch_ = {};
      (*self)->checkLater();
    }
  });
}

void MarvaneKeeper::mainAppEnded() { checkLater(); }

void MarvaneKeeper::checkLater() {
  if (!rules_.askCheck()) return;
  std::weak_ptr<MarvaneKeeper*> weak = self_;
  env_.main.schedule(KeeperRules::kCheckDelay, [weak] {
    if (auto self = weak.lock()) (*self)->reopenIfNeeded();
  });
}

void MarvaneKeeper::reopenIfNeeded() {
  const KeeperFacts facts{.now = env_.clock.now(),
                          .lockHolds = lockHolds_(),
                          .mainAppRunning = env_.mainApp.isMainAppRunning(),
                          .updateMarkerFresh = updateMarkerFresh(),
                          .containerKnown = env_.mainApp.containerAppURL().has_value()};
  const KeeperVerdict verdict = rules_.check(facts);
  if (const auto* refused = std::get_if<ReopenRefused>(&verdict)) {
    env_.log.error(
        "Marvane ended again while the Uninstall lock holds: not opened (%{public}ld times in 10 "
        "minutes already)",
        {platform::logPublic(static_cast<std::int64_t>(refused->openings))});
    return;
  }
  if (!std::holds_alternative<Reopen>(verdict)) return;
  env_.log.notice("Marvane ended while the Uninstall lock holds: opening it again in the menu bar");
  const auto opened = env_.mainApp.openContainerInMenuBar();
  if (!opened) {
    env_.log.error("opening Marvane again failed: %{public}s",
                   {platform::logPublic(std::string(std::strerror(opened.error().error)))});
  }
  // The opening stays under way until the new copy is watched, so no check in between opens a
  // second one.
  std::weak_ptr<MarvaneKeeper*> weak = self_;
  env_.main.schedule(KeeperRules::kWatchAfterOpening, [weak] {
    if (auto self = weak.lock()) {
      (*self)->rules_.openingAnswered();
      (*self)->watchMainApp();
    }
  });
}

void MarvaneKeeper::poweringOff() { rules_.poweringOff(env_.clock.now()); }

bool MarvaneKeeper::updateMarkerFresh() const {
  return MacHealth::UpdatingMarker::isFresh(env_.paths, env_.clock,
                                            KeeperRules::kUpdateMarkerSeconds);
}

}  // namespace MarvaneShell
