/*
 * Looks at the screens again and again, turns what the classifier reads into verdicts, and puts
 * covers up or takes them down. The main queue decides when to look and copies its state into a
 * job; the vision queue captures, plans, classifies and checks; the main queue then judges the
 * result, acts on it and schedules the next look. One look runs at a time. Counters tell outdated
 * timers, prints and model loads from current ones. Looks are declined until a model has loaded,
 * which start() sets going.
 */
#include "agent/services/shield/shield_engine.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "agent/services/shield/front_apps.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"

namespace MacAIShield {

using platform::logPublic;
using Level = ShieldScoring::Level;
using Outcome = ShieldCadence::Outcome;

namespace {
// A region of the display that windows overlap for less than this share shows the display's
// own picture.
constexpr double kBareShare = 0.25;
}  // namespace

// What a look takes from the main queue to the vision queue.
struct ShieldEngine::Job {
  // The loop's number when this look began. If a later schedule() or stop() has moved it on, the
  // finished look doesn't schedule another.
  std::uint64_t generation = 0;
  // Raised whenever the stored prints are cleared, so that prints from a look begun before then
  // are not put back.
  std::uint64_t printEpoch = 0;
  Moment start = 0;
  RegionPlan plan;
  ModelManifest manifest;
  ShieldScoring scoring;
  // The print of each display as of its last clean reading, which is what "unchanged" is measured
  // against.
  std::map<std::uint32_t, ScreenPrint> lastSafe;
  // Looks in a row each display was passed over as unchanged.
  std::map<std::uint32_t, int> passedOver;
  RegionPlan::LastRead lastRead;
  // Targets covered or waiting for confirmation. A display showing one of them is read even when
  // its print hasn't changed.
  std::set<ShieldTarget> guarded;
  std::set<ShieldTarget> held;
  // Travels by value: the look adds its second-model scores to a copy, and finishLook() stores
  // that copy back.
  ShieldHold hold;
  std::set<platform::desktop::WindowId> ownWindows;
};

// What it brings back.
struct ShieldEngine::LookResult {
  std::uint64_t generation = 0;
  std::uint64_t printEpoch = 0;
  Moment start = 0;
  std::optional<CaptureFailure> failure;
  // Set when the classifier gave no readings. The look then counts as no evidence at all, not as
  // clean.
  bool abandoned = false;
  std::vector<ShieldScreen> screens;  // without their images
  TargetLevels hits;
  // Per display read, the highest level of the regions windows hardly overlap (its tiles and
  // people there, not the whole display's own region).
  std::map<std::uint32_t, Level> bare;
  // Everything present in the pictures, on passed-over displays too, while the next set holds just
  // the targets with a region read. The judge gets both, so a window that is there but unread can
  // be told from one that is gone.
  std::set<ShieldTarget> seen;
  std::set<ShieldTarget> looked;
  long regions = 0;
  // Regions whose last reading stood for them, their pixels unchanged.
  long reused = 0;
  bool changed = false;
  std::optional<std::string> bestLabel;
  float bestScore = 0;
  ShieldHold hold;
  std::map<std::uint32_t, ScreenPrint> safe;
  std::set<std::uint32_t> passedOver;
  std::vector<std::string> disagreements;
};

ShieldEngine::ShieldEngine(Seams deps)
    : d_(std::move(deps)),
      regionReadings_(d_.looks.readings),
      keptPeople_(d_.looks.mostPeopleReuses) {}

void ShieldEngine::start() {
  d_.watchdog.start();
  // The beat comes from the main queue itself, so it stops if that queue hangs. The watchdog is
  // told each time whether covers are showing, and so has a recent answer when the beats end.
  heartbeat_ = d_.main.scheduleRepeating(1.0, [this] {
    d_.watchdog.beat();
    d_.watchdog.setCoversUp(d_.covers.anyUp());
  });
  loadModel();
  // The model may not have loaded by then; look() declines and nextGap() tries again 5 seconds
  // later.
  schedule(1.0);
}

void ShieldEngine::stop() {
  heartbeat_.cancel();
  loop_.cancel();
  // Moving the number on disarms a timer callback already on its way and keeps a look still
  // running from scheduling the next one.
  ++loopGeneration_;
}

void ShieldEngine::kick() {
  cadence_.startBurst();
  // Each call replaces the pending timer, so a quick run of events leads to one look 0.15 seconds
  // after the last of them.
  schedule(0.15);
}

void ShieldEngine::pause(const std::string& reason) {
  // Looks stay off until every reason has been resumed, and one resume clears a reason however
  // often it was given. A look already running still finishes and is acted on.
  pauses_.insert(reason);
  d_.log.info("paused: %{public}s", {logPublic(reason)});
}

void ShieldEngine::resume(const std::string& reason) {
  pauses_.erase(reason);
  // With the prints gone, the next look reads each display in full. Raising the epoch as well
  // keeps a look that is still running from filling them in again with prints from before.
  lastSafe_.clear();
  ++printEpoch_;
  cadence_.startBurst();
  schedule(0.15);
}

void ShieldEngine::screensChanged() {
  lastSafe_.clear();
  ++printEpoch_;
  kick();
}

void ShieldEngine::observe(const platform::desktop::WindowEvent& event) {
  if (std::holds_alternative<platform::desktop::ActiveWindowChanged>(event)) kick();
  if (std::holds_alternative<platform::desktop::ScreensChanged>(event)) screensChanged();
}

void ShieldEngine::schedule(double after) {
  loop_.cancel();
  // The number backs up the cancel: a callback that was already queued finds it changed and does
  // nothing.
  const std::uint64_t generation = ++loopGeneration_;
  loop_ = d_.main.schedule(after, [this, generation] { loopTask(generation); });
}

void ShieldEngine::loopTask(std::uint64_t generation) {
  if (generation != loopGeneration_) return;
  // A look that started finishes on its own and schedules the next one then.
  if (!look(generation) && generation == loopGeneration_) schedule(nextGap());
}

bool ShieldEngine::frontIn(const std::vector<std::string>& identifiers) const {
  const auto front = d_.frontApp ? d_.frontApp() : std::nullopt;
  // An unknown or unverified front application matches no list, so a claimed identifier alone
  // neither skips looks nor stops covers.
  return front && front->verified &&
         std::find(identifiers.begin(), identifiers.end(), front->identifier) != identifiers.end();
}

double ShieldEngine::nextGap() const {
  if (!d_.isOn()) return 5.0;
  if (!loaded_) return 5.0;
  if (permissionRefused_) return 10.0;
  const auto front = d_.frontApp ? d_.frontApp() : std::nullopt;
  // The identifier needn't be verified here, since it only sets the pace of looking.
  const auto kind = FrontApps::kind(front ? std::optional(front->identifier) : std::nullopt);
  double gap =
      cadence_.nextGap(kind, d_.constrained && d_.constrained(), d_.clock.continuousSeconds());
  // A cover not renewed for more than ShieldCovers::renewalLimit is taken down, and finished looks
  // are what renew it. With a cover kept, a gap of 6 seconds therefore becomes 2, while one of 0.5
  // stays.
  if (!d_.covers.targets().empty()) gap = std::min(gap, 2.0);
  return gap;
}

bool ShieldEngine::look(std::uint64_t generation) {
  if (!d_.isOn()) {
    // Going through the judge clears its record together with the panels. Lifts need no window
    // frames, so the list of screens can be empty.
    if (!d_.covers.targets().empty()) apply(judge_.liftAll(), {});
    return false;
  }
  if (!pauses_.empty() || looking_ || !loaded_) return false;
  if (frontIn(d_.settings.skipFronts)) return false;

  // Cleared at the end of finishLook() and nowhere else here, so each way out of runLook() has to
  // bring back a result, or looking would stop for good.
  looking_ = true;
  lookGeneration_ = generation;
  Job job;
  job.generation = generation;
  job.printEpoch = printEpoch_;
  job.start = d_.clock.continuousSeconds();
  job.plan = plan_;
  job.manifest = loaded_->manifest;
  job.scoring = loaded_->scoring;
  job.lastSafe = lastSafe_;
  job.passedOver = passedOver_;
  job.lastRead = lastRead_;
  std::vector<ShieldTarget> covered;
  for (const auto& [target, count] : judge_.covered) {
    // Both covered and waiting targets are guarded: a still picture must be read again to confirm
    // a finding or to keep a cover justified.
    job.guarded.insert(target);
    covered.push_back(target);
  }
  for (const auto& [target, at] : judge_.waiting) job.guarded.insert(target);
  job.held = hold_.held(covered, job.start);
  job.hold = hold_;
  job.ownWindows = d_.covers.ownWindows();
  d_.vision.post([this, job = std::move(job)] {
    LookResult result = runLook(job);
    d_.main.post([this, result = std::move(result)]() mutable { finishLook(std::move(result)); });
  });
  return true;
}

std::vector<ShieldRect> ShieldEngine::findPeopleAfresh(const ShieldScreen& screen,
                                                       const ShieldRect& picture) {
  std::optional<KeptPeople::Part> part;
  // In this mode the finder runs over the changed area alone, and boxes found earlier outside it
  // stand. When no such part can be given, the whole picture is searched.
  if (d_.looks.peopleWhere == PeopleWhere::changedPart)
    part = keptPeople_.changedPart(screen.displayID, screen.print, picture);
  if (!part) {
    auto people = d_.classifier.people(screen.image);
    keptPeople_.keep(screen.displayID, screen.print, people);
    return people;
  }
  auto people = std::move(part->standing);
  // An empty area leaves nothing to search, and the standing boxes are the whole answer.
  if (!part->area.empty()) {
    for (ShieldRect& box : d_.classifier.people(screen.image, part->area)) people.push_back(box);
  }
  keptPeople_.keepPart(screen.displayID, *screen.print, people);
  return people;
}

ShieldEngine::LookResult ShieldEngine::runLook(const Job& job) {
  LookResult out;
  out.generation = job.generation;
  out.printEpoch = job.printEpoch;
  out.start = job.start;
  out.hold = job.hold;
  auto screens = d_.capturer.capture(job.ownWindows);
  // Returning here leaves the kept readings and people as they were, since neither has begun this
  // look yet.
  if (!screens) {
    out.failure = screens.error();
    return out;
  }
  regionReadings_.beginLook(job.manifest.version, job.printEpoch, job.scoring);
  keptPeople_.beginLook(job.printEpoch);
  // Whatever ends the look, the regions of the displays it read that it did not ask about are
  // forgotten.
  struct EndLook {
    RegionReadings& readings;
    std::set<std::uint32_t> read;
    ~EndLook() { readings.endLook(read); }
  } endLook{regionReadings_, {}};
  const double inputSide = job.manifest.inputSide();
  for (ShieldScreen& screen : *screens) {
    std::vector<ShieldTarget> targets = {ShieldTarget::display(screen.displayID)};
    for (const ShieldWindow& window : screen.windows)
      targets.push_back(ShieldTarget::window(window.id));
    // Noted before the display can be passed over. Otherwise its windows would look gone to the
    // judge and lose their place in the reading order.
    out.seen.insert(targets.begin(), targets.end());

    const auto safe = job.lastSafe.find(screen.displayID);
    // Compared with the last clean reading, not with the previous look, so slow changes add up
    // until they show. A display with no print, or never read clean, counts as changed.
    const bool unchanged =
        screen.print && safe != job.lastSafe.end() && screen.print->matches(safe->second, 1.5);
    const bool guarded = std::any_of(targets.begin(), targets.end(), [&](const ShieldTarget& t) {
      return job.guarded.contains(t);
    });
    // The print is a coarse grey picture: a change it cannot tell (a colour of the same grey,
    // a small window) is looked at within a few looks all the same.
    const auto skips = job.passedOver.find(screen.displayID);
    // If the limit were 3, an unchanged display would be passed over three times and read on the
    // fourth look, after which finishLook() sets its count back to 0.
    const bool due = skips != job.passedOver.end() && skips->second >= kMostPassedOver;
    if (unchanged && !guarded && !due) {
      out.passedOver.insert(screen.displayID);
      continue;
    }
    // A guarded or overdue display that is read without having changed doesn't report a change to
    // the cadence.
    if (!unchanged) out.changed = true;
    endLook.read.insert(screen.displayID);

    // The person finder runs where the screen changed since it last ran.
    const ShieldRect picture{0, 0, double(screen.image.width), double(screen.image.height)};
    auto people = keptPeople_.reuse(screen.displayID, screen.print);
    if (!people) people = findPeopleAfresh(screen, picture);
    const auto regions =
        job.plan.plan(screen.displayID, screen.windows, *people, picture, inputSide, job.lastRead);
    // Only the regions whose pixels changed since their last reading are classified again.
    const auto read = regionReadings_.read(
        screen.image, screen.displayID, regions, [&](const std::vector<ShieldRect>& rects) {
          return d_.classifier.classify(screen.image, rects, d_.looks.runs);
        });
    // The whole look is dropped, including displays already read: their levels and clean prints
    // are in the result, but finishLook() doesn't use them.
    if (!read) {
      out.abandoned = true;
      return out;
    }
    out.regions += read->classified;
    out.reused += read->reused;

    std::vector<std::pair<ShieldRegion, Level>> scored;
    for (std::size_t i = 0; i < regions.size() && i < read->readings.size(); ++i) {
      // Readings match regions by position, so the order of the planned regions must be kept up to
      // here.
      const Reading& reading = read->readings[i];
      scored.emplace_back(regions[i], job.scoring.level(reading));
      out.looked.insert(regions[i].target);
      // A region without a vote still gets a level and marks its target as looked at, but doesn't
      // supply the label and score for the log.
      if (!regions[i].votes) continue;
      if (const auto top = job.scoring.top(reading);
          top && (!out.bestLabel || top->second > out.bestScore)) {
        out.bestLabel = top->first;
        out.bestScore = top->second;
      }
    }
    // The agreement takes all of the display's scored regions together, along with the manifest's
    // count and the targets held from earlier looks.
    TargetLevels levels = ShieldAgreement::levels(scored, job.manifest.agreeCount(), job.held);
    // The display's own picture: the regions that windows overlap for less than a quarter.
    auto& bare = out.bare[screen.displayID];
    for (const auto& [region, level] : scored) {
      // The region for the whole display is left out because it takes in the windows' contents
      // too.
      if (!region.target.isDisplay() || region.kind == ShieldRegion::Kind::display) continue;
      // Overlaps are added window by window, so stacked windows count more than once and a region
      // is less readily called bare. With an area of 10000, two windows over the same 1500 make
      // 3000, above the limit of 2500, though only 1500 is hidden.
      double overlapped = 0;
      for (const ShieldWindow& window : screen.windows)
        overlapped += window.frame.intersection(region.rect).area();
      if (overlapped < kBareShare * region.rect.area()) bare = std::max(bare, level);
    }

    if (const auto& second = job.manifest.verifier) {
      // The second model is asked only about targets the first one didn't find clean, and only
      // about their voting regions that weren't clean, so a clean display costs no second pass.
      std::set<ShieldTarget> candidates;
      for (const auto& [target, level] : levels) {
        if (level != Level::clean) candidates.insert(target);
      }
      if (!candidates.empty()) {
        std::vector<ShieldRect> checked;
        std::vector<ShieldTarget> owners;
        for (const auto& [region, level] : scored) {
          if (region.votes && level != Level::clean && candidates.contains(region.target)) {
            checked.push_back(region.rect);
            owners.push_back(region.target);
          }
        }
        // A failed check becomes an empty list, so the steps below get no scores for any
        // candidate.
        const auto scores = d_.classifier.verify(screen.image, checked, second->label)
                                .value_or(std::vector<float>{});
        TargetScores grouped;
        std::string all;
        for (std::size_t i = 0; i < scores.size() && i < owners.size(); ++i) {
          // Scores come back in the order of the rectangles sent, and a target with several
          // regions collects several scores.
          grouped[owners[i]].push_back(scores[i]);
          char text[32];
          std::snprintf(text, sizeof text, "%.2f", double(scores[i]));
          if (!all.empty()) all += ' ';
          all += text;
        }
        // These scores go into the hold that is brought back, while the confirmation below uses
        // the targets held when the look began. What is noted now can therefore count from the
        // next look on.
        out.hold.note(grouped, job.start, second->threshold);
        const auto confirmed =
            ShieldVerification::confirm(levels, grouped, job.held, second->threshold);
        if (confirmed != levels) out.disagreements.push_back(all);
        levels = confirmed;
      }
    }
    Level highest = Level::clean;
    for (const auto& pair : levels) highest = std::max(highest, pair.second);
    out.hits.insert(out.hits.end(), levels.begin(), levels.end());
    // Judged after the second model's say. One target that isn't clean keeps the whole display's
    // print out, so that picture never becomes the one later looks are compared with.
    if (highest == Level::clean && screen.print) out.safe[screen.displayID] = *screen.print;
  }
  // The pixels are released here; the main queue needs only the frames, owners and ids.
  for (ShieldScreen& screen : *screens) screen.image = {};
  out.screens = std::move(*screens);
  return out;
}

void ShieldEngine::finishLook(LookResult result) {
  const bool reschedule = result.generation == loopGeneration_;
  if (result.failure) {
    if (result.failure->kind == CaptureFailure::Kind::permission) {
      // Logged once per refusal: the flag stays set until a look succeeds, and nextGap() waits 10
      // seconds meanwhile.
      if (!permissionRefused_) {
        d_.log.error("Screen Recording is off for Marvane Agent: AI Shield can't look");
      }
      permissionRefused_ = true;
    } else {
      d_.log.error("capture failed: %{public}s", {logPublic(result.failure->text())});
    }
  } else if (!result.abandoned) {
    if (permissionRefused_) d_.log.notice("Screen Recording works again");
    permissionRefused_ = false;
    hold_ = result.hold;
    // Prints from before a resume or a change of screens are dropped, though the look's findings
    // still count.
    if (result.printEpoch == printEpoch_) {
      for (const auto& [display, print] : result.safe) lastSafe_[display] = print;
    }
    // When each window was last read, for the order of the next plan; gone windows forgotten.
    ++looks_;
    std::erase_if(lastRead_, [&](const auto& entry) {
      return !result.seen.contains(ShieldTarget::window(entry.first));
    });
    // A count of looks serves as the time of reading, as the plan needs only to know which windows
    // were read longer ago.
    for (const ShieldTarget& target : result.looked)
      if (!target.isDisplay()) lastRead_[target.number] = looks_;
    for (const ShieldScreen& screen : result.screens) {
      if (result.passedOver.contains(screen.displayID)) {
        ++passedOver_[screen.displayID];
      } else {
        passedOver_[screen.displayID] = 0;
      }
    }
    for (const std::string& scores : result.disagreements) {
      d_.log.notice("the second model didn't agree: %{public}s", {logPublic(scores)});
    }
    const Moment now = d_.clock.continuousSeconds();
    const auto verdict = judge_.step(result.hits, result.seen, result.looked, now);
    plainBareDisplays(result.bare);
    const long ms = std::lround((now - result.start) * 1000);
    // Verdicts are applied before the covers follow their windows, so a cover just lifted isn't
    // renewed and one just put up is already among the targets.
    apply(verdict.actions, result.screens);
    follow(result.screens);
    cadence_.note(result.changed, verdict.outcome, d_.clock.continuousSeconds());
    if (verdict.outcome != Outcome::clean || !verdict.actions.empty()) {
      char score[32];
      std::snprintf(score, sizeof score, "%.2f", result.bestLabel ? double(result.bestScore) : 0.0);
      // A cover up looks every second: the line is a notice when what the looks find changes,
      // and a debug line while it stays the same.
      const std::pair<Outcome, std::size_t> noted{verdict.outcome, d_.covers.targets().size()};
      const bool news = !verdict.actions.empty() || lastNoted_ != noted;
      lastNoted_ = noted;
      d_.log.log(
          news ? platform::LogLevel::notice : platform::LogLevel::debug,
          "look: %{public}s %{public}s %{public}s regions %{public}s (%{public}s unchanged) "
          "%{public}s ms; covers %{public}s",
          {logPublic(outcomeWord(verdict.outcome)), logPublic(result.bestLabel.value_or("-")),
           logPublic(score), logPublic(std::to_string(result.regions)),
           logPublic(std::to_string(result.reused)), logPublic(std::to_string(ms)),
           logPublic(std::to_string(d_.covers.targets().size()))});
    } else {
      // Forgetting the last finding makes the next one a notice again, even if it is the same as
      // before.
      lastNoted_.reset();
      d_.log.debug(
          "look: clean, regions %{public}s (%{public}s unchanged) %{public}s ms, changed "
          "%{public}s",
          {logPublic(std::to_string(result.regions)), logPublic(std::to_string(result.reused)),
           logPublic(std::to_string(ms)), logPublic(result.changed ? "1" : "0")});
    }
  }
  // Reached after a failed or abandoned look too, so a single failure doesn't block later looks.
  looking_ = false;
  // If a kick or a stop came while the look ran, the loop's number has moved on and the timing is
  // left to that.
  if (reschedule && result.generation == loopGeneration_) schedule(nextGap());
}

std::optional<ui::Rect> ShieldEngine::frame(const ShieldTarget& target,
                                            const std::vector<ShieldScreen>& screens) const {
  for (const ShieldScreen& screen : screens) {
    if (target.isDisplay()) {
      if (screen.displayID != target.number) continue;
      const auto& b = screen.bounds;
      return ui::Rect(b.x, b.y, b.width, b.height);
    }
    // A window across two screens has the same desktop frame on both, so the first screen that
    // lists it is enough.
    const auto found = screen.globalFrames.find(target.number);
    if (found == screen.globalFrames.end()) continue;
    const auto& f = found->second;
    return ui::Rect(f.x, f.y, f.width, f.height);
  }
  return std::nullopt;
}

std::optional<std::int32_t> ShieldEngine::owner(const ShieldTarget& target,
                                                const std::vector<ShieldScreen>& screens) const {
  if (target.isDisplay()) return std::nullopt;
  for (const ShieldScreen& screen : screens) {
    const auto found = screen.owners.find(target.number);
    if (found != screen.owners.end()) return found->second;
  }
  // With no owner known, the cover is put up without its close and hide actions.
  return std::nullopt;
}

// What no window covers is never covered by the judge: a display's own picture flagged strong,
// or likely in two looks in a row, is made plain black instead.
void ShieldEngine::plainBareDisplays(const std::map<std::uint32_t, Level>& bare) {
  std::set<std::uint32_t> likely;
  bool plain = false;
  for (const auto& [display, level] : bare) {
    if (level == Level::clean) continue;
    // A display likely in one look is remembered; likely again in the next, it is made plain. A
    // clean look between, or one that didn't read the display, breaks the run, because the set is
    // rebuilt from this look alone.
    if (level == Level::strong || bareLikely_.contains(display)) plain = true;
    likely.insert(display);
  }
  // Once a picture is made plain, the count starts over for all displays.
  bareLikely_ = plain ? std::set<std::uint32_t>{} : std::move(likely);
  if (!plain) return;
  if (d_.covers.plainBackground())
    d_.log.notice("the desktop's own picture was flagged: made plain black");
  else
    d_.log.error("the desktop's own picture was flagged and could not be made plain");
}

void ShieldEngine::apply(const std::vector<ShieldJudge::Action>& actions,
                         const std::vector<ShieldScreen>& screens) {
  const Moment now = d_.clock.continuousSeconds();
  const bool exempt = frontIn(d_.settings.exemptFronts);
  for (const ShieldJudge::Action& action : actions) {
    // Lifts come before the exemption and the breaker, which hold back new covers only.
    if (action.kind == ShieldJudge::Action::Kind::lift) {
      d_.covers.lift(action.target);
      d_.log.notice("lifted %{public}s", {logPublic(action.target.text())});
      continue;
    }
    if (action.target.isDisplay()) continue;
    // No frame means the window isn't on any screen of this look, so there is nowhere to put a
    // cover.
    const auto where = frame(action.target, screens);
    if (exempt || !breaker_.allows(now) || !where) {
      // Not put up now: the judge must not count it as covered, or the window would stay
      // bare once the front application changed or the pause ended, until it read clean.
      judge_.forget(action.target);
      continue;
    }
    // The cover that trips the breaker isn't put up either; until the pause ends, allows() above
    // turns away those that follow.
    if (breaker_.record(now)) {
      // The pause stops new covers only: lifting those that stand would bare what they
      // cover, and put them all up again, tripping anew, once it ends.
      d_.log.error("covers kept coming: covering pauses for %{public}s s",
                   {logPublic(std::to_string(std::lround(breaker_.pause)))});
      judge_.forget(action.target);
      continue;
    }
    d_.covers.cover(action.target, owner(action.target, screens), *where);
    d_.log.notice("covered %{public}s", {logPublic(action.target.text())});
  }
}

void ShieldEngine::follow(const std::vector<ShieldScreen>& screens) {
  for (const ShieldTarget& target : d_.covers.targets()) {
    // Passed-over displays are among the screens too, so covers there are renewed although nothing
    // was read again.
    const auto where = frame(target, screens);
    if (!where) {
      // A window on none of the screens, minimised for instance, has its panels hidden and not
      // lifted. Whether the cover ends is the judge's decision.
      d_.covers.hide(target);
    } else {
      d_.covers.cover(target, owner(target, screens), *where);
    }
  }
}

void ShieldEngine::loadModel() {
  const std::uint64_t generation = ++loadGeneration_;
  // During a reload the model in use keeps working, so the status note isn't set back to loading.
  if (!loaded_) writeStatus(ShieldStatusNote::Model::loading, std::nullopt);
  d_.loads.post([this, generation] {
    // Loading happens on its own queue so that covers and the heartbeat on the main queue aren't
    // held up by it.
    LoadResult result = d_.loadModels();
    d_.main.post([this, generation, result = std::move(result)]() mutable {
      finishLoad(generation, std::move(result));
    });
  });
}

void ShieldEngine::finishLoad(std::uint64_t generation, LoadResult result) {
  // Loads may finish out of order: only the one started last decides.
  if (generation != loadGeneration_) {
    d_.log.debug("an earlier model load finished after a later one began: not used");
    return;
  }
  if (result) {
    // This build never writes a copy there: one found is a leftover, or someone's plant.
    for (const auto& copy : result->removedCopies) {
      d_.log.notice("removed a model copy from the work folder unread: %{public}s",
                    {logPublic(copy.filename().string())});
    }
    // The result is emptied by this move, so everything below reads from the stored model.
    loaded_ = std::move(*result);
    d_.classifier.use(loaded_->model, loaded_->verifier);
    d_.log.notice("model %{public}s loaded%{public}s",
                  {logPublic(loaded_->manifest.version),
                   logPublic(loaded_->verifier ? " with its second model" : "")});
    writeStatus(ShieldStatusNote::Model::ready, loaded_->manifest.version);
    return;
  }
  const auto& failure = result.error();
  // Finding no model is not an error, and one loaded earlier stays in use with its status note
  // unchanged.
  if (failure.kind == ShieldModelStore::Failure::Kind::none) {
    d_.log.notice("no model yet");
    if (!loaded_) writeStatus(ShieldStatusNote::Model::none, std::nullopt);
    return;
  }
  d_.log.error("model refused: %{public}s", {logPublic(failure.text())});
  // A bad replacement doesn't displace a working model: the note goes on saying ready, with the
  // version in use.
  if (loaded_) {
    writeStatus(ShieldStatusNote::Model::ready, loaded_->manifest.version);
  } else {
    writeStatus(failure.kind == ShieldModelStore::Failure::Kind::refused
                    ? ShieldStatusNote::Model::refused
                    : ShieldStatusNote::Model::failed,
                std::nullopt);
  }
}

void ShieldEngine::writeStatus(ShieldStatusNote::Model model, std::optional<std::string> version) {
  const ShieldStatusNote note{d_.status.pid, d_.status.launchedAt, d_.status.build, d_.clock.now(),
                              model,         std::move(version)};
  const platform::Bytes bytes = note.encoded();
  // A note that couldn't be encoded leaves the file on disk as it was, and nobody is notified.
  if (bytes.empty()) return;
  try {
    // The atomic write lets a reader find the old note or the new one, never half of one.
    platform::fs::writeFileAtomically(d_.status.sharedFolder / ShieldStatusNote::fileName, bytes);
  } catch (const platform::fs::FsError& e) {
    d_.log.error("couldn't write the status note: %{public}s", {logPublic(e.what())});
    return;
  }
  // Posted only after the write succeeded, so whoever hears of the change finds the new note in
  // place.
  if (d_.status.post) d_.status.post(ShieldNames::statusChanged);
}

}  // namespace MacAIShield
