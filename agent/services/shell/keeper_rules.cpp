#include "agent/services/shell/keeper_rules.hpp"

namespace MarvaneShell {

bool KeeperRules::askCheck() {
  if (armed_ || opening_) return false;
  armed_ = true;
  return true;
}

KeeperVerdict KeeperRules::check(const KeeperFacts& facts) {
  armed_ = false;
  if (endingAt_) {
    if (facts.now.since(*endingAt_) < kPowerOffPause) return KeeperStop::poweringOff;
    endingAt_.reset();
  }
  if (!facts.lockHolds) return KeeperStop::lockOpen;
  if (opening_ || facts.mainAppRunning) return KeeperStop::running;
  if (facts.updateMarkerFresh) return KeeperStop::updating;
  if (!facts.containerKnown) return KeeperStop::noContainer;
  if (!budget_.spend(facts.now)) return ReopenRefused{};
  opening_ = true;
  return Reopen{};
}

void KeeperRules::openingAnswered() { opening_ = false; }

void KeeperRules::poweringOff(platform::Date at) { endingAt_ = at; }

}  // namespace MarvaneShell
