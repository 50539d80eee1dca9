/*
 * Finds tabs that show a blocked host and has the browser's extension point them at the block
 * page. Both move functions follow the same path: check the preconditions, ask for tabs, check
 * each address again with isOnHost, then send a move. Failed means that the first question got no
 * usable answer, while Nothing covers unmet preconditions, no matching tab and moves that did not
 * happen. The questions go through TabAsker and block the caller until they are answered or given
 * up.
 */
#include "agent/services/blockpage/browser_tabs.hpp"

#include "agent/services/blockpage/block_page_redirect.hpp"

namespace MarvaneBlockPage::BrowserTabs {

namespace TabMessage = MacBrowsers::TabMessage;
using platform::logPublic;

namespace {

// Rows follow the order of the Browser enum, because bundleIdentifier uses the enum value as
// index; a new browser has to take the same position in both.
constexpr std::array<std::pair<Browser, std::string_view>, 4> kIdentifiers{{
    {Browser::safari, "com.apple.Safari"},
    {Browser::chrome, "com.google.Chrome"},
    {Browser::brave, "com.brave.Browser"},
    {Browser::edge, "com.microsoft.edgemac"},
}};
// Indexed by the enum value too, so this order must match as well.
constexpr std::array<std::string_view, 4> kNames{"safari", "chrome", "brave", "edge"};

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // The length comes from both ends: for " a b " first is 1 and the last match 3, so 3 characters,
  // "a b", are kept. The early return above keeps npos out of this sum.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// The move itself: true when the extension answered that the tab now shows the page.
bool move(TabAsker& asker, Browser browser, const TabMessage::Tab& tab, const std::string& host,
          std::string_view address) {
  // The id of 0 is a placeholder that the asker replaces. The host travels along so that the
  // extension can check that the tab still shows it, since the user may have navigated since the
  // tab was looked up.
  const auto answer = asker.ask(browser, TabMessage::MoveTab{.id = 0,
                                                             .window = tab.window,
                                                             .tab = tab.tab,
                                                             .host = host,
                                                             .url = std::string(address)});
  const auto* moved = answer ? std::get_if<TabMessage::TabMoved>(&*answer) : nullptr;
  return moved && moved->result == TabMessage::TabMoved::Result::moved;
}

}  // namespace

std::string_view bundleIdentifier(Browser browser) {
  return kIdentifiers[static_cast<std::size_t>(browser)].second;
}

std::optional<Browser> browser(std::string_view identifier) {
  for (const auto& [b, id] : kIdentifiers) {
    if (id == identifier) return b;
  }
  return std::nullopt;
}

std::string_view name(Browser browser) { return kNames[static_cast<std::size_t>(browser)]; }

// Safari is left out on purpose of the mapping: it has no native host, so even the word "safari"
// gives no browser.
std::optional<Browser> fromHostWord(std::string_view word) {
  if (word == "chrome") return Browser::chrome;
  if (word == "brave") return Browser::brave;
  if (word == "edge") return Browser::edge;
  return std::nullopt;
}

bool isBlockPageAddress(std::string_view address) {
  return TabMessage::isBlockPageAddress(address);
}

Outcome moveFrontTab(TabAsker& asker, const platform::Logger& log, Browser browser,
                     const std::vector<std::string>& names, std::string_view address, bool fresh) {
  // Safari has no extension channel on this system: nothing of it is ever moved.
  if (browser == Browser::safari) return Nothing{};
  std::vector<std::string> hosts;
  for (const auto& n : names) {
    // Names that do not normalise to a host are dropped; if none is left, the check below returns
    // before any question is sent.
    if (auto host = BlockPageRedirect::normalisedHost(n)) hosts.push_back(std::move(*host));
  }
  if (!asker.running(browser) || hosts.empty() || !isBlockPageAddress(address)) return Nothing{};
  const auto answer = asker.ask(browser, TabMessage::FrontTab{.id = 0});
  const auto* front = answer ? std::get_if<TabMessage::FrontTabIs>(&*answer) : nullptr;
  // No answer, or one of another kind, is Failed; an answer without a tab is a valid reply and
  // gives Nothing.
  if (!front) return Failed{};
  if (!front->tab) return Nothing{};
  const TabMessage::Tab& tab = *front->tab;
  // Searches in the order of names, so when the tab fits several hosts the earliest name wins, and
  // that host is the one sent with the move.
  const auto matched = std::find_if(hosts.begin(), hosts.end(), [&](const std::string& host) {
    return BlockPageRedirect::isOnHost(tab.url, host);
  });
  if (matched == hosts.end()) return Nothing{};
  // A retry also wants the title to name the site: the error page a blocked load leaves is
  // titled with the host.
  if (!fresh &&
      BlockPageRedirect::siteKey(trimmed(tab.title)) != BlockPageRedirect::siteKey(*matched)) {
    return Nothing{};
  }
  // A tab that was found but not moved gives Nothing, not Failed, whether the extension refused or
  // did not answer.
  if (!move(asker, browser, tab, *matched, address)) return Nothing{};
  log.notice(
      "front %{public}s: %{public}s moved",
      {logPublic(name(browser)), logPublic(fresh ? "the blocked tab" : "a retry's error page")});
  return Moved{.count = 1};
}

// Works through all the tabs the extension reports for one host, one move at a time, so a browser
// that stops answering can cost a full time limit per tab.
Outcome moveTabs(TabAsker& asker, const platform::Logger& log, Browser browser,
                 std::string_view blocked, std::string_view address) {
  if (browser == Browser::safari) return Nothing{};
  const auto host = BlockPageRedirect::normalisedHost(blocked);
  if (!asker.running(browser) || !host || !isBlockPageAddress(address)) return Nothing{};
  const auto answer = asker.ask(browser, TabMessage::FindTabs{.id = 0, .host = *host});
  const auto* found = answer ? std::get_if<TabMessage::TabsFound>(&*answer) : nullptr;
  if (!found) return Failed{};
  std::int64_t areIt = 0;
  std::int64_t moved = 0;
  for (const auto& tab : found->tabs) {
    // The extension's list is only a first selection; a tab whose address is not on the host is
    // skipped and not counted in areIt.
    if (!BlockPageRedirect::isOnHost(tab.url, *host)) continue;
    ++areIt;
    if (move(asker, browser, tab, *host, address)) ++moved;
  }
  log.notice(
      "look %{public}s: %{public}ld tab(s) hold the name, %{public}ld are it, %{public}ld moved",
      {logPublic(name(browser)), logPublic(static_cast<std::int64_t>(found->tabs.size())),
       logPublic(areIt), logPublic(moved)});
  // With three tabs found, two on the host and one moved, the log shows 3, 2 and 1 and the result
  // is Moved with count 1. A single success is enough, even if other moves failed.
  if (moved > 0) return Moved{.count = moved};
  return Nothing{};
}

}  // namespace MarvaneBlockPage::BrowserTabs
