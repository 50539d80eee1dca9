#pragma once

// The gate that decides which block events become a notice for the user: only blocks from a
// browser with one of five reasons count; at most six notices a local day, ten minutes apart,
// none while quiet; every other counting block is untold.
//
//   BlockNotice gate;
//   if (gate.shouldPresent("adultList", true, at, "2026-12-19", quiet)) show(untoldBefore);

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date.hpp"

namespace MarvaneBlockPage {

struct BlockNotice {
  static constexpr std::int64_t perDay = 6;
  static constexpr double minimumGap = 600;

  std::optional<platform::Date> lastShown;
  std::string day;
  std::int64_t shownToday = 0;
  std::int64_t untold = 0;

  // Whether a block of this reason may raise a notice at all: "adultList", "familyResolver",
  // "adultKeyword", "yourSite", "hiddenName".
  static bool noticed(std::string_view reason);

  // Whether to show a notice for a block now; updates the counts. Blocks that do not count
  // change nothing.
  bool shouldPresent(std::string_view reason, bool fromBrowser, platform::Date now,
                     std::string_view dayKey, bool quiet);

  // A notice the gate let through could not be shown (notifications are not allowed): the
  // gate goes back to `before`, its state ahead of that notice, with this block untold too.
  // Nothing changes when another notice was shown since (lastShown is no longer `at`).
  void notTold(const BlockNotice& before, platform::Date at);

  bool operator==(const BlockNotice&) const = default;
};

}  // namespace MarvaneBlockPage
