/*
 * A block event is filtered on the caller's thread, then handled on the queue as a chain of timed
 * attempts for its host name. begin() starts the chain, attempt() either ends it or schedules the
 * next link, and record() turns each outcome into a count of moved tabs and notes denials. retry()
 * works from the remembered names alone and leaves the chains untouched. The sets and maps have no
 * lock, so they depend on the queue being serial. Queued closures hold a plain this, so the
 * redirector must outlive them.
 */
#include "agent/services/blockpage/block_page_redirector.hpp"

namespace MarvaneBlockPage {

using BrowserTabs::Browser;
using platform::logPublic;

BlockPageRedirector::BlockPageRedirector(Seams parts) : parts_(std::move(parts)) {}

void BlockPageRedirector::handle(const MacIPC::IPCMessage::BlockEvent& event) {
  if (!event.fromBrowser || !BlockPageRedirect::redirectedReasons().contains(event.reason)) return;
  if (!event.host) return;
  auto host = BlockPageRedirect::normalisedHost(*event.host);
  if (!host || !parts_.isOn()) return;
  parts_.queue.post([this, name = std::move(*host)] { begin(name); });
}

void BlockPageRedirector::begin(const std::string& name) {
  const platform::Date now = parts_.clock.now();
  // Remembered before the checks below, so a name that is already being tried or is over the limit
  // is still there for retry().
  memory_.remember(name, now);
  if (const auto until = memory_.watchUntil()) parts_.watchUntil(*until);
  if (trying_.contains(name) || !limiter_.allow(name, now)) return;
  // From here the name has one chain of attempts. Each way out of attempt() must schedule the next
  // one or erase the name, or later blocks of it would start no new chain.
  trying_.insert(name);
  parts_.startServer();
  schedule(0, name);
}

void BlockPageRedirector::schedule(std::size_t attempt, const std::string& name) {
  // The table holds times counted from the start, while the queue wants a wait from now. If two
  // neighbouring times were 0.5 and 1.5, the later attempt would wait 1.0.
  const double delay = BlockPageRedirect::tryTimes[attempt] -
                       (attempt == 0 ? 0 : BlockPageRedirect::tryTimes[attempt - 1]);
  parts_.queue.schedule(delay, [this, attempt, name] { this->attempt(attempt, name); });
}

void BlockPageRedirector::attempt(std::size_t number, const std::string& name) {
  const bool more = number + 1 < BlockPageRedirect::tryTimes.size();
  const auto address = parts_.pageURL();
  // The server starts listening asynchronously, so the first attempts may find no address yet.
  if (!address) {
    if (more)
      schedule(number + 1, name);
    else
      trying_.erase(name);
    return;
  }
  if (const auto front = parts_.frontmost(); front && !isDenied(*front)) {
    // A count of zero falls through to all browsers. If this one was just denied, record() has set
    // its pause and the loop below skips it.
    if (record(parts_.tabs.moveFrontTab(*front, {name}, *address, true), *front) > 0) {
      trying_.erase(name);
      return;
    }
  }
  const platform::Date now = parts_.clock.now();
  std::int64_t moved = 0;
  bool tried = false;
  for (const Browser browser : BrowserTabs::kBrowsers) {
    if (!parts_.tabs.running(browser)) continue;
    if (const auto until = deniedUntil_.find(browser);
        until != deniedUntil_.end() && until->second.secondsSince1970() > now.secondsSince1970()) {
      continue;
    }
    tried = true;
    moved += record(parts_.tabs.moveTabs(browser, name, *address), browser);
  }
  // With no browser running, or all running ones paused, tried stays false and the chain ends
  // early.
  if (moved == 0 && tried && more) {
    schedule(number + 1, name);
    return;
  }
  trying_.erase(name);
}

void BlockPageRedirector::retry(Browser browser) {
  const auto names = memory_.hosts(parts_.clock.now());
  if (names.empty()) return;
  const auto address = parts_.pageURL();
  if (!address || isDenied(browser)) return;
  record(parts_.tabs.moveFrontTab(browser, names, *address, false), browser);
}

bool BlockPageRedirector::isDenied(Browser browser) const {
  const auto until = deniedUntil_.find(browser);
  // The comparison is strict: a denial at second 1000 pauses the browser through 1599, and at 1600
  // it may be tried again.
  return until != deniedUntil_.end() &&
         until->second.secondsSince1970() > parts_.clock.now().secondsSince1970();
}

std::int64_t BlockPageRedirector::record(const BrowserTabs::Outcome& outcome, Browser browser) {
  if (const auto* moved = std::get_if<BrowserTabs::Moved>(&outcome)) {
    parts_.log.notice("block page shown in %{public}ld %{public}s tab(s)",
                      {logPublic(moved->count), logPublic(BrowserTabs::name(browser))});
    return moved->count;
  }
  if (const auto* failed = std::get_if<BrowserTabs::Failed>(&outcome)) {
    parts_.log.notice("%{public}s's script failed (%{public}ld)",
                      {logPublic(BrowserTabs::name(browser)), logPublic(failed->code)});
    return 0;
  }
  if (std::holds_alternative<BrowserTabs::Denied>(outcome)) {
    deniedUntil_[browser] =
        platform::Date(parts_.clock.now().secondsSince1970() + kDeniedPauseSeconds);
    // insert() reports true only the first time, so each browser's denial is logged once in the
    // redirector's life, though every denial renews the pause.
    if (loggedDenied_.insert(browser).second) {
      parts_.log.notice("%{public}s's Automation is off: no block page there",
                        {logPublic(BrowserTabs::name(browser))});
    }
  }
  return 0;
}

}  // namespace MarvaneBlockPage
