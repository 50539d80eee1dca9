#include "lib/browsers/browser_door.hpp"

#include <algorithm>

namespace MacBrowsers::BrowserDoor {

namespace {

using NativeMessage::Beat;

bool isFresh(const Beat& beat, platform::Date now) {
  const double age = now.since(beat.at);
  return age <= freshness && age >= -freshness;
}

bool isLive(const Beat& beat) {
  return !beat.state || *beat.state == "on" || *beat.state == "paused";
}

State settleTest(const Inputs& in, platform::Date now) {
  if (!in.since) return State::shut(Ask::notAnswering);
  const double elapsed = now.since(*in.since);
  if (elapsed >= 0 && elapsed < settle) return State::settling(in.since->adding(settle));
  return State::shut(Ask::notAnswering);
}

State judgeFresh(const std::vector<Beat>& fresh, bool adultOn) {
  if (!adultOn) return State::open();
  std::vector<const Beat*> live;
  for (const auto& beat : fresh) {
    if (isLive(beat)) live.push_back(&beat);
  }
  if (live.empty()) return State::shut(Ask::switchedOff);
  const bool reachesSites = std::any_of(live.begin(), live.end(), [](const Beat* beat) {
    return !beat->siteAccess || *beat->siteAccess;
  });
  return reachesSites ? State::open() : State::shut(Ask::siteAccess);
}

State judgeCopies(const std::vector<MarvaneCopy>& copies, const Inputs& in, platform::Date now) {
  if (copies.empty()) return State::shut(Ask::add);
  std::vector<const MarvaneCopy*> enabled;
  for (const auto& copy : copies) {
    if (copy.enabled) enabled.push_back(&copy);
  }
  if (enabled.empty()) {
    const bool waits = std::any_of(copies.begin(), copies.end(),
                                   [](const MarvaneCopy& c) { return c.pausedForPermissions; });
    return State::shut(waits ? Ask::allowPermission : Ask::switchedOff);
  }
  const bool connects = std::any_of(enabled.begin(), enabled.end(),
                                    [](const MarvaneCopy* c) { return c->canConnect(); });
  // Profile files are the user's to write: a copy too old to connect must
  // not open the door, or listing one would take the browser out of reach.
  if (!connects) return State::shut(Ask::update);
  if (in.beats.empty()) return State::shut(Ask::connect);
  return settleTest(in, now);
}

}  // namespace

std::optional<Ask> State::ask() const {
  if (const auto* shut = std::get_if<Shut>(&value)) return shut->ask;
  return std::nullopt;
}

State decide(const Inputs& in, platform::Date now) {
  if (in.keptOut || !in.requireMarvane) return State::open();
  std::vector<Beat> fresh;
  for (const auto& beat : in.beats) {
    if (isFresh(beat, now)) fresh.push_back(beat);
  }
  if (in.copies && std::none_of(in.copies->begin(), in.copies->end(),
                                [](const MarvaneCopy& c) { return c.enabled; })) {
    std::erase_if(fresh, [](const Beat& beat) { return beat.closedAt.has_value(); });
  }
  if (!fresh.empty()) return judgeFresh(fresh, in.adultOn);
  if (!in.copies) return in.beats.empty() ? State::shut(Ask::add) : settleTest(in, now);
  return judgeCopies(*in.copies, in, now);
}

}  // namespace MacBrowsers::BrowserDoor
