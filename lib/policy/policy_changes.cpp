#include "lib/policy/policy_changes.hpp"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>

#include "lib/policy/text_equality.hpp"
#include "platform/text/unicode.hpp"

namespace MacPolicy::Ratchet {

namespace {

using Kind = PolicyDocument::AppRule::Kind;
using Changes = std::vector<Change>;

void switchRule(bool current, bool proposed, PolicyField field, Changes& out) {
  if (current == proposed) return;
  out.push_back({std::move(field), proposed ? Direction::tighten : Direction::loosen});
}

// The one switch of a section that a field names (for the morning lines and
// the AI shield their `on`); null for any other field.
template <class Document>
auto switchOf(Document& document, const PolicyField& field) -> decltype(&document.morning.on) {
  using Case = PolicyField::Case;
  switch (field.kind()) {
    case Case::adultBlocker:
      return &document.blocker.adult;
    case Case::strict:
      return &document.blocker.strict;
    case Case::safeDNS:
      return &document.blocker.safeDNS;
    case Case::safeSearch:
      return &document.blocker.safeSearch;
    case Case::youTubeStrict:
      return &document.blocker.youTubeStrict;
    case Case::privateWindows:
      return &document.workarounds.privateWindows;
    case Case::newBrowsers:
      return &document.workarounds.newBrowsers;
    case Case::vpnApps:
      return &document.workarounds.vpnApps;
    case Case::virtualMachines:
      return &document.workarounds.virtualMachines;
    case Case::newApps:
      return &document.workarounds.newApps;
    case Case::mirroring:
      return &document.workarounds.mirroring;
    case Case::morning:
      return &document.morning.on;
    case Case::aiShield:
      return &document.aiShield.on;
    case Case::lockIn:
      return &document.browsers.lockIn;
    case Case::requireMarvane:
      return &document.browsers.requireMarvane;
    default:
      return nullptr;
  }
}

// The switch rule over several switches, in the order given.
void switchRules(std::initializer_list<PolicyField> fields, const PolicyDocument& current,
                 const PolicyDocument& proposed, Changes& out) {
  for (const auto& field : fields) {
    switchRule(*switchOf(current, field), *switchOf(proposed, field), field, out);
  }
}

// Sets of normalised entries; std::string orders by byte, which for UTF-8 is
// the order of Unicode scalar values.
std::set<std::string> normalizedSet(const std::vector<std::string>& entries) {
  std::set<std::string> out;
  for (const auto& entry : entries) out.insert(normalizedEntry(entry));
  return out;
}

void listRule(const std::vector<std::string>& current, const std::vector<std::string>& proposed,
              const std::function<PolicyField(std::string)>& field, bool addingTightens,
              Changes& out) {
  const auto before = normalizedSet(current);
  const auto after = normalizedSet(proposed);
  const Direction removing = addingTightens ? Direction::loosen : Direction::tighten;
  const Direction adding = addingTightens ? Direction::tighten : Direction::loosen;
  for (const auto& entry : before) {
    if (!after.contains(entry)) out.push_back({field(entry), removing});
  }
  for (const auto& entry : after) {
    if (!before.contains(entry)) out.push_back({field(entry), adding});
  }
}

// What the rule comparison needs of an app or a site rule.
struct RuleFacts {
  std::optional<std::string> teamID;
  Kind kind;
  std::optional<std::int64_t> limitMinutes;
  std::optional<MinuteSet> closed;
};

RuleFacts factsOf(const PolicyDocument::AppRule& rule) {
  return {rule.teamID, rule.kind, rule.limitMinutes, rule.closedMinutes()};
}

RuleFacts factsOf(const PolicyDocument::SiteRule& rule) {
  return {std::nullopt, rule.kind, rule.limitMinutes, rule.closedMinutes()};
}

// The proposed rule is at least as strict as the current rule of its key.
bool atLeastAsStrict(const RuleFacts& proposed, const RuleFacts& current) {
  if (proposed.teamID && !(current.teamID && sameText(*proposed.teamID, *current.teamID))) {
    return false;
  }
  const std::int64_t currentLimit = current.limitMinutes.value_or(0);
  switch (proposed.kind) {
    case Kind::always:
      return true;
    case Kind::limit:
      return current.kind == Kind::limit && currentLimit >= proposed.limitMinutes.value_or(0);
    case Kind::allowedAt:
    case Kind::blockedAt: {
      const MinuteSet proposedClosed = proposed.closed.value_or(MinuteSet());
      switch (current.kind) {
        case Kind::allowedAt:
        case Kind::blockedAt:
          return current.closed.value_or(MinuteSet()).isSubset(proposedClosed);
        case Kind::limit:
          return currentLimit >=
                 MinuteSet::minutesPerDay - static_cast<std::int64_t>(proposedClosed.size());
        case Kind::always:
          return false;
      }
    }
  }
  return false;
}

// Every rule of each key, in list order; keys exactly as written.
template <class Rule>
std::map<std::string, std::vector<const Rule*>> rulesByKey(const std::vector<Rule>& rules,
                                                           std::string Rule::*keyField) {
  std::map<std::string, std::vector<const Rule*>> out;
  for (const auto& rule : rules) out[rule.*keyField].push_back(&rule);
  return out;
}

template <class Rule>
bool sameRules(const std::vector<const Rule*>& a, const std::vector<const Rule*>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const Rule* x, const Rule* y) { return *x == *y; });
}

