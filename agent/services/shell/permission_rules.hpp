#pragma once

// The permission reporter's decisions, apart from its probes and files: the states a check
// ends with, whether it shows a prompt, whether the agent renews itself, and the single
// flight of checks.
//
//   CheckFlight flight;
//   if (flight.ask()) startProbes();                 // else one more check runs afterwards
//   auto outcome = finishCheck(facts);               // when both probes answered
//   if (outcome.restart) exit(kRestartExitStatus);   // after recording the restart
//   if (flight.finished()) startProbes();

#include <optional>
#include <vector>

#include "lib/health/mac_permission.hpp"
#include "platform/core/date.hpp"

namespace MarvaneShell {

// The status the agent exits with to be started afresh: not zero, so the user unit's
// restart-on-failure brings a new process, and not a signal, which the quit rule would weigh
// as a person's quit. EX_TEMPFAIL.
inline constexpr int kRestartExitStatus = 75;

// The probe children's exit statuses.
inline constexpr int kProbeGranted = 0;
inline constexpr int kProbeDenied = 1;

// What one probe child's end says: status 0 yes, 1 no, anything else (another status, a
// signal, no start, a time-out) no answer.
std::optional<bool> probeAnswer(std::optional<int> exitStatus);

struct CheckFacts {
  std::optional<bool> accessibilityAnswer = std::nullopt;  // the child's
  std::optional<bool> screenAnswer = std::nullopt;         // the child's
  bool ownTrust = false;      // this process's own Accessibility reading
  bool ownScreen = false;     // this process's own Screen Recording reading
  bool guardRefused = false;  // the Settings guard was refused since the last
  // The moments of the agent's earlier self-restarts, as stored.
  std::vector<platform::Date> restarts = {};
  platform::Date now = {};
};

struct CheckOutcome {
  MacHealth::PermissionState accessibility = MacHealth::PermissionState::off;
  MacHealth::PermissionState screenRecording = MacHealth::PermissionState::off;
  // The stored restarts less than 600 seconds before now.
  std::vector<platform::Date> recentRestarts;
  // End the process to renew the grant: the note is not written.
  bool restart = false;
};

CheckOutcome finishCheck(const CheckFacts& facts);

// The restarts to store when renewing at `now`: the recent ones, then now.
std::vector<platform::Date> restartsAfterRenewal(std::vector<platform::Date> recent,
                                                 platform::Date now);

// Whether a wanted prompt is shown: only for `off` and at most once every 10 seconds.
inline constexpr double kPromptSpacing = 10;
bool shouldPrompt(bool wanted, MacHealth::PermissionState state, platform::Date lastPrompt,
                  platform::Date now);

// One check at a time; any number of asks during a check make exactly one more.
class CheckFlight {
 public:
  // True when a check shall start now; false when one is in flight (one more is noted).
  bool ask();
  // The check in flight ended. True when one more shall start now (it is then in flight).
  bool finished();
  bool checking() const { return checking_; }

 private:
  bool checking_ = false;
  bool again_ = false;
};

}  // namespace MarvaneShell
