/*
 * Turns facts into decisions with no probes, files or clock of its own: times come in as
 * arguments. finishCheck() derives both states, filters the stored restarts and from these decides
 * on a renewal. CheckFlight holds the only lasting state, two flags that keep checks from
 * overlapping.
 */
#include "agent/services/shell/permission_rules.hpp"

#include <algorithm>

#include "lib/health/accessibility_renewal.hpp"

namespace MarvaneShell {

using MacHealth::PermissionState;

std::optional<bool> probeAnswer(std::optional<int> exitStatus) {
  // An empty status equals neither constant and falls through to no answer.
  if (exitStatus == kProbeGranted) return true;
  if (exitStatus == kProbeDenied) return false;
  return std::nullopt;
}

CheckOutcome finishCheck(const CheckFacts& facts) {
  CheckOutcome out;
  // Screen Recording is never "not working": without the child's answer this process decides.
  out.screenRecording =
      facts.screenAnswer.value_or(facts.ownScreen) ? PermissionState::on : PermissionState::off;
  out.accessibility = MacHealth::permissionState(facts.accessibilityAnswer, facts.ownTrust);
  // The child can use the grant but this process was refused by the accessibility bus.
  if (facts.guardRefused && facts.accessibilityAnswer && out.accessibility == PermissionState::on)
    out.accessibility = PermissionState::notWorking;
  // Strictly less: with the window of 600 seconds, a restart 599 seconds ago counts and one 600
  // seconds ago does not.
  for (const platform::Date at : facts.restarts) {
    if (facts.now.since(at) < MacHealth::AccessibilityRenewal::window)
      out.recentRestarts.push_back(at);
  }
  out.restart = MacHealth::AccessibilityRenewal::shouldRestart(out.accessibility,
                                                               out.recentRestarts, facts.now);
  return out;
}

std::vector<platform::Date> restartsAfterRenewal(std::vector<platform::Date> recent,
                                                 platform::Date now) {
  recent.push_back(now);
  return recent;
}

bool shouldPrompt(bool wanted, PermissionState state, platform::Date lastPrompt,
                  platform::Date now) {
  // Exactly 10 seconds after the last prompt is enough; 9 is not.
  return wanted && state == PermissionState::off && now.since(lastPrompt) >= kPromptSpacing;
}

bool CheckFlight::ask() {
  if (checking_) {
    again_ = true;
    return false;
  }
  checking_ = true;
  return true;
}

bool CheckFlight::finished() {
  checking_ = false;
  // Three asks during one check set the same flag, so one more check follows, not three.
  if (!again_) return false;
  again_ = false;
  // The flight is taken again here, so a caller that gets true must start the check, or later asks
  // would wait for an end that never comes.
  checking_ = true;
  return true;
}

}  // namespace MarvaneShell
