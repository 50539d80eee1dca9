/*
 * Maps a text to one of five hues by hashing its UTF-16 units, and maps a hue to its tile colours.
 * The result is stored nowhere, so changing the factor, the unit order or the remainder would
 * recolour existing challenges.
 */
#include "agent/screens/challenge_cards/challenge_hue.hpp"

#include <cstdint>

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "platform/text/characters.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr std::uint32_t kHueHashFactor = 31;
constexpr char32_t kHueFirstSupplementary = 0x10000;
constexpr std::uint32_t kHueHighSurrogate = 0xD800;
constexpr std::uint32_t kHueLowSurrogate = 0xDC00;
constexpr std::uint32_t kHueSurrogateBits = 10;
constexpr std::uint32_t kHueSurrogateMask = (1u << kHueSurrogateBits) - 1;

std::uint32_t hueHashStep(std::uint32_t h, std::uint32_t unit) { return h * kHueHashFactor + unit; }

}  // namespace

// The bounds match the enum's values 0 to 4 and must grow with it, as must the divisor in the seed
// function.
std::optional<MVChallengeHue> challengeHueFromRaw(int raw) {
  if (raw < 0 || raw > 4) return std::nullopt;
  return static_cast<MVChallengeHue>(raw);
}

// For "ab" the hash is 97 × 31 + 98 = 3105, whose remainder by 5 is 0, so the hue is leaf. An
// empty text also gives leaf, since the hash stays 0.
MVChallengeHue challengeHueFromSeed(std::string_view text) {
  std::uint32_t h = 0;
  for (const char32_t scalar : platform::text::scalars(text)) {
    if (scalar < kHueFirstSupplementary) {
      h = hueHashStep(h, static_cast<std::uint32_t>(scalar));
      continue;
    }
    // Scalars above the 16-bit range count as two units. U+1F600 leaves 0xF600 here, which gives
    // 0xD83D and then 0xDE00.
    const std::uint32_t v = static_cast<std::uint32_t>(scalar - kHueFirstSupplementary);
    h = hueHashStep(h, kHueHighSurrogate + (v >> kHueSurrogateBits));
    h = hueHashStep(h, kHueLowSurrogate + (v & kHueSurrogateMask));
  }
  // A hash of 0xFFFFFFFF reads as -1, whose remainder -1 becomes 4, grape. An unsigned remainder
  // would be 0, leaf.
  int r = static_cast<std::int32_t>(h) % 5;  // the sign of the hash, as truncating division
  if (r < 0) r += 5;
  return static_cast<MVChallengeHue>(r);
}

MVChallengeHueColors challengeHueColors(MVChallengeHue hue) {
  const ui::Color white = ui::Color::white();
  switch (hue) {
    case MVChallengeHue::leaf:
      return {MVPalette::leaf600, MVPalette::leaf700, white};
    case MVChallengeHue::sky:
      return {MVChallengeColor::sky, MVPalette::sky700, white};
    case MVChallengeHue::coral:
      return {MVPalette::coral600, MVPalette::coral700, white};
    case MVChallengeHue::sun:
      return {MVPalette::sun500, MVPalette::sun600, MVPalette::ink900};
    case MVChallengeHue::grape:
      // Grape leaves the switch for the return below, which also serves a value outside the enum.
      break;
  }
  return {MVPalette::grape500, MVPalette::grape700, white};
}

}  // namespace MarvaneChallengeCards
