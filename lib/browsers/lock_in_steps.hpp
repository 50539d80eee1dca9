#pragma once

// The two steps of the lock-in guide: install the profile, then reopen the
// browsers that were already running when it came into force (a browser
// reads its managed policies when it starts).
//
//   const auto steps = LockInSteps::make(readBack, LockInRestart::needed(running, appliedAt));
//   // (LockInRestart: lock_in_restart.hpp)
//   if (const auto step = steps.current()) show(*step);       // none once all is done
//   tick(LockInSteps::Step::install, steps.isDone(LockInSteps::Step::install));

#include <array>
#include <optional>
#include <vector>

#include "lib/browsers/lock_in_read_back.hpp"
#include "lib/browsers/locked_browser.hpp"

namespace MacBrowsers {

struct LockInSteps {
  enum class Step { install = 0, reopen = 1 };
  static constexpr std::array<Step, 2> allSteps{Step::install, Step::reopen};
  // The step of a raw value; none for any number but 0 and 1.
  static std::optional<Step> step(int rawValue);

  // The profile is fully in force at the wanted version and choice.
  bool installed = false;
  // The browsers to reopen, in the order they are shown (kShownOrder).
  std::vector<LockedBrowser> toReopen{};

  // `installed` only for a read-back in the installed state; `toReopen`
  // holds each browser of `needsRestart` once, in the shown order.
  static LockInSteps make(const std::optional<LockInReadBack::Result>& lockIn,
                          const std::vector<LockedBrowser>& needsRestart);

  // Reopening is never done before the profile is installed.
  bool isDone(Step step) const;
  // The first step not done; none when all are.
  std::optional<Step> current() const;
  bool allDone() const;

  // Whether the caller may start to count on the profile being in place: it
  // does not yet, the profile is present (installed, outdated or the other
  // choice) and no browser waits to be reopened.
  static bool readyToExpect(const std::optional<LockInReadBack::Result>& lockIn,
                            const LockInSteps& steps, bool alreadyExpected);

  bool operator==(const LockInSteps&) const = default;
};

}  // namespace MacBrowsers
