#pragma once

// How long the user's streak is, for the block page: "blockpage-facts.json" in the shared
// folder, written by the main application and read here; the page uses only the start of the
// current streak.
//
//   if (auto facts = BlockPageFacts::read(shared.url())) days = facts->streakDays(now);

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/date.hpp"

namespace MarvaneBlockPage {

struct BlockPageFacts {
  static constexpr std::string_view fileName = "blockpage-facts.json";
  static constexpr std::size_t maxBytes = 4096;

  std::optional<std::int64_t> streakStartMs;

  static std::optional<BlockPageFacts> read(const std::filesystem::path& folder);
  // Whole days since the start; 0 for a start up to a minute ahead; none for one further ahead,
  // or one so far from now that the difference leaves 64 bits.
  std::optional<std::int64_t> streakDays(platform::Date now) const;

  bool operator==(const BlockPageFacts&) const = default;
};

}  // namespace MarvaneBlockPage
