// The heartbeat sender's own watches: the content filter stopping and staying off, restart,
// shutdown and logout notices, sleep, an accepted removal, and the main application leaving
// or coming back to the applications folder.

#include <system_error>
#include <utility>

#include "lib/health/bundle_build.hpp"
#include "lib/health/tamper_event.hpp"
#include "lib/health/updating_marker.hpp"
#include "netext/service/heartbeat_sender.hpp"

namespace netext::service {

using platform::logPublic;

namespace {

constexpr std::string_view kSeenByExtension = "seen_by_extension";

std::string word(MacHealth::TamperEvent event) { return std::string(platform::rawValue(event)); }

}  // namespace

// One handler serves all five names. Each handler holds its own copy of alive_ and tests it before
// touching `this`, so a notice delivered after the flag is cleared does nothing.
void HeartbeatSender::registerNotices() {
  for (const auto name :
       {restartInitiated, shutdownInitiated, likelyShutdown, logoutCancelled, shutdownNoReturn}) {
    const auto token = notifier_.observe(name, queue_, [this, alive = alive_, name] {
      if (!alive->load()) return;
      if (name == logoutCancelled) {
        restartCancelled();
      } else if (name == shutdownNoReturn) {
        // Nothing is sent for this notice; the flag is an input to the kind that
        // filterStoppingOnQueue chooses.
        noReturn_ = true;
      } else {
        announced(name);
      }
    });
    if (token > 0) tokens_.push_back(token);
  }
}

void HeartbeatSender::watchApplications() {
  if (!settings_.watchApplications) return;
  try {
    auto watch = std::make_unique<platform::fs::FolderWatcher>(
        settings_.paths.applicationsFolder(),
        [this](const std::string&) { onQueue([this] { presenceStep(); }); });
    // The watcher is built before the lock is taken, so the mutex covers only the hand-over.
    std::lock_guard lock(watchMutex_);
    applicationsWatch_ = std::move(watch);
  } catch (const std::exception&) {
    // No watch: the step still looks whenever the application is missing.
    return;
  }
  // The first look: an application already missing at this point is noticed without waiting for
  // the folder to change.
  presenceStep();
}

// One restart can bring several notices, and only the first within announcementDebounce is
// reported. The ones passed over do not move shutdownAnnouncedAt_, so the window runs from the
// reported notice and is not stretched by repeats.
void HeartbeatSender::announced(std::string_view name) {
  const double now = monotonic();
  if (shutdownAnnouncedAt_ && now - *shutdownAnnouncedAt_ < announcementDebounce) return;
  shutdownAnnouncedAt_ = now;
  logger_.notice("heartbeat: %{public}s", {logPublic(name)});
  queueEvent({std::string(MacHealth::HeartbeatKind::willPowerOff), clock_.now(), std::nullopt});
  post(powerOffTimeout, nullptr);
  rearm(monotonic());
}

void HeartbeatSender::restartCancelled() {
  if (!shutdownAnnouncedAt_) return;
  // Clearing the time also means that a filter stop from now on is not put down to the shutdown,
  // and that a new announcement passes the debounce at once.
  shutdownAnnouncedAt_.reset();
  logger_.notice("heartbeat: the restart was cancelled");
  noteChange();
  post(restartCancelledTimeout, nullptr);
  rearm(monotonic());
}

void HeartbeatSender::filterStopping(long reason, std::function<void()> completion) {
  onQueue([this, reason, completion = std::move(completion)]() mutable {
    filterStoppingOnQueue(reason, std::move(completion));
  });
}

// Runs on the queue, where it can read the notice and removal times together. The stop is
// classified first, then queued, and the completion is handed to the post.
void HeartbeatSender::filterStoppingOnQueue(long reason, std::function<void()> completion) {
  const double now = monotonic();
  MacHealth::FilterStop::Inputs inputs;
  // An announcement explains a stop only for announcementLife; an older one is ignored, as is an
  // acceptance older than removalWindow below.
  inputs.shutdownAnnounced =
      shutdownAnnouncedAt_ && now - *shutdownAnnouncedAt_ < MacHealth::FilterStop::announcementLife;
  inputs.noReturn = noReturn_;
  inputs.updating = updating();
  inputs.removing = removalAcceptedAt_ && now - *removalAcceptedAt_ < removalWindow;
  const std::string kind(MacHealth::FilterStop::kind(inputs));
  logger_.notice("heartbeat: filter stopping (reason %{public}ld): %{public}s",
                 {logPublic(reason), logPublic(kind)});
  queueEvent({kind, clock_.now(), "reason_" + std::to_string(reason)});
  post(completionTimeout, std::move(completion));
  // Only a stop that none of the inputs turned into another kind gets the later look.
  if (kind == MacHealth::HeartbeatKind::filterStopping) {
    after(MacHealth::FilterStop::switchedOffAfter, [this, reason] { stillOff(reason); });
  }
  rearm(monotonic());
}

// A filter that is running again by the time of this look ends the matter without an event.
void HeartbeatSender::stillOff(long reason) {
  if (authority_.filterRunning()) return;
  logger_.notice("heartbeat: the filter is still off 30 s after it stopped: filter_off");
  queueEvent(
      {word(MacHealth::TamperEvent::filterOff), clock_.now(), "reason_" + std::to_string(reason)});
  noteChange();
  step();
}

void HeartbeatSender::willSleep(std::function<void()> completion) {
  onQueue([this, completion = std::move(completion)]() mutable {
    queueEvent({std::string(MacHealth::HeartbeatKind::willSleep), clock_.now(), std::nullopt});
    post(completionTimeout, std::move(completion));
    rearm(monotonic());
  });
}

// Accepting again restarts the removal window; calling off with no acceptance on record does
// nothing and is not logged.
void HeartbeatSender::removal(bool accepted) {
  onQueue([this, accepted] {
    if (accepted) {
      removalAcceptedAt_ = monotonic();
      logger_.notice("heartbeat: removal %{public}s", {logPublic("accepted")});
    } else if (removalAcceptedAt_) {
      removalAcceptedAt_.reset();
      logger_.notice("heartbeat: removal %{public}s", {logPublic("called off")});
    }
  });
}

bool HeartbeatSender::updating() const {
  return MacHealth::UpdatingMarker::isFresh(settings_.paths, clock_,
                                            MacHealth::FilterStop::updateLife);
}

bool HeartbeatSender::applicationPresent() const {
  const auto bundle = settings_.paths.application();
  std::error_code error;
  // The error_code overload does not throw: a path that cannot be examined counts as missing.
  if (!std::filesystem::is_directory(bundle, error)) return false;
  const auto info = MacHealth::bundleInfo(bundle);
  // An unreadable description still counts as the application; only another identity does not.
  if (!info) return true;
  const auto identifier = info->stringAt({"CFBundleIdentifier"});
  return !identifier || *identifier == settings_.identity.applicationIdentifier();
}

// Feeds one look at the disk to presence_ and acts on its answer: look again later, report a
// deletion or a return, or do nothing.
void HeartbeatSender::presenceStep() {
  const double now = monotonic();
  const auto step = presence_.step(applicationPresent(), updating(), now);
  if (const auto at = step.lookAgainAt()) {
    // Waits at least a second: a look due in 0.2 s is made after 1 s, and one already overdue
    // cannot make the step spin.
    after(std::max(*at - now, 1.0), [this] { presenceStep(); });
    return;
  }
  if (step.is<MacHealth::AppPresence::Step::Deleted>()) {
    // No time window applies here, unlike in the filter stop: an acceptance that was not called
    // off is enough. The save and publish below still follow.
    if (removalAcceptedAt_) {
      logger_.notice("heartbeat: Marvane.app is gone after a removal: nothing to report");
    } else {
      logger_.fault("heartbeat: Marvane.app has been gone a minute: app_deleted");
      saved_.queue.add(
          {word(MacHealth::TamperEvent::appDeleted), clock_.now(), std::string(kSeenByExtension)});
    }
  } else if (step.is<MacHealth::AppPresence::Step::Back>()) {
    logger_.notice("heartbeat: Marvane.app is back");
    saved_.queue.add(
        {word(MacHealth::TamperEvent::appRestored), clock_.now(), std::string(kSeenByExtension)});
  } else {
    // Folder changes that alter nothing about the application end here, without a save or a
    // heartbeat step.
    return;
  }
  save();
  publish();
  noteChange();
  // The local `step` hides the method of that name, hence `this->`.
  this->step();
}

}  // namespace netext::service