template <class Rule>
bool allAtLeastAsStrict(const std::vector<const Rule*>& proposed,
                        const std::vector<const Rule*>& current) {
  for (const Rule* p : proposed) {
    for (const Rule* c : current) {
      if (!atLeastAsStrict(factsOf(*p), factsOf(*c))) return false;
    }
  }
  return true;
}

template <class Rule>
void ruleMapRule(const std::vector<Rule>& current, const std::vector<Rule>& proposed,
                 std::string Rule::*keyField, const std::function<PolicyField(std::string)>& field,
                 Changes& out) {
  const auto before = rulesByKey(current, keyField);
  const auto after = rulesByKey(proposed, keyField);
  std::set<std::string> keys;
  for (const auto& [key, rules] : before) keys.insert(key);
  for (const auto& [key, rules] : after) keys.insert(key);
  for (const auto& key : keys) {
    const auto was = before.find(key);
    const auto is = after.find(key);
    if (is == after.end()) {
      out.push_back({field(key), Direction::loosen});
    } else if (was == before.end()) {
      out.push_back({field(key), Direction::tighten});
    } else if (!sameRules(was->second, is->second)) {
      const bool stricter = allAtLeastAsStrict(is->second, was->second);
      out.push_back({field(key), stricter ? Direction::tighten : Direction::loosen});
    }
  }
}

void keyRule(const PolicyDocument::Key& current, const PolicyDocument::Key& proposed,
             Changes& out) {
  if (!current.holder) {
    if (proposed.holder) out.push_back({PolicyField::keyHolder(), Direction::tighten});
    return;
  }
  if (proposed.holder != current.holder || !sameText(current.account, proposed.account)) {
    out.push_back({PolicyField::keyHolder(), Direction::loosen});
  }
}

bool sleepLockKept(const PolicyDocument::Sleep& current, const PolicyDocument::Sleep& proposed) {
  if (!current.locked) return true;
  if (!proposed.locked) return false;
  if (!current.lockedUntil && !proposed.lockedUntil) return true;
  if (current.lockedUntil && proposed.lockedUntil) {
    return *proposed.lockedUntil >= *current.lockedUntil;
  }
  return false;
}

void sleepRule(const PolicyDocument::Sleep& current, const PolicyDocument::Sleep& proposed,
               Changes& out) {
  if (current == proposed) return;
  if (!current.on) {
    out.push_back({PolicyField::sleep(), Direction::tighten});
    return;
  }
  const bool appsKept = std::all_of(
      proposed.allowApps.begin(), proposed.allowApps.end(), [&](const std::string& app) {
        return std::find(current.allowApps.begin(), current.allowApps.end(), app) !=
               current.allowApps.end();
      });
  const bool stricter = proposed.on && proposed.window.covers(current.window) && appsKept &&
                        sleepLockKept(current, proposed);
  out.push_back({PolicyField::sleep(), stricter ? Direction::tighten : Direction::loosen});
}

void autoPanicRule(const PolicyDocument::AutoPanic& current,
                   const PolicyDocument::AutoPanic& proposed, Changes& out) {
  if (current == proposed) return;
  const bool stricter = !current.on || (proposed.on && proposed.threshold <= current.threshold &&
                                        proposed.windowMinutes >= current.windowMinutes);
  out.push_back({PolicyField::autoPanic(), stricter ? Direction::tighten : Direction::loosen});
}

}  // namespace

std::string normalizedEntry(std::string_view entry) {
  return platform::text::lowercased(platform::text::trimmed(entry));
}

