#pragma once

// The five colours of a user's challenge tile, and the stable choice of one from a text, so a
// challenge keeps its colour on every run and device.
//
//   const MVChallengeHue hue = challengeHueFromSeed(challenge.name);
//   fill(tile, challengeHueColors(hue).face)

#include <array>
#include <optional>
#include <string_view>

#include "agent/ui/color.hpp"

namespace MarvaneChallengeCards {

enum class MVChallengeHue { leaf = 0, sky = 1, coral = 2, sun = 3, grape = 4 };

inline constexpr std::array<MVChallengeHue, 5> allChallengeHues{
    MVChallengeHue::leaf, MVChallengeHue::sky, MVChallengeHue::coral, MVChallengeHue::sun,
    MVChallengeHue::grape};

// None outside 0…4.
std::optional<MVChallengeHue> challengeHueFromRaw(int raw);
// h = h × 31 + u over the text's UTF-16 code units, wrapping modulo 2^32 (computed unsigned, so
// the wrap is defined), then the remainder by 5 of the signed hash, made non-negative.
MVChallengeHue challengeHueFromSeed(std::string_view text);

struct MVChallengeHueColors {
  ui::Color face;
  ui::Color foot;
  ui::Color ink;  // the tile's glyph
};
MVChallengeHueColors challengeHueColors(MVChallengeHue hue);

}  // namespace MarvaneChallengeCards
