#pragma once

// The main application keeper's decisions, apart from its effects: whether a check reopens the
// main application, and when a check runs at all.
//
//   KeeperRules rules;
//   if (rules.askCheck()) after(KeeperRules::kCheckDelay, [&] { run(rules.check(facts())); });
//
// An exit of the main application is seen twice (the exit watch and the desktop's list of
// running applications); both ask for a check, and the asks coalesce into one, so one exit
// never starts two copies. While an opening is under way no check runs at all: the new copy
// may not be listed as running yet.

#include <cstddef>
#include <optional>
#include <variant>

#include "lib/health/relaunch_budget.hpp"
#include "platform/core/date.hpp"

namespace MarvaneShell {

// Openings of the main application: at most five in any 600 seconds, the attempt counted
// whether or not it succeeded. The same sliding budget as the guardian's for the agent.
using ReopenBudget = MacHealth::RelaunchBudget;

struct KeeperFacts {
  platform::Date now = {};
  bool lockHolds = false;
  bool mainAppRunning = false;
  bool updateMarkerFresh = false;
  bool containerKnown = false;
};

// Why a check opened nothing.
enum class KeeperStop { poweringOff, lockOpen, running, updating, noContainer };
// Open the main application hidden in the menu bar.
struct Reopen {
  bool operator==(const Reopen&) const = default;
};
// The budget is spent: nothing is opened, the refusal is logged.
struct ReopenRefused {
  std::size_t openings = ReopenBudget::limit;
  bool operator==(const ReopenRefused&) const = default;
};
using KeeperVerdict = std::variant<KeeperStop, Reopen, ReopenRefused>;

class KeeperRules {
 public:
  static constexpr double kTimerSeconds = 60;
  static constexpr double kFirstWatchSeconds = 10;
  static constexpr double kCheckDelay = 3;
  static constexpr double kWatchAfterOpening = 2;
  static constexpr double kPowerOffPause = 180;
  // The "updating" marker stands the keeper aside while dated within this many seconds of
  // now, either side: a marker dated far ahead must not disable keeping until that date.
  static constexpr double kUpdateMarkerSeconds = 120;

  // A delayed check is wanted (an exit was seen). True when the caller shall arm one; false
  // when one is armed already or an opening is under way.
  bool askCheck();

  // A check runs now (the armed one, or the timer's). Rules in order: the power-off pause
  // (ended at the first check 180 seconds or more after the notice), the lock, the main
  // application running, the update marker, the container, then the budget. Opening starts
  // "under way" until `openingAnswered`. A check while an opening is under way stops as
  // `running`.
  KeeperVerdict check(const KeeperFacts& facts);

  // The desktop answered the opening (either way).
  void openingAnswered();

  // A power-off notice came at `at`.
  void poweringOff(platform::Date at);

  bool checkArmed() const { return armed_; }
  bool openingUnderWay() const { return opening_; }
  const ReopenBudget& budget() const { return budget_; }

 private:
  ReopenBudget budget_;
  std::optional<platform::Date> endingAt_;
  bool armed_ = false;
  bool opening_ = false;
};

}  // namespace MarvaneShell
