#include "agent/core/browsers/board_row.hpp"

#include <algorithm>
#include <set>

#include "lib/browsers/beat_files.hpp"

namespace MarvaneBrowsers {

namespace {

using Beat = NativeMessage::Beat;
using Row = BrowsersBoard::Row;
using Line = BrowsersBoard::Line;
using Kind = Line::Kind;
using Mark = BoardMark;
using ActionKind = BrowsersBoard::Action::Kind;

// Beats further ahead of now than this are ignored; beats no older than
// this are fresh.
constexpr double kFresh = 90;

bool isFresh(const Beat& beat, platform::Date now) { return now.since(beat.at) <= kFresh; }

std::set<std::string> profileNames(const std::vector<MarvaneCopy>& copies) {
  std::set<std::string> names;
  for (const auto& copy : copies) names.insert(copy.profile);
  return names;
}

bool hasDuplicateProfile(const std::vector<MarvaneCopy>& copies) {
  return profileNames(copies).size() < copies.size();
}

// Rows that stop before the beats are judged; none to go on.
std::optional<Row> rowBeforeBeats(LockedBrowser b, const BrowserFacts& facts,
                                  const std::vector<MarvaneCopy>& enabled, bool anyFresh) {
  const BrowsersBoard::Action addFromStore{ActionKind::addFromStore, b};
  const BrowsersBoard::Action connect{ActionKind::connect, b};
  const BrowsersBoard::Action openExtensions{ActionKind::openExtensions, b};
  if (hasDuplicateProfile(enabled)) {
    return Row{b, Mark::needsLook, Line::twoCopies(BrowserLinks::store(b)), openExtensions, {}};
  }
  if (anyFresh) return std::nullopt;
  if (facts.keptOut) return Row{b, Mark::needsLook, {Kind::keptOut}, {}, {}};
  if (!facts.copies) return std::nullopt;
  if (facts.copies->empty()) {
    return Row{b, Mark::setUp, {Kind::addAndConnect}, addFromStore, connect};
  }
  if (enabled.empty()) {
    const bool waits = std::any_of(facts.copies->begin(), facts.copies->end(),
                                   [](const MarvaneCopy& c) { return c.pausedForPermissions; });
    return Row{b,
               Mark::needsLook,
               {waits ? Kind::allowPermission : Kind::switchedOff},
               openExtensions,
               {}};
  }
  if (std::none_of(enabled.begin(), enabled.end(),
                   [](const MarvaneCopy& c) { return c.canConnect(); })) {
    return Row{b, Mark::setUp, {Kind::olderMarvane}, {}, {}};
  }
  return std::nullopt;
}

int connectedProfiles(const BrowserFacts& facts, const std::vector<MarvaneCopy>& enabled) {
  std::set<std::string> beatProfiles;
  for (const auto& beat : facts.beats) beatProfiles.insert(beat.profile.value_or("default"));
  auto count = static_cast<int>(beatProfiles.size());
  if (!enabled.empty()) count = std::min(count, static_cast<int>(profileNames(enabled).size()));
  return count;
}

Row judgeBeats(LockedBrowser b, const BrowserFacts& facts, const std::vector<Beat>& recent,
               const std::vector<MarvaneCopy>& enabled, bool privateHandled, platform::Date now) {
  const BrowsersBoard::Action connect{ActionKind::connect, b};
  const auto latest = BeatFiles::latest(recent);
  if (!latest) {
    if (enabled.empty()) {
      return Row{b,
                 Mark::setUp,
                 {Kind::addAndConnect},
                 BrowsersBoard::Action{ActionKind::addFromStore, b},
                 connect};
    }
    return Row{b, Mark::setUp, {Kind::notConnected}, connect, {}};
  }
  if (facts.running && now.since(latest->at) > kFresh) {
    return Row{b, Mark::off, {Kind::quiet}, connect, BrowsersBoard::Action{ActionKind::reopen, b}};
  }
  std::vector<Beat> judged;
  std::copy_if(recent.begin(), recent.end(), std::back_inserter(judged),
               [&](const Beat& beat) { return isFresh(beat, now); });
  if (judged.empty()) judged.push_back(*latest);
  std::vector<Beat> live;
  std::copy_if(judged.begin(), judged.end(), std::back_inserter(live),
               [](const Beat& beat) { return !beat.state || *beat.state == "on"; });
  if (live.empty()) {
    const bool paused = std::any_of(judged.begin(), judged.end(),
                                    [](const Beat& beat) { return beat.state == "paused"; });
    return Row{b, Mark::needsLook, {paused ? Kind::paused : Kind::switchedOff}, {}, {}};
  }
  if (std::none_of(live.begin(), live.end(),
                   [](const Beat& beat) { return beat.siteAccess.value_or(true); })) {
    return Row{b, Mark::needsLook, {Kind::siteAccess}, connect, {}};
  }
  if (!privateHandled && latest->incognitoAllowed == false) {
    return Row{b, Mark::needsLook, {Kind::privateWindows}, {}, {}};
  }
  return Row{b, Mark::on, Line::connected(connectedProfiles(facts, enabled)), {}, {}};
}

}  // namespace

Row boardRow(LockedBrowser b, const BrowserFacts& facts, const BoardRowContext& context,
             platform::Date now) {
  if (context.edition == MacHealth::MacEdition::store) {
    return Row{b,
               Mark::none,
               {Kind::storeEdition},
               BrowsersBoard::Action{ActionKind::addFromStore, b},
               {}};
  }
  if (!context.lockIn) return Row{b, Mark::checking, {Kind::checking}, {}, {}};
  const auto state = context.lockIn->browsers.find(b);
  const bool applied = state != context.lockIn->browsers.end() &&
                       state->second.kind == LockInReadBack::BrowserState::Kind::applied;
  if (applied && context.needsRestart) {
    return Row{
        b, Mark::setUp, {Kind::reopenToFinish}, BrowsersBoard::Action{ActionKind::reopen, b}, {}};
  }
  const bool privateHandled = applied && context.privateWindowsOff;

  std::vector<Beat> recent;
  std::copy_if(facts.beats.begin(), facts.beats.end(), std::back_inserter(recent),
               [&](const Beat& beat) { return beat.at.since(now) <= kFresh; });
  std::vector<MarvaneCopy> enabled;
  if (facts.copies) {
    std::copy_if(facts.copies->begin(), facts.copies->end(), std::back_inserter(enabled),
                 [](const MarvaneCopy& copy) { return copy.enabled; });
  }
  const bool anyFresh = std::any_of(recent.begin(), recent.end(),
                                    [&](const Beat& beat) { return isFresh(beat, now); });
  if (auto row = rowBeforeBeats(b, facts, enabled, anyFresh)) return *row;
  return judgeBeats(b, facts, recent, enabled, privateHandled, now);
}

}  // namespace MarvaneBrowsers
