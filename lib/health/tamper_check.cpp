#include "lib/health/tamper_check.hpp"

#include <algorithm>

namespace MacHealth::TamperCheck {

namespace {

// The previous value of one fact: absent without previous facts.
template <class Field>
std::optional<bool> before(const std::optional<MacFacts>& previous, Field field) {
  return previous ? (*previous).*field : std::nullopt;
}

// A fact that reads `bad` now and did not read `bad` last time (absent or
// good last time, or no previous facts) has just turned bad.
template <class Field>
bool turned(const std::optional<MacFacts>& previous, const MacFacts& current, Field field,
            bool bad) {
  return current.*field == bad && before(previous, field) != bad;
}

bool sameSafeBoot(const std::optional<MacFacts>& previous, const MacFacts& current) {
  return previous && previous->bootSession == current.bootSession && previous->safeBoot == true;
}

bool newAccount(const std::optional<MacFacts>& previous, const MacFacts& current) {
  if (!previous || !previous->accounts || !current.accounts) return false;
  return std::any_of(current.accounts->begin(), current.accounts->end(),
                     [&](const std::string& name) { return !previous->accounts->contains(name); });
}

}  // namespace

std::vector<TamperEvent> events(const std::optional<MacFacts>& previous, const MacFacts& current,
                                bool keyHeld, bool lockedIn) {
  std::vector<TamperEvent> out;
  const auto raise = [&](bool condition, TamperEvent event) {
    if (condition) out.push_back(event);
  };
  raise(turned(previous, current, &MacFacts::filterEnabled, false), TamperEvent::filterOff);
  raise(lockedIn && turned(previous, current, &MacFacts::lockInProfileInstalled, false),
        TamperEvent::profileRemoved);
  raise(lockedIn && turned(previous, current, &MacFacts::nativeHostShadowed, true),
        TamperEvent::hostShadowed);
  raise(keyHeld && turned(previous, current, &MacFacts::everydayIsAdmin, true),
        TamperEvent::adminRegained);
  raise(turned(previous, current, &MacFacts::sipEnabled, false), TamperEvent::sipOff);
  raise(turned(previous, current, &MacFacts::guestEnabled, true), TamperEvent::guestOn);
  raise(turned(previous, current, &MacFacts::bundleTrusted, false), TamperEvent::bundleUntrusted);
  // Safe mode is told once per boot session.
  raise(current.safeBoot == true && !sameSafeBoot(previous, current), TamperEvent::safeBoot);
  raise(current.clockJump.has_value() && !(previous && previous->clockJump),
        TamperEvent::clockJump);
  raise(newAccount(previous, current), TamperEvent::newUser);
  return out;
}

}  // namespace MacHealth::TamperCheck
