/*
 * Loads the shared facts file, capped at maxBytes, decodes it through from_json, and counts whole
 * streak days from the stored start time and the caller's clock.
 */
#include "agent/services/blockpage/block_page_facts.hpp"

#include <algorithm>
#include <cmath>

#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MarvaneBlockPage {

void to_json(platform::json::Json& out, const BlockPageFacts& facts) {
  out = platform::json::Json::object();
  platform::json::write(out, "streakStartMs", facts.streakStartMs);
}

void from_json(const platform::json::Json& in, BlockPageFacts& facts) {
  platform::json::requireObject(in, "block page facts");
  facts.streakStartMs = platform::json::readOptional<std::int64_t>(in, "streakStartMs");
}

std::optional<BlockPageFacts> BlockPageFacts::read(const std::filesystem::path& folder) {
  const auto bytes = platform::fs::readFileIfPresent(folder / fileName, {.maxSize = maxBytes});
  // The result is optional at two levels, and both must hold a value before there are bytes to
  // decode.
  if (!bytes || !*bytes) return std::nullopt;
  return platform::json::decode<BlockPageFacts>(**bytes);
}

std::optional<std::int64_t> BlockPageFacts::streakDays(platform::Date now) const {
  if (!streakStartMs) return std::nullopt;
  const double ms = std::floor(now.secondsSince1970() * 1000.0);
  // The file is another program's: a start so far from now that the difference leaves 64 bits
  // shows no streak rather than overflowing.
  constexpr double limit = 9.0e18;
  // Has to come before the cast below: converting NaN or a double outside the 64-bit range is
  // undefined.
  if (!std::isfinite(ms) || std::fabs(ms) > limit) return std::nullopt;
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(static_cast<std::int64_t>(ms), *streakStartMs, &difference))
    return std::nullopt;
  // A start 59,999 ms ahead still gives 0 days, one 60,000 ms ahead gives none. A start
  // 172,799,999 ms ago gives 1, because the division drops the remainder.
  if (difference < -59999) return std::nullopt;
  return std::max<std::int64_t>(difference, 0) / 86400000;
}

}  // namespace MarvaneBlockPage
