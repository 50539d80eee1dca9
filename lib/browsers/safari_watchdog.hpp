#pragma once

// Decides when the Safari extension has fallen silent while Safari is
// plainly in use, and what to do about it: register the extension with the
// system again, then ask the user to restart Safari, then point at the
// settings and finally at support, until the extension is heard again.
// Beside that it raises the profiles flag: Safari in use while the
// extension sees no tab at all. Pure value logic; the agent's Safari check
// gathers the inputs, carries out the actions in order and stores the state.
//
//   auto actions = SafariWatchdog::step(state, {.status = status,
//                                               .safariLaunchedAt = launchedAt,
//                                               .front = front,
//                                               .canRegister = true,
//                                               .build = "812",
//                                               .now = now});
//
// Limits that follow: at most one registration per episode (one more per new
// build), at most one restart notice per episode, and at most one in any six
// hours unless the clock was set back past the last one.

#include <optional>
#include <string>
#include <vector>

#include "lib/browsers/safari_front.hpp"
#include "lib/browsers/safari_status.hpp"
#include "lib/browsers/safari_watch_state.hpp"
#include "platform/core/date.hpp"

namespace MacBrowsers {

// When the extension counts as silent.
namespace SafariSilence {

inline constexpr double quiet = 300;      // nothing heard from the extension for so long
inline constexpr double running = 300;    // Safari running, and the Mac awake, for so long
inline constexpr double inFront = 180;    // Safari in front for so long since then
inline constexpr double beatEvery = 120;  // how often the extension beats; not tested here

// Safari has run (since `runningSince`, the later of its launch and the last
// wake) for 300 s, the extension has beaten at least once, nothing came from
// it for 300 s, and Safari was in front for 180 s since it started or was
// last heard from, whichever is later.
bool isSilent(const SafariStatus& status, std::optional<platform::Date> runningSince,
              const SafariFront& front, platform::Date now);

}  // namespace SafariSilence

namespace SafariWatchdog {

inline constexpr double registerWait = 180;     // reconnecting after a registration
inline constexpr double restartWatch = 300;     // restarted after a launch
inline constexpr double supportAfter = 900;     // support after a launch
inline constexpr double profilesInFront = 300;  // front time the profiles flag needs
inline constexpr double notifyGap = 21600;      // least time between restart notices

struct Inputs {
  SafariStatus status{};                             // the status file, or the empty status
  std::optional<platform::Date> safariLaunchedAt{};  // absent while Safari is not running
  std::optional<platform::Date> wokeAt{};            // the last wake seen
  SafariFront front{};
  bool canRegister = false;              // the main application is found under /Applications
  std::optional<SafariAnswer> answer{};  // "safari-answer.json", when it reads
  std::optional<std::string> build{};    // the agent's own build
  platform::Date now{};

  bool operator==(const Inputs&) const = default;
};

enum class Action {
  registerAgain,  // register the product's Safari extension with the system again
  notify,         // tell the user that Safari needs a restart
};

// The profiles flag: Safari has run a while, its extension still beats (at
// most 300 s ago) yet has reported no tab for 300 s, it works in private
// windows, and Safari was in front for 300 s of that time.
bool seesNoTabs(const SafariStatus& status, std::optional<platform::Date> runningSince,
                const SafariFront& front, platform::Date now);

// One step: changes the state and gives the actions to carry out, in order
// (a registration before a notice, each at most once).
std::vector<Action> step(SafariWatchState& state, const Inputs& inputs);

}  // namespace SafariWatchdog

}  // namespace MacBrowsers
