#include "lib/browsers/safari_facts.hpp"

#include <algorithm>

namespace MacBrowsers {

using platform::Date;

namespace {

// How long after a switch-on, or Safari's start, the first report is awaited.
constexpr double kReportDue = 300;

}  // namespace

bool SafariFacts::reportIsCurrent() const { return !onSince || status.lastHeardAt() >= *onSince; }

std::optional<SafariStage> SafariFacts::silence() const {
  if (safariRunning != true) return std::nullopt;
  if (!watch || !watch->episode || !watch->stage) return std::nullopt;
  if (status.lastHeardAt() > watch->episode->since) return std::nullopt;
  return watch->stage;
}

bool SafariFacts::awaitingReport() const {
  if (!onSince || reportIsCurrent() || safariRunning != true || silence()) return false;
  if (status.lastBeatAt) return true;
  if (!readAt) return false;
  const Date start = safariSince ? std::max(*onSince, *safariSince) : *onSince;
  return readAt->since(start) < kReportDue;
}

}  // namespace MacBrowsers
