#include "lib/policy/ratchet.hpp"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <utility>

#include "lib/policy/lock_hold.hpp"

namespace MacPolicy::Ratchet {

namespace {

using platform::Date;
using Locks = PolicyDocument::Locks;
using Cooldown = PolicyDocument::Cooldown;

// The proposed lock section with the uninstall lock's end and opener as they
// may be taken: an opener only goes with a lock without end date, a lock in
// force keeps its own, and a new one without end date needs an opener that
// can check a proof.
Locks adjustedProposedLocks(const Locks& current, const Locks& proposed, bool lockActive) {
  Locks adjusted = proposed;
  if (!adjusted.uninstallUntil || !Locks::isNoDate(*adjusted.uninstallUntil)) {
    adjusted.opener.reset();
    return adjusted;
  }
  const bool checkableOpener = adjusted.opener && adjusted.opener->canCheck();
  if (lockActive || !checkableOpener) {
    adjusted.uninstallUntil = current.uninstallUntil;
    adjusted.opener = current.opener;
  }
  return adjusted;
}

class Evaluation {
 public:
  Evaluation(const PolicyDocument& current, const PolicyDocument& proposed, TrustedNow now,
             const UnlockScopes& unlocks, bool lockUnknown)
      : current_(current),
        proposed_(proposed),
        now_(now),
        unlocks_(unlocks),
        lockActive_(lockHolds(current, now)),
        locked_(lockUnknown || lockActive_),
        working_(proposed) {
    working_.locks = current.locks;
  }

  RatchetDecision run(std::string_view op) {
    const auto changeList = changes(current_, proposed_);
    const Locks adjusted = adjustedProposedLocks(current_.locks, proposed_.locks, lockActive_);
    clearRunOutLock(adjusted);
    applyUninstallLock(adjusted);
    keepRunningSOS();
    for (const auto& change : changeList) judge(change);
    dropWithdrawnWaits();
    return decide(op);
  }

 private:
  Locks& workingLocks() { return working_.locks; }

  // A lock that has run out by trusted time, and that the proposal does not
  // set again, leaves no trace.
  void clearRunOutLock(const Locks& adjusted) {
    const auto& end = current_.locks.uninstallUntil;
    if (!end || !now_.isTrusted() || *end > now_.date() || adjusted.uninstallUntil) return;
    workingLocks().uninstallUntil.reset();
    workingLocks().uninstallStartedAt.reset();
    workingLocks().owner.reset();
    workingLocks().opener.reset();
  }

  void applyUninstallLock(const Locks& adjusted) {
    const auto direction = lockDirection(current_.locks, adjusted, now_);
    if (!direction) return;
    Locks& locks = workingLocks();
    const Locks& was = current_.locks;
    if (*direction == Direction::tighten) {
      locks.uninstallUntil = adjusted.uninstallUntil;
      locks.opener = adjusted.opener;
      locks.uninstallStartedAt = was.uninstallStartedAt        ? was.uninstallStartedAt
                                 : adjusted.uninstallStartedAt ? adjusted.uninstallStartedAt
                                                               : std::optional(now_.date());
      locks.owner = lockActive_ && was.owner ? was.owner : adjusted.owner;
      // Setting or extending the lock drops every pending loosening.
      locks.cooldowns.clear();
    } else if (unlocks_.lockOpen) {
      locks.uninstallUntil = adjusted.uninstallUntil;
      locks.opener.reset();
      if (!locks.uninstallUntil) {
        locks.uninstallStartedAt.reset();
        locks.owner.reset();
      }
      locks.cooldowns = LockHold::waitsAfterOpening(locks.cooldowns, current_);
    } else {
      hold(PolicyField::uninstallLock(), *was.uninstallUntil);
    }
  }

  // A running SOS period can be lengthened, never shortened or ended.
  void keepRunningSOS() {
    const auto& running = current_.sosUntil;
    if (!running || (*running <= now_.date() && now_.isTrusted())) return;
    const auto& asked = proposed_.sosUntil;
    if (!asked || *asked < *running) working_.sosUntil = running;
  }

  void judge(const Change& change) {
    const std::string key = change.field.key();
    if (change.direction == Direction::tighten) {
      // A tightening cancels a pending loosening under the same key.
      workingLocks().cooldowns.erase(key);
      return;
    }
    const LockRule lockRule = ruleFor(change.field, key);
    if (lockRule == LockRule::now) {
      workingLocks().cooldowns.erase(key);
      return;
    }
    const auto holdEnd = LockHold::heldUntil(change.field, locked_, current_, now_);
    if (lockRule == LockRule::held && holdEnd) {
      hold(change.field, *holdEnd);
      restore(change.field, current_, working_);
      return;
    }
    // `wait`, or `held` with no date to hold until (the lock state is
    // unreadable and no end is recorded): the loosening waits.
    waitOrCollect(change.field, key);
  }

