#pragma once

// Which running browsers must be reopened to take the lock-in profile's
// policies: a browser reads its managed policies when it starts, so one
// started before they came into force runs without them.
//
//   auto reopen = LockInRestart::needed({{LockedBrowser::chrome, launchedAt}},
//                                       {{LockedBrowser::chrome, appliedAt}});

#include <map>
#include <optional>
#include <vector>

#include "lib/browsers/locked_browser.hpp"
#include "platform/core/date.hpp"

namespace MacBrowsers::LockInRestart {

// One running browser instance; no launch time when it is not known.
struct Running {
  LockedBrowser browser = LockedBrowser::chrome;
  std::optional<platform::Date> launchedAt{};
};

// The running browsers started before their policies came into force (or
// at an unknown time), one entry per such instance, in the order given. A
// browser with no time in `appliedAt` is never named.
std::vector<LockedBrowser> needed(const std::vector<Running>& running,
                                  const std::map<LockedBrowser, platform::Date>& appliedAt);

}  // namespace MacBrowsers::LockInRestart
