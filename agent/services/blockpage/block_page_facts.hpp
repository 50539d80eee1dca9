#pragma once

// The facts the block page shows, written by the main application as "blockpage-facts.json" in
// the shared folder; the page uses only the start of the current streak.
//
//   if (auto facts = BlockPageFacts::read(shared.url())) days = BlockPageFacts::streakDays(*facts,
//   now);

#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MarvaneBlockPage {

struct BlockPageFacts {
  static constexpr std::string_view kFileName = "blockpage-facts.json";
  static constexpr std::uintmax_t kLargestFile = 4096;

  // The start of the current streak, in milliseconds since 1970.
  std::optional<std::int64_t> streakStartMs;

  // The facts of the file in `folder`; nothing when it is missing, unreadable, larger than
  // kLargestFile or does not decode.
  static std::optional<BlockPageFacts> read(const std::filesystem::path& folder);
  // Whole days of the streak at `now`; nothing without a start, or with a start a minute or more
  // ahead of now (a start less than a minute ahead counts as day 0).
  static std::optional<std::int64_t> streakDays(const BlockPageFacts& facts, platform::Date now);

  bool operator==(const BlockPageFacts&) const = default;
};

void to_json(platform::json::Json& out, const BlockPageFacts& facts);
void from_json(const platform::json::Json& in, BlockPageFacts& facts);

}  // namespace MarvaneBlockPage
