/*
 * Runs the trouble episode of a silent extension, one step at a time. Each step compares the
 * stored state with fresh inputs, closes an episode that is over, opens one if silence is found,
 * and moves an open one on. The state is changed in place and must be passed to the next step,
 * since the once-only limits rest on its timestamps. The returned actions are only requests;
 * nothing is carried out here.
 */
#include "lib/browsers/safari_watchdog.hpp"

#include <algorithm>

namespace MacBrowsers {

using platform::Date;

namespace {

// The start of Safari's present run: its launch, or the last wake after it.
std::optional<Date> runStart(const SafariWatchdog::Inputs& inputs) {
  // Launched at 1000 and woken at 5000, the run starts at 5000; a wake at 500 is ignored. Time
  // asleep thus does not count as running.
  if (!inputs.safariLaunchedAt) return std::nullopt;
  if (inputs.wokeAt && *inputs.wokeAt > *inputs.safariLaunchedAt) return inputs.wokeAt;
  return inputs.safariLaunchedAt;
}

// A new build and a new episode can both ask for a registration in the same step; this keeps it to
// one.
void add(std::vector<SafariWatchdog::Action>& actions, SafariWatchdog::Action action) {
  if (std::find(actions.begin(), actions.end(), action) == actions.end()) {
    actions.push_back(action);
  }
}

// Moves an open episode on: registration, a restart seen, the notice.
void advance(SafariWatchState& state, const SafariWatchdog::Inputs& inputs,
             std::vector<SafariWatchdog::Action>& actions) {
  using SafariWatchdog::Action;
  const Date now = inputs.now;
  SafariEpisode episode = *state.episode;
  if (inputs.canRegister && !episode.registeredAt) {
    episode.registeredAt = now;
    add(actions, Action::registerAgain);
  }
  // Only a launch after the latest mark is a restart. Registered at 1000, a launch at 1100 sets
  // restartedAt; seeing that launch again changes nothing, while another at 1500 starts the
  // waiting times afresh.
  const Date lastMark = episode.restartedAt.value_or(episode.registeredAt.value_or(episode.since));
  if (inputs.safariLaunchedAt && *inputs.safariLaunchedAt > lastMark) {
    episode.restartedAt = inputs.safariLaunchedAt;
  }
  if (episode.stage(now) == SafariStage::restart && !episode.askedAt && inputs.safariLaunchedAt) {
    // Set before the gap is tested, so a notice held back by the gap is not sent later in the same
    // episode.
    episode.askedAt = now;
    const auto last = state.notifiedAt;
    if (!last || now.since(*last) >= SafariWatchdog::notifyGap || *last > now) {
      state.notifiedAt = now;
      add(actions, Action::notify);
    }
  }
  state.stage = episode.stage(now);
  state.episode = episode;
}

}  // namespace

bool SafariSilence::isSilent(const SafariStatus& status, std::optional<Date> runningSince,
                             const SafariFront& front, Date now) {
  if (!runningSince || now.since(*runningSince) < running) return false;
  // An extension that has never beaten cannot be called silent.
  if (!status.lastBeatAt) return false;
  const Date heard = status.lastHeardAt();
  if (now.since(heard) < quiet) return false;
  return front.seconds(std::max(*runningSince, heard), now) >= inFront;
}

bool SafariWatchdog::seesNoTabs(const SafariStatus& status, std::optional<Date> runningSince,
                                const SafariFront& front, Date now) {
  // An absent beatTabs also differs from 0, so an unknown count never raises the flag.
  if (!runningSince || !status.zeroTabsSince || status.beatTabs != 0) return false;
  if (!status.privateWindowsSeen()) return false;
  if (!status.lastBeatAt || now.since(*status.lastBeatAt) > SafariSilence::quiet) return false;
  if (now.since(*status.zeroTabsSince) < SafariSilence::quiet) return false;
  return front.seconds(std::max(*runningSince, *status.zeroTabsSince), now) >= profilesInFront;
}

std::vector<SafariWatchdog::Action> SafariWatchdog::step(SafariWatchState& state,
                                                         const Inputs& inputs) {
  std::vector<Action> actions;
  const Date now = inputs.now;
  if (inputs.build && state.build != inputs.build) {
    // Recorded even when registering is not possible, so the new build alone asks only once.
    state.build = inputs.build;
    if (inputs.canRegister) actions.push_back(Action::registerAgain);
  }
  const auto runningSince = runStart(inputs);
  const bool answerOff = inputs.answer && inputs.answer->saysOff(now);
  // Closing comes before opening, so a message heard after the episode began ends it, and any new
  // silence starts with clean timestamps.
  if (state.episode && (answerOff || inputs.status.lastHeardAt() > state.episode->since)) {
    state.episode.reset();
  }
  if (!state.episode && !answerOff &&
      SafariSilence::isSilent(inputs.status, runningSince, inputs.front, now)) {
    state.episode = SafariEpisode{.since = now};
  }
  if (state.episode) {
    advance(state, inputs, actions);
  } else {
    state.stage.reset();
  }
  // Worked out after the episode is settled, so the flag is never raised alongside one.
  state.profiles =
      !state.episode && runningSince && seesNoTabs(inputs.status, runningSince, inputs.front, now);
  state.checkedAt = now;
  return actions;
}

}  // namespace MacBrowsers
