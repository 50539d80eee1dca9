/*
 * Turns words from course data into a tone and a symbol name, and draws the tile that combines
 * them. Both lookups ignore letter case and fall back instead of failing, so a tile can be drawn
 * for unknown data. Tint and ink come from one table of pairs, which keeps a tone's two colours
 * together.
 */
#include "agent/kit/design/content/learn_tone.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

MVLearnTone learnTone(const std::optional<std::string>& word) {
  if (!word) return MVLearnTone::sky;
  const auto key = platform::text::lowercased(platform::text::trimmed(*word));
  return platform::fromRawValue<MVLearnTone>(key).value_or(MVLearnTone::sky);
}

namespace {

std::pair<ui::Color, ui::Color> colorsOf(MVLearnTone tone) {
  // Grape and night share a pair. Sky leaves the switch for the return at the end, which also
  // serves a value outside the enum.
  switch (tone) {
    case MVLearnTone::grape:
    case MVLearnTone::night:
      return {MVColor::brandTint, MVColor::brandInk};
    case MVLearnTone::leaf:
      return {MVColor::leafTint, MVColor::leafInk};
    case MVLearnTone::sun:
      return {MVColor::sunTint, MVColor::sunInk};
    case MVLearnTone::sky:
      break;
    case MVLearnTone::coral:
      return {MVColor::coralTint, MVColor::coralInk};
    case MVLearnTone::ink:
      return {MVColor::sunk, MVColor::text2};
  }
  return {MVColor::skyTint, MVColor::skyInk};
}

// Blanks only: a key broken over lines is no key.
std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Text of blanks alone has no first character to keep, so it must leave before the subtraction
  // below. For " Moon" first is 1 and last is 4, giving a length of 4.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

ui::Color tint(MVLearnTone tone) { return colorsOf(tone).first; }
ui::Color ink(MVLearnTone tone) { return colorsOf(tone).second; }

namespace MVCourseIcon {

std::string symbol(const std::optional<std::string>& key) {
  // Keys here must be lower-case, since the word is lower-cased before the comparison. The header
  // lists the same twelve, so a new key belongs in both.
  static constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
      {"brain", "brain"},
      {"heart", "heart"},
      {"path", "point.topleft.down.to.point.bottomright.curvepath"},
      {"pledge", "hand.raised"},
      {"users", "person.2"},
      {"leaf", "leaf"},
      {"sprout", "camera.macro"},
      {"moon", "moon"},
      {"shield", "shield"},
      {"target", "target"},
      {"compass", "location.north.circle"},
      {"star", "star"},
  };
  if (!key) return "book";
  const auto word = platform::text::lowercased(trimBlanks(*key));
  for (const auto& [k, symbolName] : kSymbols) {
    if (word == k) return std::string(symbolName);
  }
  return "book";
}

}  // namespace MVCourseIcon

ui::View MVCourseTile::body(ui::Context&) const {
  // The symbol scales with the tile: a side of 64 gives a font size of 26.88.
  const auto symbolFont = mvSystemFont(0.42 * size, ui::FontWeight::semibold);
  return ui::Symbol(MVCourseIcon::symbol(iconKey))
      .font(symbolFont)
      .foregroundStyle(ink(tone))
      .frame(size, size)
      .background(ui::fill(ui::RoundedRectangle(radius), tint(tone)))
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
