/*
 * Gives targets and region kinds their text forms, with one table of words for both directions, so
 * a word from kindWord() reads back through kindFromWord() as the same kind.
 */
#include "agent/services/shield/shield_target.hpp"

#include <array>
#include <utility>

namespace MacAIShield {

std::string ShieldTarget::text() const {
  return std::string(isDisplay() ? "display(" : "window(") + std::to_string(number) + ")";
}

namespace {
constexpr std::array<std::pair<ShieldRegion::Kind, const char*>, 4> kRegionKindWords{{
    {ShieldRegion::Kind::display, "display"},
    {ShieldRegion::Kind::window, "window"},
    {ShieldRegion::Kind::tile, "tile"},
    {ShieldRegion::Kind::person, "person"},
}};
}  // namespace

const char* kindWord(ShieldRegion::Kind kind) {
  for (const auto& [k, word] : kRegionKindWords) {
    if (k == kind) return word;
  }
  // Reached only by a value outside the enum, as the table holds every kind.
  return "display";
}

bool kindFromWord(const std::string& word, ShieldRegion::Kind& kind) {
  for (const auto& [k, w] : kRegionKindWords) {
    if (word == w) {
      kind = k;
      return true;
    }
  }
  // `kind` is left as the caller had it.
  return false;
}

}  // namespace MacAIShield
