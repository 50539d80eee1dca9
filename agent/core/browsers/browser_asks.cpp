/*
 * Turns a finished board into asks and keeps the record of the hidden ones. Each row that passes
 * the hide and use checks goes to rowAsk, which yields an ask, raises a mark or does neither;
 * Safari is judged afterwards from its own steps, and the marks and the list together decide the
 * coverage. make keeps nothing between calls, so the hidden ids have to be passed in each time.
 * BrowserAskHides holds them, and its update has to be called with the running browsers for a
 * hidden ask to return.
 */
#include "agent/core/browsers/browser_asks.hpp"

#include "platform/json/json.hpp"

namespace MarvaneBrowsers {

namespace {

using Mark = BoardMark;
using LineKind = BrowsersBoard::Line::Kind;
using Head = SafariSteps::Head;

// What browsers without an ask still say about the coverage: checking outranks everything, pending
// only rules out covered.
struct Marks {
  bool checking = false;
  bool pending = false;
};

// A row's ask, if it makes one; it may set the marks instead.
std::optional<BrowserAsks::Ask> rowAsk(const BrowsersBoard::Row& row, Marks& marks) {
  const BrowserAsks::Browser browser{row.browser};
  switch (row.line.kind) {
    case LineKind::connected:
    case LineKind::storeEdition:
      return std::nullopt;
    case LineKind::checking:
      marks.checking = true;
      return std::nullopt;
    case LineKind::twoCopies:
    case LineKind::reopenToFinish:
    case LineKind::notConnected:
    case LineKind::quiet:
    case LineKind::siteAccess:
      // With no button there is nothing to offer, so the row makes no ask but still holds the
      // coverage at notYet.
      if (!row.primary) {
        marks.pending = true;
        return std::nullopt;
      }
      return BrowserAsks::Ask{browser, BrowserAsks::Kind::needsLook, *row.primary, row.line};
    case LineKind::addAndConnect:
      return BrowserAsks::Ask{browser, BrowserAsks::Kind::needsMarvane,
                              row.primary.value_or(BrowsersBoard::Action{
                                  BrowsersBoard::Action::Kind::addFromStore, row.browser}),
                              row.line};
    case LineKind::switchedOff:
    case LineKind::allowPermission:
    case LineKind::privateWindows:
      // The row's own primary is passed over here; the action is built from its browser.
      return BrowserAsks::Ask{
          browser, BrowserAsks::Kind::needsLook,
          BrowsersBoard::Action{BrowsersBoard::Action::Kind::openExtensions, row.browser},
          row.line};
    case LineKind::keptOut:
    case LineKind::paused:
    case LineKind::olderMarvane:
      marks.pending = true;
      return std::nullopt;
  }
  return std::nullopt;
}

// Being installed is not enough. Copies that could be read count even when the list is empty,
// since has_value only tells that the profiles were readable.
bool showsUse(const BrowserFacts& facts) {
  return facts.running || !facts.beats.empty() || facts.copies.has_value();
}

BrowserAsks::SafariAction safariAction(const SafariSteps& steps) {
  // The look counts only while the head is silent; any other head leads to safariPage.
  if (steps.head == Head::silent && steps.look) {
    switch (*steps.look) {
      case SafariSteps::Look::restart:
        return BrowserAsks::SafariAction::restartSafari;
      case SafariSteps::Look::checkSettings:
        return BrowserAsks::SafariAction::safariSettings;
      case SafariSteps::Look::support:
        return BrowserAsks::SafariAction::emailSupport;
      case SafariSteps::Look::anotherMarvane:
      case SafariSteps::Look::profiles:
        break;
    }
  }
  return BrowserAsks::SafariAction::safariPage;
}

}  // namespace

std::optional<BrowserAsks::Browser> BrowserAsks::Browser::fromID(std::string_view id) {
  // Safari has no LockedBrowser value, so its id is matched before the lookup.
  if (id == "safari") return safari();
  if (const auto browser = lockedBrowser(id)) return Browser{*browser};
  return std::nullopt;
}

std::string BrowserAsks::Browser::id() const {
  return other ? std::string(platform::rawValue(*other)) : "safari";
}

std::string BrowserAsks::Browser::displayName() const {
  return other ? std::string(MacBrowsers::displayName(*other)) : "Safari";
}

BrowserAsks BrowserAsks::make(const BrowsersBoard& board,
                              const std::optional<std::map<LockedBrowser, BrowserFacts>>& facts,
                              const std::set<std::string>& hidden) {
  // The store edition does not wait for the browsers or the profile, so it can be covered with
  // neither read.
  Marks marks{.checking = board.edition == MacHealth::MacEdition::direct &&
                          (!board.browsersRead ||
                           board.protection.kind == BrowsersBoard::Protection::Kind::checking)};
  BrowserAsks result;
  for (const auto& row : board.rows) {
    // A hidden browser never reaches rowAsk, so it raises no mark either: hiding the one browser
    // still being checked can turn the coverage to covered.
    if (hidden.contains(std::string(platform::rawValue(row.browser)))) continue;
    if (!facts || row.mark == Mark::none) continue;
    const auto entry = facts->find(row.browser);
    if (entry == facts->end() || !showsUse(entry->second)) continue;
    if (auto ask = rowAsk(row, marks)) result.asks.push_back(std::move(*ask));
  }
  if (!hidden.contains("safari")) {
    const auto& steps = board.safari;
    if (steps.mark == Mark::checking) {
      marks.checking = true;
    } else if (steps.mark == Mark::setUp || steps.mark == Mark::needsLook ||
               steps.mark == Mark::off) {
      // These heads ask for Marvane itself; another one, such as partly marked setUp, asks for a
      // look.
      const bool missing =
          steps.head == Head::notFound || steps.head == Head::off || steps.head == Head::lost;
      Ask ask{Browser::safari(), missing ? Kind::needsMarvane : Kind::needsLook,
              safariAction(steps), std::nullopt};
      // A silent Safari goes ahead of the rows' asks, otherwise its ask comes last.
      if (steps.head == Head::silent) {
        result.asks.insert(result.asks.begin(), std::move(ask));
      } else {
        result.asks.push_back(std::move(ask));
      }
    }
  }
  // Checking wins even over asks already found: a checking Chrome beside a switched-off Firefox
  // gives one ask and Coverage::checking.
  result.coverage = marks.checking                          ? Coverage::checking
                    : !result.asks.empty() || marks.pending ? Coverage::notYet
                                                            : Coverage::covered;
  const auto protection = board.protection.kind;
  result.protectionLost = protection == BrowsersBoard::Protection::Kind::partlyRemoved ||
                          protection == BrowsersBoard::Protection::Kind::removed;
  return result;
}

std::set<std::string> BrowserAskHides::ids() const {
  std::set<std::string> all;
  for (const auto& [id, seenClosed] : hidden) all.insert(id);
  return all;
}

void BrowserAskHides::hide(const std::string& id, bool running) { hidden[id] = !running; }

bool BrowserAskHides::update(const std::set<std::string>& running) {
  // Looping over a copy lets the map be erased from meanwhile, and the copy then shows whether
  // anything changed. Chrome hidden while running starts at false, turns true once it is missing
  // from the running set, and is erased when it is back.
  const auto before = hidden;
  for (const auto& [id, seenClosed] : before) {
    const bool runs = running.contains(id);
    if (runs && seenClosed) hidden.erase(id);
    if (!runs && !seenClosed) hidden[id] = true;
  }
  return hidden != before;
}

void to_json(platform::json::Json& out, const BrowserAskHides& hides) {
  out = platform::json::Json::object();
  platform::json::write(out, "hidden", hides.hidden);
}

void from_json(const platform::json::Json& in, BrowserAskHides& hides) {
  platform::json::requireObject(in, "hidden asks");
  hides.hidden = platform::json::read<std::map<std::string, bool>>(in, "hidden");
}

}  // namespace MarvaneBrowsers
