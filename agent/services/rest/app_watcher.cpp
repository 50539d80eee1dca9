/*
 * Watches the app in front, counts its time and covers it when the rules say it must rest. Window
 * events, session changes and a repeating timer lead to two steps: adding time to the ledger, and
 * enforcing the policy by putting up or taking away a cover. front_ holds the app being timed and
 * the moment from which its time is still uncounted; blockedSubject_ holds the app last covered
 * for resting. Callbacks reach the watcher through a weak pointer, so they do nothing once it is
 * gone. Watching begins with start and may be started again after stop.
 */
#include "agent/services/rest/app_watcher.hpp"

#include <algorithm>

#include "agent/services/rest/limit_warning.hpp"
#include "lib/browsers/locked_browser.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MarvaneRest {

namespace {

CoveredApp coveredOf(const FrontApp& app) {
  return {app.process, app.bundleID(), app.identity.location.string()};
}

}  // namespace

// Members are initialised in the order they are declared, so seams_ must be declared before
// usageFile_ and usageFile_ before usage_: each is made from the one before.
AppWatcher::AppWatcher(Seams seams)
    : seams_(std::move(seams)),
      usageFile_(seams_.folder, seams_.log),
      usage_(usageFile_.load()),
      self_(std::make_shared<AppWatcher*>(this)) {
  WarnedRecord::removeLeftovers(seams_.folder);
  std::weak_ptr<AppWatcher*> weak = self_;
  const auto alive = [weak]() -> AppWatcher* {
    auto self = weak.lock();
    return self ? *self : nullptr;
  };
  if (seams_.doors)
    seams_.doors->recheck = [alive] {
      if (auto* watcher = alive()) watcher->enforceFront();
    };
  seams_.block.onDoorAction = [alive](DoorCoverAction action, const CoveredApp& app) {
    if (auto* watcher = alive()) watcher->doorAction(action, app);
  };
}

// A callback that is running may hold self_ locked and keep it alive past this point, so the
// pointer inside is cleared as well; that is why callbacks test both the lock and what it holds.
AppWatcher::~AppWatcher() {
  stop();
  *self_ = nullptr;
}

void AppWatcher::start() {
  if (started_) return;
  started_ = true;
  std::weak_ptr<AppWatcher*> weak = self_;
  const auto call = [weak](auto&& step) {
    return [weak, step](auto&&... args) {
      if (auto self = weak.lock(); self && *self) step(**self, args...);
    };
  };
  seams_.windows.start(seams_.main,
                       call([](AppWatcher& w, const auto& event) { w.onWindowEvent(event); }));
  if (seams_.session)
    seams_.session->start(seams_.main,
                          call([](AppWatcher& w, auto change) { w.onSessionChange(change); }));
  timer_ = seams_.main.scheduleRepeating(tickSeconds, call([](AppWatcher& w) { w.tick(); }));
  if (seams_.doors) seams_.doors->handleRequests();
  // The app already in front is taken up here, without waiting for a window event or for the
  // policy refresh below.
  frontChanged(seams_.front.front());
  // The sites at once: their first offer of the day's totals brings back what the extension
  // kept, should the ledger have been lost.
  seams_.refreshPolicy(call([](AppWatcher& w) { w.refreshSites(); }));
}

void AppWatcher::stop() {
  if (!started_) return;
  started_ = false;
  timer_.cancel();
  blockedExit_.cancel();
  seams_.windows.stop();
  if (seams_.session) seams_.session->stop();
}

void AppWatcher::onWindowEvent(const platform::desktop::WindowEvent& event) {
  if (const auto* active = std::get_if<platform::desktop::ActiveWindowChanged>(&event)) {
    // Stays empty when the active window has no known owner; frontChanged then stops the timing.
    std::optional<FrontApp> app;
    if (active->owner) app = seams_.front.application(active->owner->pid);
    // The agent's own covers take the focus to hold the keyboard; the app in front for the
    // rules is still the one they cover.
    if (app && app->process.pid == seams_.self) return;
    frontChanged(app);
  } else if (std::holds_alternative<platform::desktop::WindowListChanged>(event)) {
    // An application came or went.
    enforceFront();
  } else if (const auto* overlay = std::get_if<platform::desktop::OverlayMapped>(&event)) {
    // A window placed past the window manager never takes the front: a resting app's is
    // hidden as it maps and the app covered, whatever is in front.
    if (!overlay->owner) return;
    const auto app = seams_.front.application(overlay->owner->pid);
    if (app && app->process.pid != seams_.self) restIfResting(*app, seams_.clock.now());
  }
}

