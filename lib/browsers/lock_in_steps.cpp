#include "lib/browsers/lock_in_steps.hpp"

#include <algorithm>

namespace MacBrowsers {

std::optional<LockInSteps::Step> LockInSteps::step(int rawValue) {
  for (const auto step : allSteps) {
    if (static_cast<int>(step) == rawValue) return step;
  }
  return std::nullopt;
}

LockInSteps LockInSteps::make(const std::optional<LockInReadBack::Result>& lockIn,
                              const std::vector<LockedBrowser>& needsRestart) {
  LockInSteps steps;
  steps.installed = lockIn && lockIn->state.kind == LockInReadBack::State::Kind::installed;
  for (const auto browser : kShownOrder) {
    if (std::ranges::find(needsRestart, browser) != needsRestart.end()) {
      steps.toReopen.push_back(browser);
    }
  }
  return steps;
}

bool LockInSteps::isDone(Step step) const {
  switch (step) {
    case Step::install:
      return installed;
    case Step::reopen:
      return installed && toReopen.empty();
  }
  return false;
}

std::optional<LockInSteps::Step> LockInSteps::current() const {
  for (const auto step : allSteps) {
    if (!isDone(step)) return step;
  }
  return std::nullopt;
}

bool LockInSteps::allDone() const { return installed && toReopen.empty(); }

bool LockInSteps::readyToExpect(const std::optional<LockInReadBack::Result>& lockIn,
                                const LockInSteps& steps, bool alreadyExpected) {
  return !alreadyExpected && lockIn && lockIn->present() && steps.toReopen.empty();
}

}  // namespace MacBrowsers
