#pragma once

// Whether a block the network extension reports is told to the user now, or only counted as
// untold: only blocks from browsers with one of five reasons, at most six a day, at least ten
// minutes apart, none while notices are quiet. A plain value; its owner serialises the calls.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MarvaneBlockPage {

struct BlockNotice {
  static constexpr std::int64_t perDay = 6;
  static constexpr double minimumGap = 600;
  static const std::set<std::string, std::less<>>& noticedReasons();

  std::optional<platform::Date> lastShown = std::nullopt;
  std::string day;
  std::int64_t shownToday = 0;
  std::int64_t untold = 0;
  // Set when a block found the last notice dated after it (the clock was set back): notices
  // stay off until that date, and the gap counts as served once it has passed, rather than
  // holding them back a further ten minutes. Kept in memory only.
  std::optional<platform::Date> heldUntil = std::nullopt;

  // True when a notice is to be shown now.
  bool shouldPresent(std::string_view reason, bool fromBrowser, platform::Date now,
                     std::string_view day, bool quiet);

  // A notice the gate let through could not be shown (notifications are not allowed): the
  // gate goes back to `before`, its state ahead of that notice, with this block untold too.
  // Nothing changes when another notice was shown since (lastShown is no longer `at`).
  void notTold(const BlockNotice& before, platform::Date at);

  bool operator==(const BlockNotice&) const = default;
};

void to_json(platform::json::Json& out, const BlockNotice& gate);
void from_json(const platform::json::Json& in, BlockNotice& gate);

}  // namespace MarvaneBlockPage
