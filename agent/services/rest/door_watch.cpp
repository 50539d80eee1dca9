/*
 * Decides at each look which running browsers have a shut door, and passes the outcome to the
 * filter, the doors file and the guide. look() replaces states_, and coverState() and perform()
 * answer from it, so they reflect the last look. A shut door is set aside in two ways: a pass
 * turns the state itself to open, while a visit leaves it shut and lifts just the cover. Cached
 * copies and managed settings spare repeated reads, and planSettle() sets one timer that asks for
 * the next look through recheck().
 */
#include "agent/services/rest/door_watch.hpp"

#include <algorithm>

#include "lib/browsers/beat_files.hpp"
#include "lib/browsers/browser_copies.hpp"
#include "lib/browsers/door_file.hpp"
#include "lib/browsers/host_request.hpp"
#include "lib/browsers/locked_browser.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log_argument.hpp"

namespace MarvaneRest {

namespace {

using MacBrowsers::LockedBrowser;
using MacBrowsers::BrowserDoor::Ask;
using platform::logPublic;

constexpr std::array<LockedBrowser, 4> kBrowsers = {LockedBrowser::chrome, LockedBrowser::edge,
                                                    LockedBrowser::brave, LockedBrowser::firefox};

std::string nameOf(LockedBrowser browser) { return std::string(platform::rawValue(browser)); }
std::string askOf(Ask ask) { return std::string(MacBrowsers::BrowserDoor::name(ask)); }

std::optional<LockedBrowser> browserOf(const FrontApp& app) {
  return MacBrowsers::browserForBundleID(app.bundleID());
}

}  // namespace

// startedAt_ is the earliest moment a browser is judged from. The pass is loaded from its file, so
// one granted before a restart still counts.
DoorWatch::DoorWatch(Seams seams)
    : seams_(std::move(seams)),
      startedAt_(seams_.clock.now()),
      pass_(MacBrowsers::CoverPass::load(seams_.folder / MacBrowsers::CoverPass::fileName)),
      self_(std::make_shared<DoorWatch*>(this)) {}

// The timer goes first, then the pointer is cleared, so replies and guide callbacks that arrive
// later find no watch.
DoorWatch::~DoorWatch() {
  settleTimer_.cancel();
  *self_ = nullptr;
}

void DoorWatch::logLine(std::string_view message,
                        std::initializer_list<platform::LogArgument> args) {
  seams_.log.notice(message, args);
}

void DoorWatch::beatChanged() {
  // A changed beat can mean a copy was added or removed, so the cached copies are dropped before
  // the new look rather than left to age.
  copies_.clear();
  recheck();
}

void DoorWatch::look(const MacPolicy::PolicyDocument& policy, const std::optional<FrontApp>& front,
                     platform::Date now) {
  const bool require = policy.browsers.requireMarvane;
  const auto beatsFolder = seams_.folder / "beats";
  auto beats = require ? MacBrowsers::BeatFiles::read(beatsFolder)
                       : std::map<LockedBrowser, std::vector<MacBrowsers::BeatFiles::Beat>>{};
  // Decisions are gathered apart from states_, which still holds the previous look:
  // currentCopies() and the comparison further down both need the old states.
  std::map<LockedBrowser, State> decided;
  closing_.clear();
  for (const auto browser : kBrowsers) {
    // Without the requirement nothing is decided, so doors that were shut count as open below.
    if (!require) break;
    const auto instances =
        seams_.running ? seams_.running(browser) : std::vector<std::optional<platform::Date>>{};
    // A browser that does not run has no entry in the result, which differs from having an open
    // door.
    if (instances.empty()) continue;
    // Takes the latest of the agent's start, the newest launch and the last wake. With a start at
    // 100, a launch at 250 and a wake at 400, `since` is 400. An instance with an unknown launch
    // time does not move it.
    platform::Date since = startedAt_;
    for (const auto& launched : instances)
      if (launched && *launched > since) since = *launched;
    if (wokeAt_ && *wokeAt_ > since) since = *wokeAt_;
    auto own =
        beats.contains(browser) ? beats[browser] : std::vector<MacBrowsers::BeatFiles::Beat>{};
    const bool anyClosed =
        std::any_of(own.begin(), own.end(), [](const auto& b) { return b.closedAt.has_value(); });
    // This must come before currentCopies(), which reads closing_ to choose how old a cached
    // answer may be.
    if (std::any_of(own.begin(), own.end(),
                    [&](const auto& b) { return b.closedAt && now.since(b.at) <= closingWindow; }))
      closing_.insert(browser);
    const auto found = currentCopies(browser, now);
    // An absent result is not the same as an empty one: records are removed when the read
    // succeeded and found no copy.
    if (found && found->empty() && anyClosed) {
      // The profiles hold no copy: the closed connections' beats are records of a removed one.
      if (const auto removed = MacBrowsers::BeatFiles::removeClosed(browser, beatsFolder))
        logLine("records of a removed Marvane cleared: %{public}s (%ld)",
                {logPublic(nameOf(browser)), logPublic(static_cast<long>(removed))});
      // The list in memory is trimmed to match the folder, so the decision below does not count
      // the removed records.
      std::erase_if(own, [](const auto& b) { return b.closedAt.has_value(); });
    }
    decided[browser] = MacBrowsers::BrowserDoor::decide({.requireMarvane = true,
                                                         .adultOn = policy.blocker.adult,
                                                         .since = since,
                                                         .beats = own,
                                                         .copies = found,
                                                         .keptOut = isKeptOut(browser, now)},
                                                        now);
  }

  const auto oldPassing = passing_;
  passing_.clear();
  // An open pass overrides a shut decision here, before anything is compared, told or written, so
  // the filter and the doors file see the door as open. passing_ remembers that the opening is
  // temporary.
  for (auto& [browser, state] : decided)
    if (state.isShut() && pass_.isOpen(browser, now)) {
      state = State::open();
      passing_.insert(browser);
    }

  for (const auto browser : kBrowsers) {
    const auto oldIt = states_.find(browser);
    const auto newIt = decided.find(browser);
    const bool oldShut = oldIt != states_.end() && oldIt->second.isShut();
    const bool newShut = newIt != decided.end() && newIt->second.isShut();
    const bool guided = guiding_ && guiding_->first == browser;
    // Logging and guide changes happen on a transition, not at each look. A browser missing from a
    // map counts as not shut on that side.
    if (newShut && !oldShut) {
      logLine("door shut: %{public}s (%{public}s)",
              {logPublic(nameOf(browser)), logPublic(askOf(*newIt->second.ask()))});
    } else if (!newShut && oldShut) {
      // The visit ends with the shut door, so a door that shuts again later starts with its cover
      // up.
      visiting_.erase(browser);
      if (passing_.contains(browser)) {
        logLine("door open for its 3 minutes: %{public}s", {logPublic(nameOf(browser))});
        // A pass does not mean the browser is protected, so the guide goes without its closing
        // message, unless it is already leaving.
        if (guided && seams_.guide && !seams_.guide->isLeaving()) {
          seams_.guide->hide();
          guiding_.reset();
        }
      } else {
        logLine("door open: %{public}s", {logPublic(nameOf(browser))});
        if (guided) finishGuide(browser);
      }
    } else if (!newShut && !oldShut && oldPassing.contains(browser) &&
               !passing_.contains(browser) && newIt != decided.end()) {
      logLine("door open: %{public}s", {logPublic(nameOf(browser))});
      if (guided) finishGuide(browser);
    }
  }
  std::erase_if(visiting_, [&](const auto& entry) { return !(entry.second > now); });

  // Compared before the move, which empties `decided`.
  const bool changed = decided != states_;
  states_ = std::move(decided);
  // Once the filter has been told something, telling goes on even with the requirement off, so
  // that it also learns the shut set is now empty.
  if (require || told_) tell(now);
  if (changed) writeDoors(now);
  // This runs after the transitions, so a guide that finishGuide() has set to leave is seen as
  // leaving and kept.
  guideFront(front, now);
  planSettle(now);
}

std::optional<std::vector<MacBrowsers::MarvaneCopy>> DoorWatch::currentCopies(LockedBrowser browser,
                                                                              platform::Date now) {
  // The age limit follows how soon a change matters: 2 seconds while the user is fixing a shut
  // door, 4 when shut or recently closed, 30 otherwise. A list read 5 seconds ago serves an open
  // door but is read again for a shut one.
  const auto state = states_.find(browser);
  const bool shut = state != states_.end() && state->second.isShut();
  const double allowed = shut && isVisiting(browser, now)     ? 2
                         : shut || closing_.contains(browser) ? 4
                                                              : 30;
  if (const auto cached = copies_.find(browser); cached != copies_.end()) {
    const double age = now.since(cached->second.first);
    // A negative age means the clock was set back; the cached answer is then not used.
    if (age >= 0 && age < allowed) return cached->second.second;
  }
  auto found = MacBrowsers::BrowserCopies::read(browser, seams_.home, now);
  copies_[browser] = {now, found};
  return found;
}

bool DoorWatch::isKeptOut(LockedBrowser browser, platform::Date now) {
  bool kept = false;
  // The answer is kept for 30 seconds, whichever way it went.
  if (const auto cached = keptOut_.find(browser); cached != keptOut_.end() &&
                                                  now.since(cached->second.first) >= 0 &&
                                                  now.since(cached->second.first) < 30) {
    kept = cached->second.second;
  } else {
    kept = seams_.keepsOut(browser, now);
    keptOut_[browser] = {now, kept};
  }
  // The log line appears once per stretch: insert() succeeds the first time, and the name is
  // erased when the browser is no longer kept out.
  if (!kept) {
    loggedKeptOut_.erase(browser);
  } else if (loggedKeptOut_.insert(browser).second) {
    logLine("door stays open: %{public}s's managed settings keep Marvane out",
            {logPublic(nameOf(browser))});
  }
  return kept;
}

bool DoorWatch::isVisiting(LockedBrowser browser, platform::Date now) const {
  const auto visit = visiting_.find(browser);
  return visit != visiting_.end() && visit->second > now;
}

void DoorWatch::tell(platform::Date now) {
  std::set<std::string> shut;
  for (const auto& [browser, state] : states_)
    if (state.isShut()) shut.insert(nameOf(browser));
  // An unchanged set is sent again after resendAfter if it names a browser; an unchanged empty set
  // is not repeated.
  if (told_ && told_->first == shut && (shut.empty() || now.since(told_->second) < resendAfter))
    return;
  // One message is under way at a time. A change in the meantime is not queued: told_ will differ
  // from it, so a later look sends it.
  if (telling_ || !seams_.tellDoors) return;
  telling_ = true;
  const MacIPC::IPCMessage::Doors message{{shut.begin(), shut.end()}};
  std::weak_ptr<DoorWatch*> weak = self_;
  seams_.tellDoors(
      MacIPC::IPCMessage::encode(message),
      [weak, shut](const std::optional<platform::Bytes>& reply) {
        auto self = weak.lock();
        if (!self || !*self) return;
        auto& watch = **self;
        watch.telling_ = false;
        // What is recorded is the set that was sent, which states_ may have moved past. Without a
        // reply told_ stays as it was, and the next look tries again.
        if (reply)
          watch.told_ = {{shut, watch.seams_.clock.now()}};
        else
          watch.logLine("the filter didn't take the doors (an older filter, or not running)", {});
      });
}

void DoorWatch::writeDoors(platform::Date now) {
  const auto bytes = platform::json::encode(MacBrowsers::DoorFile::fromStates(states_, now));
  if (bytes.empty()) return;
  try {
    platform::fs::writeFileAtomically(seams_.folder / MacBrowsers::DoorFile::fileName, bytes);
  } catch (const std::exception&) {
    // The host reads the doors again at the next nudge; the next change writes again.
  }
  // The nudge is sent even when the write failed, but not when encoding gave nothing.
  if (seams_.nudgeDoors) seams_.nudgeDoors();
}

// Replaces the previous timer on each look, since the moments may have moved; with nothing pending
// there is none.
void DoorWatch::planSettle(platform::Date now) {
  settleTimer_.cancel();
  settleDelay_.reset();
  std::vector<platform::Date> moments;
  for (const auto& [browser, state] : states_)
    if (const auto* settling = std::get_if<MacBrowsers::BrowserDoor::Settling>(&state.value))
      moments.push_back(settling->until);
  if (!closing_.empty()) moments.push_back(now.adding(4));
  for (const auto& [browser, state] : states_)
    if (state.isShut() && isVisiting(browser, now)) moments.push_back(now.adding(2));
  for (const auto& [browser, end] : visiting_) moments.push_back(end);
  for (const auto browser : passing_)
    if (const auto closes = pass_.closes(browser, now)) moments.push_back(*closes);
  if (moments.empty()) return;
  const double x = std::min_element(moments.begin(), moments.end())->since(now);
  // Two seconds at the least, otherwise one second past the soonest moment so that it has surely
  // gone by: 0.5 gives 2, 4 gives 5, 180 gives 181. The 2 and 4 added above thus outlast the
  // matching age limits in currentCopies().
  const double delay = std::max(1.0, x <= 2 ? 2.0 : x + 1);
  settleDelay_ = delay;
  std::weak_ptr<DoorWatch*> weak = self_;
  settleTimer_ = seams_.main.schedule(delay, [weak] {
    if (auto self = weak.lock(); self && *self) (*self)->recheck();
  });
}

std::optional<DoorCoverState> DoorWatch::coverState(const FrontApp& app, platform::Date now) {
  const auto browser = browserOf(app);
  if (!browser) return std::nullopt;
  const auto state = states_.find(*browser);
  // No cover during a visit, though the door is still shut for the filter and the file.
  if (state == states_.end() || !state->second.isShut() || isVisiting(*browser, now))
    return std::nullopt;
  return DoorCoverState{*browser, *state->second.ask(), {pass_.nextAvailable(*browser, now)}};
}

void DoorWatch::perform(DoorCoverAction action, LockedBrowser browser, platform::Date now) {
  if (action == DoorCoverAction::wayIn) {
    // A refused pass changes nothing. A granted one takes effect at the next look, which finds it
    // open and turns the state.
    if (!pass_.grant(browser, now)) return;
    const auto bytes = platform::json::encode(pass_);
    try {
      if (!bytes.empty())
        platform::fs::writeFileAtomically(seams_.folder / MacBrowsers::CoverPass::fileName, bytes);
    } catch (const std::exception&) {
      // Still granted for this run of the agent.
    }
    logLine("the 3-minute way into %{public}s", {logPublic(nameOf(browser))});
    return;
  }
  // Help is not handled here and leaves the door as it is.
  if (action != DoorCoverAction::fix) return;
  const auto state = states_.find(browser);
  // The ask is read just below and belongs to a shut door, so a door that opened since the cover
  // was drawn ends here.
  if (state == states_.end() || !state->second.isShut()) return;
  const auto ask = *state->second.ask();
  // From here coverState() gives no cover for this browser until the visit runs out or the door
  // opens.
  visiting_[browser] = now.adding(visitLength);
  logLine("cover aside for the fix: %{public}s (%{public}s)",
          {logPublic(nameOf(browser)), logPublic(askOf(ask))});
  std::string link;
  // What is missing picks the page: a copy switched off or lacking permission is fixed on the
  // browser's extensions page, an absent one is added from its listing, and other asks go to the
  // door page.
  switch (ask) {
    case Ask::switchedOff:
    case Ask::allowPermission:
      link = std::string(MacBrowsers::BrowserLinks::extensionsPage(browser));
      break;
    case Ask::add:
      link = seams_.links.listing(browser);
      break;
    default:
      link = seams_.links.door(browser);
      break;
  }
  if (seams_.open) seams_.open(browser, link);
}

void DoorWatch::guideFront(const std::optional<FrontApp>& front, platform::Date now) {
  if (!seams_.guide) return;
  const auto browser = front ? browserOf(*front) : std::nullopt;
  if (browser) {
    const auto state = states_.find(*browser);
    if (state != states_.end() && state->second.isShut() && isVisiting(*browser, now)) {
      const DoorGuideState shut{state->second.ask()};
      // The guide already says this, so it is not shown anew at each look.
      if (guiding_ && guiding_->first == *browser && guiding_->second == shut &&
          seams_.guide->isShowing())
        return;
      showGuide(*browser, shut);
      return;
    }
  }
  // Another application in front, an ended visit or an open door all take the guide down; one that
  // is leaving closes by itself.
  if (!seams_.guide->isLeaving()) {
    seams_.guide->hide();
    guiding_.reset();
  }
}

void DoorWatch::showGuide(LockedBrowser browser, const DoorGuideState& state) {
  guiding_ = {{browser, state}};
  std::weak_ptr<DoorWatch*> weak = self_;
  // A guide for a shut door is tied to its browser being in front; the done state has no ask and
  // stays whatever is in front.
  seams_.guide->show(
      browser, state, state.shut.has_value(),
      [weak, browser](DoorGuideAction action) {
        if (auto self = weak.lock(); self && *self) (*self)->guideAction(action, browser);
      },
      [weak] {
        if (auto self = weak.lock(); self && *self) (*self)->guiding_.reset();
      });
}

void DoorWatch::finishGuide(LockedBrowser browser) {
  if (!seams_.guide) return;
  showGuide(browser, DoorGuideState{});
  std::weak_ptr<DoorWatch*> weak = self_;
  // The message that the browser is protected stays for 2.5 seconds before guiding_ is forgotten.
  seams_.guide->leave(2.5, [weak] {
    if (auto self = weak.lock(); self && *self) (*self)->guiding_.reset();
  });
}

void DoorWatch::guideAction(DoorGuideAction action, LockedBrowser browser) {
  if (!seams_.open) return;
  switch (action) {
    case DoorGuideAction::openStore:
      seams_.open(browser, seams_.links.listing(browser));
      break;
    case DoorGuideAction::openPage:
      seams_.open(browser, seams_.links.door(browser));
      break;
    case DoorGuideAction::openExtensions:
      seams_.open(browser, std::string(MacBrowsers::BrowserLinks::extensionsPage(browser)));
      break;
    case DoorGuideAction::useSafari:
      // No browser is named here, unlike in the other cases, as this action leads away from the
      // guided one.
      seams_.open(std::nullopt, seams_.searchPage);
      break;
  }
}

void DoorWatch::handleRequests() {
  const auto folder = seams_.folder / MacBrowsers::HostRequest::folderName;
  std::error_code error;
  std::vector<std::string> names;
  // Names are collected before anything is removed, so the folder does not change under the
  // iterator. A missing folder sets `error` and gives an empty list.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  const auto now = seams_.clock.now();
  bool others = false;
  for (const auto& name : names) {
    if (!name.ends_with(".json")) continue;
    // Other requests are left in place and just noted; they matter after the loop.
    if (!name.starts_with("open.")) {
      others = true;
      continue;
    }
    std::optional<MacBrowsers::HostRequest> request;
    if (auto bytes = platform::fs::readFileIfPresent(folder / name, {.maxSize = 64 * 1024});
        bytes && *bytes)
      request = platform::json::decode<MacBrowsers::HostRequest>(**bytes);
    // Removed whether or not it could be read, so a damaged or stale request is not met again at
    // the next call.
    std::filesystem::remove(folder / name, error);
    if (!request) continue;
    const double age = now.since(request->at);
    // Accepts up to 60 seconds in the future, for clock differences, and 10 minutes in the past:
    // an age of 601 is dropped.
    if (age < -60 || age > 600 || !seams_.openMainApp) continue;
    const auto page = request->page.value_or("");
    if (page == "home") {
      seams_.openMainApp(std::nullopt);
      continue;
    }
    using MarvaneCore::MacPage;
    using MarvaneCore::MacProtectPage;
    // The browsers page is the default, so a request with no page or an unknown one still opens
    // something.
    MarvaneCore::PageRequest asked{.page = MacPage::browsers(), .at = now};
    if (page == "sos") {
      asked.page.reset();
      asked.command = "urgeSOS";
    } else if (page == "sites") {
      asked.page = MacPage::protect(MacProtectPage::of(MacProtectPage::Kind::sitesKeywords));
    } else if (page == "schedule") {
      asked.page = MacPage::protect(MacProtectPage::apps());
    }
    seams_.openMainApp(asked);
  }
  // The remaining files are not read here; the main application is started in the menu bar when it
  // is not already running.
  if (others && !seams_.isMainAppRunning() && seams_.openMainAppInMenuBar)
    seams_.openMainAppInMenuBar();
}

}  // namespace MarvaneRest
