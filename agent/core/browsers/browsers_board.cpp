/*
 * Builds the board from gathered facts and ranks what needs the user. make settles the protection
 * card and the board-wide values first, then asks boardRow for a row per installed browser,
 * handing each the same kind of context. The summary is worked out on demand: needs collects
 * Safari, the rows and the protection and sorts them by urgency, and mark relies on that order by
 * looking at the first one. In the direct edition an unread profile or browser list keeps the
 * overall mark from being on.
 */
#include "agent/core/browsers/browsers_board.hpp"

#include <algorithm>

#include "agent/core/browsers/board_row.hpp"

namespace MarvaneBrowsers {

namespace {

using Mark = BoardMark;
using Protection = BrowsersBoard::Protection;
using PKind = Protection::Kind;
using LineKind = BrowsersBoard::Line::Kind;
using ReadState = LockInReadBack::State::Kind;

bool isNeed(Mark mark) {
  return mark == Mark::off || mark == Mark::setUp || mark == Mark::needsLook;
}

Protection protectionOf(const BrowsersBoard::Inputs& in) {
  // The edition comes before the read-back, or a store edition without one would stay at checking.
  if (in.edition == MacHealth::MacEdition::store) return {PKind::notInEdition};
  if (!in.lockIn) return {PKind::checking};
  const auto& state = in.lockIn->state;
  const auto& policy = in.policy;
  switch (state.kind) {
    case ReadState::installed:
      return {PKind::on, policy && policy->privateWindowsOff};
    case ReadState::missing:
      // A missing profile is a loss only if the policy has lockIn set; with lockIn off, or no
      // policy, it is merely not set up.
      return {policy && policy->lockIn ? PKind::removed : PKind::setUp};
    case ReadState::partial:
      return {PKind::partlyRemoved};
    case ReadState::outdated:
      return {PKind::updateReady};
    case ReadState::otherChoice:
      // Without a policy there is no choice to compare with, so the profile counts as on and its
      // own private windows setting is passed along.
      if (!policy) return {PKind::on, state.privateWindowsOff};
      return {state.privateWindowsOff ? PKind::privateWindowsStillOff
                                      : PKind::privateWindowsStillOpen};
  }
  return {PKind::checking};
}

BrowsersBoard::OtherBrowsers otherBrowsersOf(const std::optional<PolicyFacts>& policy) {
  // While adultOn is off the answer is unknown, whatever otherBrowsersOff says.
  if (!policy || !policy->adultOn) return BrowsersBoard::OtherBrowsers::unknown;
  return policy->otherBrowsersOff ? BrowsersBoard::OtherBrowsers::closed
                                  : BrowsersBoard::OtherBrowsers::torOnly;
}

}  // namespace

PolicyFacts PolicyFacts::from(const MacPolicy::PolicyDocument& policy) {
  return {.lockIn = policy.browsers.lockIn,
          .requireMarvane = policy.browsers.requireMarvane,
          .privateWindowsOff = true,
          .adultOn = policy.blocker.adult,
          .otherBrowsersOff = policy.workarounds.newBrowsers};
}

Mark Protection::mark() const {
  switch (kind) {
    case PKind::on:
      return Mark::on;
    case PKind::checking:
      return Mark::checking;
    case PKind::notInEdition:
      return Mark::none;
    case PKind::setUp:
      return Mark::setUp;
    case PKind::updateReady:
    case PKind::privateWindowsStillOpen:
    case PKind::privateWindowsStillOff:
      return Mark::needsLook;
    case PKind::partlyRemoved:
    case PKind::removed:
      return Mark::off;
  }
  return Mark::checking;
}

// Goes hand in hand with mark(): the kinds marked setUp, needsLook or off are the ones with an
// action, so a protection listed in needs() has a button.
std::optional<BrowsersBoard::CardAction> Protection::action() const {
  switch (kind) {
    case PKind::setUp:
      return BrowsersBoard::CardAction::setUp;
    case PKind::updateReady:
    case PKind::privateWindowsStillOpen:
    case PKind::privateWindowsStillOff:
      return BrowsersBoard::CardAction::installUpdate;
    case PKind::partlyRemoved:
    case PKind::removed:
      return BrowsersBoard::CardAction::putBack;
    case PKind::on:
    case PKind::checking:
    case PKind::notInEdition:
      return std::nullopt;
  }
  return std::nullopt;
}

// Follows action(), so a kind given a button there is also reported as needing an administrator.
bool Protection::needsAdministrator() const { return action().has_value(); }

// Loss is tested before fault, and what is left is split by the mark: a row with twoCopies is a
// fault even if marked setUp, while a paused row marked needsLook is only a look.
BrowsersBoard::Need::Urgency BrowsersBoard::Need::urgency() const {
  if (const auto* safari = std::get_if<SafariSteps>(&item)) {
    if (safari->mark == Mark::off) return Urgency::lost;
    if (safari->head == SafariSteps::Head::silent ||
        safari->look == SafariSteps::Look::anotherMarvane) {
      return Urgency::fault;
    }
  } else if (const auto* row = std::get_if<Row>(&item)) {
    if (row->mark == Mark::off) return Urgency::lost;
    const auto line = row->line.kind;
    if (line == LineKind::twoCopies || line == LineKind::switchedOff ||
        line == LineKind::allowPermission || line == LineKind::siteAccess) {
      return Urgency::fault;
    }
  } else if (const auto* protection = std::get_if<Protection>(&item)) {
    if (protection->kind == PKind::partlyRemoved || protection->kind == PKind::removed) {
      return Urgency::lost;
    }
  }
  return mark() == Mark::setUp ? Urgency::setUp : Urgency::look;
}

BoardMark BrowsersBoard::Need::mark() const {
  if (const auto* safari = std::get_if<SafariSteps>(&item)) return safari->mark;
  if (const auto* row = std::get_if<Row>(&item)) return row->mark;
  // Protection is the one alternative left here; a further type added to item would make std::get
  // throw.
  return std::get<Protection>(item).mark();
}

BrowsersBoard BrowsersBoard::make(const Inputs& in, platform::Date now) {
  BrowsersBoard board;
  board.edition = in.edition;
  board.protection = protectionOf(in);
  board.privateWindowsOff = in.policy && in.policy->privateWindowsOff;
  board.safari = in.safari;
  board.browsersRead = in.browsers.has_value();
  board.otherBrowsers = otherBrowsersOf(in.policy);
  // Otherwise requireMarvane stays empty, which is distinct from a policy that has it false.
  if (in.edition != MacHealth::MacEdition::store && in.policy) {
    board.requireMarvane = in.policy->requireMarvane;
  }
  // browsersRead is false on this board, which tells its empty rows from a read that found no
  // installed browser.
  if (!in.browsers) return board;
  for (const auto browser : order) {
    const auto facts = in.browsers->find(browser);
    if (facts == in.browsers->end() || !facts->second.installed) continue;
    // lockIn points into the inputs, so the context must not outlive them.
    const BoardRowContext context{
        .edition = in.edition,
        .lockIn = in.lockIn ? &*in.lockIn : nullptr,
        .needsRestart = std::find(in.needsRestart.begin(), in.needsRestart.end(), browser) !=
                        in.needsRestart.end(),
        .privateWindowsOff = board.privateWindowsOff};
    board.rows.push_back(boardRow(browser, facts->second, context, now));
  }
  return board;
}

std::vector<BrowsersBoard::Need> BrowsersBoard::needs() const {
  std::vector<Need> found;
  if (isNeed(safari.mark)) found.push_back({safari});
  for (const auto& row : rows) {
    if (isNeed(row.mark)) found.push_back({row});
  }
  if (isNeed(protection.mark())) found.push_back({protection});
  // The stable sort keeps the collecting order among equals: a row marked needsLook without a
  // fault stays ahead of an updateReady card, both being look, while a removed profile is lost and
  // moves to the front.
  std::stable_sort(found.begin(), found.end(),
                   [](const Need& a, const Need& b) { return a.urgency() < b.urgency(); });
  return found;
}

// The first need is enough because the list is sorted. A loss or fault shows at once, even while
// something is being checked; milder needs wait. A switched-off row marked needsLook beside a
// checking row gives needsLook, but a setUp row whose line is addAndConnect gives checking.
BoardMark BrowsersBoard::mark() const {
  const auto all = needs();
  if (!all.empty()) {
    const auto urgency = all.front().urgency();
    if (urgency == Need::Urgency::lost || urgency == Need::Urgency::fault) {
      return all.front().mark();
    }
  }
  const bool checking =
      protection.mark() == Mark::checking || safari.mark == Mark::checking ||
      std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.mark == Mark::checking; });
  if (checking) return Mark::checking;
  if (all.empty()) {
    // No needs means on only once the browsers were read, except in the store edition, which does
    // not wait for them.
    return browsersRead || edition == MacHealth::MacEdition::store ? Mark::on : Mark::checking;
  }
  return all.front().mark();
}

// The protection is left out, so this can be empty while needs() is not: a removed profile with
// everything else on gives one need and no name.
std::vector<std::string> BrowsersBoard::needingAttention() const {
  std::vector<std::string> names;
  if (safari.mark != Mark::checking && safari.mark != Mark::on) names.emplace_back("Safari");
  for (const auto& row : rows) {
    if (isNeed(row.mark)) names.emplace_back(displayName(row.browser));
  }
  return names;
}

}  // namespace MarvaneBrowsers