// Returns whether the app was covered, so that enforce looks at doors only for an app that may
// run.
bool AppWatcher::restIfResting(const FrontApp& app, platform::Date now) {
  if (app.bundleID().empty()) return false;
  const auto subject = subjectOf(app);
  const auto reason = AppGuard::reason(subject, seams_.policy(), usage_, now, seams_.calendar());
  if (!reason) return false;
  seams_.front.apps().hide(app.process);
  seams_.block.show(coveredOf(app), BlockSubject::rest(*reason));
  // Kept for its identity, which coveredOf does not pass on: recheckBlock has to judge the app by
  // the same standing as here.
  blockedSubject_ = subject;
  blockedExit_.cancel();
  std::weak_ptr<AppWatcher*> weak = self_;
  // Lets the cover go as soon as the app exits, without waiting for the next tick.
  blockedExit_ = seams_.front.apps().watchExit(app.process, [weak] {
    if (auto self = weak.lock(); self && *self) (*self)->recheckBlock((*self)->seams_.clock.now());
  });
  return true;
}

void AppWatcher::onSessionChange(platform::session::SessionChange change) {
  using Change = platform::session::SessionChange;
  switch (change) {
    // Time away is not counted: pause counts up to now and forgets the front app, and resume
    // starts from a new moment.
    case Change::willSleep:
    case Change::locked:
    case Change::resignedActive:
      pause();
      break;
    case Change::woke:
    case Change::unlocked:
    case Change::becameActive:
      resume();
      break;
    default:
      break;
  }
}

void AppWatcher::policyChanged() { refreshAndEnforce(); }

void AppWatcher::requestsChanged() {
  if (seams_.doors) seams_.doors->handleRequests();
}

void AppWatcher::usageChanged() { refreshSites(); }

void AppWatcher::tick() {
  refreshAndEnforce();
  const auto now = seams_.clock.now();
  countFront(now);
  const auto app = seams_.front.front();
  if (!front_) {
    if (app && app->process.pid != seams_.self) front_ = {{app->bundleID(), now}};
  } else {
    // Moved on even when countFront left the stretch out as idle. Otherwise the same seconds would
    // be counted again on the next tick, or idle ones added later.
    front_->second = now;
  }
  if (app && app->process.pid != seams_.self) {
    enforce(*app, now);
    warnIfDue(app->bundleID(), now);
  }
  saveUsage();
}

// Adds the time since the moment in front_ but leaves that moment as it is, so each caller must
// move or clear front_ afterwards; a second call without that would count the time twice.
void AppWatcher::countFront(platform::Date now) {
  if (!front_) return;
  const double idle = seams_.idle.idleSeconds().value_or(0);
  // One call adds no more than idleLimit seconds, so a long gap between two calls is not counted
  // in full.
  const auto start = std::max(front_->second, now.adding(-idleLimit));
  if (idle >= idleLimit) return;
  const auto policy = seams_.policy();
  usage_.addInterval(AppGuard::usageKey(front_->first, policy), start, now, seams_.calendar());
}

void AppWatcher::frontChanged(const std::optional<FrontApp>& app) {
  const auto now = seams_.clock.now();
  // Counted before front_ is replaced, so the time goes to the app that was in front until now.
  countFront(now);
  saveUsage();
  if (app && !app->bundleID().empty() && app->process.pid != seams_.self) {
    front_ = {{app->bundleID(), now}};
    enforce(*app, now);
  } else {
    front_.reset();
    updateQuiet(std::nullopt);
  }
}

void AppWatcher::pause() {
  countFront(seams_.clock.now());
  front_.reset();
  saveUsage();
}

void AppWatcher::resume() {
  // The doors hear of the wake first, because frontChanged leads to enforce, which asks them about
  // the front app.
  if (seams_.doors) seams_.doors->woke(seams_.clock.now());
  frontChanged(seams_.front.front());
}

AppSubject AppWatcher::subjectOf(const FrontApp& app) {
  return {app.bundleID(), app.identity.location.string(),
          app.identity.verified() ? Identity::verified : Identity::claimed};
}

void AppWatcher::enforce(const FrontApp& app, platform::Date now) {
  // A cover whose reason has passed is taken away before this app is judged, even if it belongs to
  // another app.
  recheckBlock(now);
  const auto policy = seams_.policy();
  if (seams_.doors) seams_.doors->look(policy, app, now);
  // Resting comes before doors: an app that must rest gets the rest cover and is not asked about a
  // door.
  if (!app.bundleID().empty() && app.process.pid != seams_.self && !restIfResting(app, now)) {
    if (const auto door = seams_.doors ? seams_.doors->coverState(app, now) : std::nullopt) {
      seams_.block.show(coveredOf(app), BlockSubject::door(*door));
    } else {
      auto& block = seams_.block;
      const bool panels = !block.panels().empty();
      // With nothing against this app, the cover closes if it is for this app, if it is a door
      // cover, or if a running SOS or sleep lets the app through. Any other app's rest cover
      // stays, since hiding a resting app can bring another to the front and that alone must not
      // uncover it.
      if ((panels && block.blockedID() == app.bundleID()) ||
          (panels && block.subject() && block.subject()->doorState()) ||
          (block.restingID() &&
           AppGuard::letsThrough(subjectOf(app), policy, now, seams_.calendar())))
        block.close();
    }
  }
  updateQuiet(app);
}

