/*
 * Works out a checklist and its verdicts from one snapshot of facts, without keeping anything
 * between calls. SafariSteps::make fills the value in stages, and the helpers read fields that
 * earlier stages have set: the ticks decide the next step, the next step and the silence decide
 * the head, and the look feeds the mark. Moving a stage therefore changes results without any
 * error. Afterwards layerState needs nothing but the look to refine a health state computed
 * elsewhere.
 */
#include "lib/browsers/safari_steps.hpp"

namespace MacBrowsers {

using Head = SafariSteps::Head;
using Look = SafariSteps::Look;
using Step = SafariSteps::Step;
using MacHealth::LayerState;

namespace {

// While Safari runs, a status older than the switch-on ticks no website or
// private-window step; an unknown Safari does not count as not running.
bool statusApplies(const SafariFacts& facts) {
  return facts.reportIsCurrent() || facts.safariRunning == false;
}

// Safari's own answer outranks the status. Only when it is absent does a message ever heard count
// as switched on.
bool switchedOnBy(const SafariFacts& facts) {
  if (!facts.read || facts.notFound) return false;
  if (facts.enabled) return *facts.enabled;
  return facts.status.lastSeen.has_value();
}

// A switched-off extension unticks every step, even a test passed earlier. The test alone skips
// statusApplies, so a pass from before the latest switch-on still counts.
bool doneBy(const SafariFacts& facts, Step step) {
  if (!switchedOnBy(facts)) return false;
  switch (step) {
    case Step::switchOn:
      return true;
    case Step::everyWebsite:
      return statusApplies(facts) && facts.status.allSites;
    case Step::privateWindows:
      return statusApplies(facts) && facts.status.privateWindowsSeen();
    case Step::test:
      return facts.status.testPassedAt.has_value();
  }
  return false;
}

// Reads the ticks and privateNeeded, so both must be set first. With switchOn and everyWebsite
// ticked and private windows not needed, allSteps gives test while guideSteps gives none.
template <std::size_t N>
std::optional<Step> firstOpen(const SafariSteps& steps, const std::array<Step, N>& order) {
  for (const auto step : order) {
    if (steps.isRequired(step) && !steps.isDone(step)) return step;
  }
  return std::nullopt;
}

// The first match wins, so silence hides open steps: a stage that asks something of the user gives
// silent, and one that merely waits gives checking.
Head headOf(const SafariFacts& facts, const SafariSteps& steps) {
  if (!facts.read) return Head::checking;
  if (facts.notFound) return Head::notFound;
  if (!steps.switchedOn) return facts.wasOn ? Head::lost : Head::off;
  if (steps.silence) return asks(*steps.silence) ? Head::silent : Head::checking;
  if (steps.awaitingReport) return Head::checking;
  return steps.next ? Head::partly : Head::on;
}

std::optional<Look> lookOf(const SafariFacts& facts, const SafariSteps& steps) {
  if (!facts.read || facts.notFound || !steps.switchedOn) return std::nullopt;
  // Every stage returns from this switch, so the looks further down are reached only when there is
  // no silence.
  if (steps.silence) {
    switch (*steps.silence) {
      case SafariStage::restart:
        return Look::restart;
      case SafariStage::checkSettings:
        return Look::checkSettings;
      case SafariStage::support:
        return Look::support;
      case SafariStage::reconnecting:
      case SafariStage::restarted:
        return std::nullopt;
    }
  }
  if (steps.awaitingReport) return std::nullopt;
  if (facts.otherMarvane) return Look::anotherMarvane;
  if (facts.watch && facts.watch->profiles && facts.safariRunning == true) return Look::profiles;
  return std::nullopt;
}

// Follows the same order as headOf but is milder at the end: with only the test open the head is
// partly, while the mark can still be on. It reads steps.look, so lookOf must have run.
BoardMark markOf(const SafariFacts& facts, const SafariSteps& steps) {
  if (!facts.read) return BoardMark::checking;
  if (facts.notFound) return BoardMark::setUp;
  if (!steps.switchedOn) return facts.wasOn ? BoardMark::off : BoardMark::setUp;
  if (steps.silence) return asks(*steps.silence) ? BoardMark::needsLook : BoardMark::checking;
  if (steps.awaitingReport) return BoardMark::checking;
  if (!steps.next) return steps.look ? BoardMark::needsLook : BoardMark::on;
  if (steps.someWebsitesOnly || steps.next == Step::privateWindows) return BoardMark::needsLook;
  // A pending test alone keeps the mark on.
  if (steps.next == Step::test) return steps.look ? BoardMark::needsLook : BoardMark::on;
  // Only everyWebsite can be next here, with someWebsitesOnly false: switchOn is ticked whenever
  // switchedOn holds, and the other two steps were handled above.
  return BoardMark::setUp;
}

}  // namespace

std::optional<Step> SafariSteps::step(int rawValue) {
  if (rawValue < 0 || rawValue >= static_cast<int>(allSteps.size())) return std::nullopt;
  // The raw value works as an index because allSteps lists the steps in raw value order; a new
  // step must keep to that.
  return allSteps[static_cast<std::size_t>(rawValue)];
}

SafariSteps SafariSteps::make(const SafariFacts& facts, Options options) {
  SafariSteps steps;
  steps.privateNeeded = options.privateNeeded;
  steps.switchedOn = switchedOnBy(facts);
  for (const auto step : allSteps) steps.done[static_cast<std::size_t>(step)] = doneBy(facts, step);
  if (!facts.read) {
    if (facts.notFound) steps.next = Step::switchOn;
  } else if (facts.notFound) {
    steps.next = Step::switchOn;
    steps.guideNext = Step::switchOn;
  } else {
    steps.next = firstOpen(steps, allSteps);
    steps.guideNext = firstOpen(steps, guideSteps);
  }
  steps.someWebsitesOnly =
      steps.switchedOn && !facts.status.allSites && facts.status.lastPageAt.has_value();
  steps.notHeardYet = steps.switchedOn && !facts.status.lastSeen;
  steps.silence = facts.silence();
  steps.awaitingReport = facts.awaitingReport();
  steps.head = headOf(facts, steps);
  steps.look = lookOf(facts, steps);
  steps.mark = markOf(facts, steps);
  // An empty guideNext is not enough, since it is also empty before the facts are read. A silence
  // that only waits gives the head checking and does not hold the guide back.
  steps.guideDone = facts.read && !facts.notFound && !steps.guideNext && steps.head != Head::silent;
  return steps;
}

LayerState SafariSteps::layerState(const LayerState& state) const {
  if (!look) return state;
  // A state of settingUp("allow_every_website") becomes degraded("safari_silent") under
  // Look::restart but passes unchanged under Look::profiles, so the milder looks never replace a
  // more pressing reason.
  switch (*look) {
    case Look::restart:
    case Look::checkSettings:
    case Look::support:
      return LayerState::degraded("safari_silent");
    case Look::anotherMarvane:
      return state.is<LayerState::On>() ? LayerState::degraded("another_marvane") : state;
    case Look::profiles:
      return state.is<LayerState::On>() ? LayerState::degraded("safari_profiles") : state;
  }
  return state;
}

}  // namespace MacBrowsers
