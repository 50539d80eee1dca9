/*
 * Decides for one reported block at a time whether to show a notice, and can take that decision
 * back. A block passes the reason filter, the day's count, then the gap and quiet tests; passing
 * them all updates the state at once, before anything is on screen. A caller that may fail to show
 * the notice must therefore copy the gate first and hand the copy to notTold. The JSON functions
 * carry the lasting part of the state.
 */
#include "agent/services/blockpage/block_notice.hpp"

#include "platform/json/json.hpp"

namespace MarvaneBlockPage {

// The transparent comparator lets shouldPresent look up a string_view without building a string.
const std::set<std::string, std::less<>>& BlockNotice::noticedReasons() {
  static const std::set<std::string, std::less<>> reasons = {
      "adultList", "familyResolver", "adultKeyword", "yourSite", "hiddenName"};
  return reasons;
}

bool BlockNotice::shouldPresent(std::string_view reason, bool fromBrowser, platform::Date now,
                                std::string_view today, bool quiet) {
  // Blocks stopped here are not counted as untold and do not start a new day.
  if (!fromBrowser || !noticedReasons().contains(reason)) return false;
  // Only the day's count starts again; untold and the gap run on across midnight.
  if (today != day) {
    day = std::string(today);
    shownToday = 0;
  }
  // With a notice at 12:00 and the clock set back to 11:00, a block at 11:30 is held. One at 12:00
  // is due at once, since heldUntil replaces the gap test until a notice is shown.
  if (lastShown && now < *lastShown) heldUntil = lastShown;
  bool due = !lastShown || now.since(*lastShown) >= minimumGap;
  if (heldUntil) due = now >= *heldUntil;
  if (quiet || shownToday >= perDay || !due) {
    ++untold;
    return false;
  }
  lastShown = now;
  heldUntil = std::nullopt;
  ++shownToday;
  untold = 0;
  return true;
}

// The sum keeps the blocks counted while the answer was pending: with 2 untold before the notice
// and 3 held back since, untold becomes 2 + 1 + 3 = 6.
void BlockNotice::notTold(const BlockNotice& before, platform::Date at) {
  if (lastShown != at) return;
  const std::int64_t since = untold;
  lastShown = before.lastShown;
  heldUntil = before.heldUntil;
  // If the withdrawn notice was the first of a new day, the old count belongs to the day before
  // and must not come back.
  shownToday = before.day == day ? before.shownToday : 0;
  untold = before.untold + 1 + since;
}

void to_json(platform::json::Json& out, const BlockNotice& gate) {
  out = platform::json::Json::object();
  platform::json::write(out, "lastShown", gate.lastShown);
  platform::json::write(out, "day", gate.day);
  platform::json::write(out, "shownToday", gate.shownToday);
  platform::json::write(out, "untold", gate.untold);
}

void from_json(const platform::json::Json& in, BlockNotice& gate) {
  platform::json::requireObject(in, "block notice");
  gate.lastShown = platform::json::readOptional<platform::Date>(in, "lastShown");
  gate.day = platform::json::read<std::string>(in, "day");
  gate.shownToday = platform::json::read<std::int64_t>(in, "shownToday");
  gate.untold = platform::json::read<std::int64_t>(in, "untold");
}

}  // namespace MarvaneBlockPage