std::vector<Change> changes(const PolicyDocument& current, const PolicyDocument& proposed) {
  Changes out;
  switchRules({PolicyField::adultBlocker(), PolicyField::strict(), PolicyField::safeDNS(),
               PolicyField::safeSearch(), PolicyField::youTubeStrict()},
              current, proposed, out);

  listRule(current.lists.sites, proposed.lists.sites, PolicyField::site, true, out);
  listRule(current.lists.keywords, proposed.lists.keywords, PolicyField::keyword, true, out);
  listRule(current.lists.allow, proposed.lists.allow, PolicyField::allow, false, out);

  ruleMapRule(current.apps, proposed.apps, &PolicyDocument::AppRule::bundleID, PolicyField::app,
              out);

  switchRules({PolicyField::privateWindows(), PolicyField::newBrowsers(), PolicyField::vpnApps(),
               PolicyField::virtualMachines(), PolicyField::newApps(), PolicyField::mirroring()},
              current, proposed, out);

  for (const auto which : platform::allCases<PolicyDocument::Video::Switch>()) {
    switchRule(current.video[which], proposed.video[which], PolicyField::video(which), out);
  }

  ruleMapRule(current.sites, proposed.sites, &PolicyDocument::SiteRule::host, PolicyField::siteRule,
              out);

  keyRule(current.key, proposed.key, out);

  switchRules({PolicyField::lockIn(), PolicyField::requireMarvane()}, current, proposed, out);

  sleepRule(current.sleep, proposed.sleep, out);
  switchRules({PolicyField::morning(), PolicyField::aiShield()}, current, proposed, out);

  if (current.workarounds.newApps && proposed.workarounds.newApps) {
    listRule(current.knownApps, proposed.knownApps, PolicyField::knownApp, false, out);
  }

  autoPanicRule(current.autoPanic, proposed.autoPanic, out);
  return out;
}

std::optional<Direction> lockDirection(const PolicyDocument::Locks& current,
                                       const PolicyDocument::Locks& proposed, TrustedNow now) {
  const auto& was = current.uninstallUntil;
  const auto& is = proposed.uninstallUntil;
  if (!was) {
    if (!is) return std::nullopt;
    return Direction::tighten;
  }
  const bool inForce = *was > now.date() || !now.isTrusted();
  if (!inForce) {
    if (!is) return std::nullopt;
    return Direction::tighten;
  }
  if (!is) return Direction::loosen;
  if (*is == *was) return std::nullopt;
  return *is > *was ? Direction::tighten : Direction::loosen;
}

namespace {

void restoreListEntry(const std::string& value, const std::vector<std::string>& current,
                      std::vector<std::string>& target) {
  const auto normalizesToValue = [&value](const std::string& entry) {
    return normalizedEntry(entry) == value;
  };
  if (std::any_of(target.begin(), target.end(), normalizesToValue)) return;
  const auto kept = std::find_if(current.begin(), current.end(), normalizesToValue);
  if (kept != current.end()) target.push_back(*kept);
}

void removeListEntry(const std::string& value, std::vector<std::string>& target) {
  std::erase_if(target,
                [&value](const std::string& entry) { return normalizedEntry(entry) == value; });
}

template <class Rule>
void restoreRules(const std::string& key, std::string Rule::*keyField,
                  const std::vector<Rule>& current, std::vector<Rule>& target) {
  std::erase_if(target, [&](const Rule& rule) { return rule.*keyField == key; });
  for (const auto& rule : current) {
    if (rule.*keyField == key) target.push_back(rule);
  }
}

}  // namespace

void restore(const PolicyField& field, const PolicyDocument& current, PolicyDocument& target) {
  using Case = PolicyField::Case;
  if (bool* const value = switchOf(target, field)) {
    *value = *switchOf(current, field);
    return;
  }
  const std::string& value = field.text();
  switch (field.kind()) {
    case Case::video: {
      const auto which = *field.videoSwitch();
      target.video[which] = current.video[which];
      break;
    }
    case Case::site:
      restoreListEntry(value, current.lists.sites, target.lists.sites);
      break;
    case Case::keyword:
      restoreListEntry(value, current.lists.keywords, target.lists.keywords);
      break;
    case Case::allow:
      removeListEntry(value, target.lists.allow);
      break;
    case Case::knownApp:
      removeListEntry(value, target.knownApps);
      break;
    case Case::app:
      restoreRules(value, &PolicyDocument::AppRule::bundleID, current.apps, target.apps);
      break;
    case Case::siteRule:
      restoreRules(value, &PolicyDocument::SiteRule::host, current.sites, target.sites);
      break;
    case Case::sleep:
      target.sleep = current.sleep;
      break;
    case Case::autoPanic:
      target.autoPanic = current.autoPanic;
      break;
    case Case::keyHolder:
      target.key = current.key;
      break;
    case Case::uninstallLock:
      target.locks.uninstallUntil = current.locks.uninstallUntil;
      target.locks.opener = current.locks.opener;
      break;
    default:
      break;  // the switches, handled above
  }
}

std::ostream& operator<<(std::ostream& out, const Change& change) {
  return out << change.field << ' '
             << (change.direction == Direction::tighten ? "tighten" : "loosen");
}

}  // namespace MacPolicy::Ratchet