void AppWatcher::recheckBlock(platform::Date now) {
  // Only a rest cover that is showing is judged here; door covers are left to enforce.
  auto& block = seams_.block;
  if (!block.subject() || !block.subject()->restReason() || block.panels().empty() ||
      !block.blockedID())
    return;
  if (block.blockedApp() && seams_.front.apps().isTerminated(block.blockedApp()->process)) {
    block.close();
    return;
  }
  // Without a kept subject the app is judged as merely claimed, which earns no exemption.
  AppSubject subject = blockedSubject_.value_or(AppSubject{*block.blockedID()});
  subject.path = block.blockedApp() ? block.blockedApp()->path : std::nullopt;
  // An app that used up a limit of 30 minutes has no time under the next day's key, so after
  // midnight the cover closes unless another check still rests the app.
  if (!AppGuard::reason(subject, seams_.policy(), usage_, now, seams_.calendar())) block.close();
}

void AppWatcher::warnIfDue(const std::string& bundleID, platform::Date now) {
  const auto calendar = seams_.calendar();
  const auto day = UsageLedger::dayKey(now, calendar);
  WarnedRecord record{day, WarnedRecord::today(seams_.folder, day)};
  if (!LimitWarning::isDue(bundleID, seams_.policy(), usage_, record.apps, now, calendar)) return;
  // Recorded before the notice goes out, so that the next tick, which reads the record again,
  // finds the app already warned.
  record.apps.insert(bundleID);
  record.write(seams_.folder);  // a failed write still lets the notice go out
  const auto bundle = seams_.bundle ? seams_.bundle() : nullptr;
  const MarvaneCore::StringTable english;
  // Refers to what bundle points at or to english, so both have to stay in scope until the notice
  // is built.
  const auto& words = bundle ? *bundle : english;
  seams_.notices.add(
      {.identifier = "marvane.limit.warn." + day + "." + bundleID,
       .content = {.title = LimitWarning::title(words), .body = LimitWarning::appBody(words)}},
      {});
}

// Works from the covers as they are at the time of the call, so it has to run after a cover is
// shown or closed.
void AppWatcher::updateQuiet(const std::optional<FrontApp>& app) {
  quiet_.update({.sosUntil = seams_.policy().sosUntil,
                 .marvaneInFront = app && app->bundleID() == mainAppID,
                 .blockShowing = !seams_.block.panels().empty()});
}

void AppWatcher::doorAction(DoorCoverAction action, const CoveredApp& app) {
  const auto now = seams_.clock.now();
  if (action == DoorCoverAction::help) {
    seams_.block.close();
    seams_.openSOS();
  } else if (const auto browser =
                 app.bundleID ? MacBrowsers::browserForBundleID(*app.bundleID) : std::nullopt;
             browser && seams_.doors) {
    seams_.doors->perform(action, *browser, now);
  }
  // The front app is judged again at once, so a cover the action has made needless does not wait
  // for the next tick.
  const auto front = seams_.front.front();
  if (front && front->process.pid != seams_.self) enforce(*front, seams_.clock.now());
  updateQuiet(front);
}

void AppWatcher::refreshSites() {
  if (!seams_.sites) return;
  const auto now = seams_.clock.now();
  const auto policy = seams_.policy();
  // Folding comes before update, so the sites are given the ledger and file state as folding
  // leaves them. It is handed the means to save, so the file can be written within the same step.
  seams_.sites->foldUsage(usage_, policy, now,
                          [this](const UsageLedger& next) { return usageFile_.save(next); });
  seams_.sites->update(policy, usage_, usageFile_.state(), now);
}

void AppWatcher::refreshAndEnforce() {
  std::weak_ptr<AppWatcher*> weak = self_;
  // Enforcement waits in the callback so that it reads the policy after the refresh. The front app
  // comes first and the sites second.
  seams_.refreshPolicy([weak] {
    auto self = weak.lock();
    if (!self || !*self) return;
    (*self)->enforceFront();
    (*self)->refreshSites();
  });
}

void AppWatcher::enforceFront() {
  const auto front = seams_.front.front();
  if (front && front->process.pid != seams_.self) enforce(*front, seams_.clock.now());
}

void AppWatcher::saveUsage() { usageFile_.save(usage_); }

}  // namespace MarvaneRest
