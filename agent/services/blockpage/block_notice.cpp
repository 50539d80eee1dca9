#include "agent/services/blockpage/block_notice.hpp"

#include <array>

namespace MarvaneBlockPage {

bool BlockNotice::noticed(std::string_view reason) {
  static constexpr std::array<std::string_view, 5> kReasons{
      "adultList", "familyResolver", "adultKeyword", "yourSite", "hiddenName"};
  for (const auto word : kReasons) {
    if (word == reason) return true;
  }
  return false;
}

bool BlockNotice::shouldPresent(std::string_view reason, bool fromBrowser, platform::Date now,
                                std::string_view dayKey, bool quiet) {
  if (!fromBrowser || !noticed(reason)) return false;
  if (dayKey != day) {
    day = std::string(dayKey);
    shownToday = 0;
  }
  const bool gapPassed =
      !lastShown || now.secondsSince1970() - lastShown->secondsSince1970() >= minimumGap;
  if (!quiet && shownToday < perDay && gapPassed) {
    lastShown = now;
    ++shownToday;
    untold = 0;
    return true;
  }
  ++untold;
  return false;
}

void BlockNotice::notTold(const BlockNotice& before, platform::Date at) {
  if (lastShown != at) return;
  const std::int64_t since = untold;
  lastShown = before.lastShown;
  if (before.day == day)
    shownToday = before.shownToday;
  else
    shownToday = 0;
  untold = before.untold + 1 + since;
}

}  // namespace MarvaneBlockPage