  LockRule ruleFor(const PolicyField& field, const std::string& key) const {
    if (unlocks_.lockOpen) return LockRule::now;
    if (field.kind() == PolicyField::Case::keyHolder && unlocks_.keyRelease) return LockRule::now;
    if (unlocks_.loosens(key)) return LockRule::now;
    return LockHold::rule(field, locked_, current_, now_);
  }

  void waitOrCollect(const PolicyField& field, const std::string& key) {
    auto& cooldowns = workingLocks().cooldowns;
    const auto found = cooldowns.find(key);
    if (found == cooldowns.end()) {
      // The blocked-site entry and the site rule of one host share a key: when
      // the wait under it was collected for one of them in this evaluation,
      // it is over for the other as well.
      if (collected_.contains(key)) return;
      waitOn(field, startCooldown(key));
      return;
    }
    const Cooldown running = found->second;
    if (!now_.isTrusted()) {
      waitOn(field, running);
    } else if (running.provisional || now_.date().since(running.endsAt) > finishedWaitLasts) {
      // Started at a provisional time, or finished too long ago: from now.
      waitOn(field, startCooldown(key));
    } else if (running.endsAt <= now_.date()) {
      cooldowns.erase(found);
      collected_.insert(key);
    } else {
      waitOn(field, running);
    }
  }

  Cooldown startCooldown(const std::string& key) {
    const Cooldown started{now_.date(), now_.date().adding(cooldown), !now_.isTrusted()};
    workingLocks().cooldowns.insert_or_assign(key, started);
    return started;
  }

  void waitOn(const PolicyField& field, const Cooldown& running) {
    waitEnd_ = std::max(waitEnd_, running.endsAt);
    waiting_.push_back(field);
    waitingKeys_.insert(field.key());
    restore(field, current_, working_);
  }

  void hold(const PolicyField& field, Date until) {
    held_.push_back(field);
    lockedUntil_ = std::max(lockedUntil_, until);
  }

  // A client keeps a pending loosening by sending its key back and withdraws
  // it by leaving the key out; the values it sends are never used.
  void dropWithdrawnWaits() {
    for (const auto& [key, ignored] : current_.locks.cooldowns) {
      if (!proposed_.locks.cooldowns.contains(key) && !waitingKeys_.contains(key)) {
        workingLocks().cooldowns.erase(key);
      }
    }
  }

  RatchetDecision decide(std::string_view op) {
    if (!held_.empty()) return RatchetDecision::Reject{lockedUntil_, std::move(held_)};
    if (current_.version == std::numeric_limits<std::int64_t>::max()) {
      // The version cannot go higher: refused rather than wrapped.
      return RatchetDecision::Reject{Date::distantPast(), {}};
    }
    working_.version = current_.version + 1;
    working_.op = std::string(op);
    working_.updatedAt = now_.date();
    if (waiting_.empty()) return RatchetDecision::Accept{std::move(working_)};
    return RatchetDecision::Wait{std::move(working_), waitEnd_, std::move(waiting_)};
  }

  const PolicyDocument& current_;
  const PolicyDocument& proposed_;
  const TrustedNow now_;
  const UnlockScopes& unlocks_;
  const bool lockActive_;  // in force by the clock alone
  const bool locked_;      // in force, or the lock state is unknown
  PolicyDocument working_;
  std::vector<PolicyField> held_;
  Date lockedUntil_ = Date::distantPast();
  std::vector<PolicyField> waiting_;
  std::set<std::string> waitingKeys_;
  Date waitEnd_ = Date::distantPast();
  std::set<std::string> collected_;
};

}  // namespace

RatchetDecision evaluate(const PolicyDocument& current, const PolicyDocument& proposed,
                         TrustedNow now, const UnlockScopes& unlocks, std::string_view op,
                         bool lockUnknown) {
  if (current.op && *current.op == op) return RatchetDecision::Accept{current};
  return Evaluation(current, proposed, now, unlocks, lockUnknown).run(op);
}

bool lockHolds(const PolicyDocument& document, TrustedNow now) {
  const auto& end = document.locks.uninstallUntil;
  return end && (*end > now.date() || !now.isTrusted());
}

LockRule rule(const PolicyField& field, const PolicyDocument& document, TrustedNow now) {
  return LockHold::rule(field, lockHolds(document, now), document, now);
}

std::optional<platform::Date> heldUntil(const PolicyField& field, const PolicyDocument& document,
                                        TrustedNow now) {
  return LockHold::heldUntil(field, lockHolds(document, now), document, now);
}

std::vector<PolicyField> loosenings(const PolicyDocument& from, const PolicyDocument& to,
                                    TrustedNow now) {
  std::vector<PolicyField> out;
  for (const auto& change : changes(from, to)) {
    if (change.direction == Direction::loosen) out.push_back(change.field);
  }
  if (lockDirection(from.locks, to.locks, now) == Direction::loosen) {
    out.push_back(PolicyField::uninstallLock());
  }
  return out;
}

}  // namespace MacPolicy::Ratchet
