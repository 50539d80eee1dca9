/*
 * Turns the plain words for a notification's glyph and accent into enum values, then turns those
 * values into a symbol name and colours. Both readers normalise the word and look it up in the
 * header's word tables, falling back to a default instead of reporting failure. A glyph then finds
 * its symbol by its position in the enum, while an accent gives one set of colours for a tile and
 * another for a badge.
 */
#include "agent/kit/inbox/inbox_glyph.hpp"

#include <array>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "platform/text/characters.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

namespace {

// Brings a word to the form the tables are written in. Underscores are kept, so " Person_Add"
// finds personAdd but "personadd" does not.
std::string wordOf(std::string_view word) {
  return platform::text::lowercased(platform::text::trimmedSpacesAndTabs(word));
}

}  // namespace

MVInboxGlyph parseInboxGlyph(std::optional<std::string_view> word) {
  if (!word) return MVInboxGlyph::bell;
  return platform::fromRawValue<MVInboxGlyph>(wordOf(*word)).value_or(MVInboxGlyph::bell);
}

MVInboxAccent parseInboxAccent(std::optional<std::string_view> word) {
  if (!word) return MVInboxAccent::neutral;
  const std::string w = wordOf(*word);
  // This second spelling has no entry in the accent table, so it must be caught before the lookup,
  // which would turn it into neutral.
  if (w == "error") return MVInboxAccent::danger;
  return platform::fromRawValue<MVInboxAccent>(w).value_or(MVInboxAccent::neutral);
}

std::string symbolName(MVInboxGlyph glyph) {
  // Position is the only link between glyph and symbol, so the order must follow MVInboxGlyph: tag
  // has index 18 and takes "gift". A glyph inserted in the enum needs its symbol at the same place
  // here.
  static constexpr std::array<std::string_view, 21> symbols{"bubble.left",
                                                            "heart",
                                                            "eye",
                                                            "person.2",
                                                            "hand.raised",
                                                            "medal",
                                                            "trophy",
                                                            "crown",
                                                            "flame",
                                                            "sparkles",
                                                            "quote.opening",
                                                            "bell",
                                                            "questionmark.circle",
                                                            "arrow.down.to.line",
                                                            "shield",
                                                            "nosign",
                                                            "lock",
                                                            "exclamationmark.triangle",
                                                            "gift",
                                                            "person.badge.plus",
                                                            "bell"};
  // An index past the end makes at() throw std::out_of_range.
  return std::string(symbols.at(static_cast<std::size_t>(glyph)));
}

MVInboxTileColors tileColors(MVInboxAccent accent) {
  const ui::Color& communityInk = MVInboxColor::communityInk;
  static const ui::Color white = ui::Color::white();
  // The full-strength fills carry a foot; the pale tints and the sunk neutral do not. Neutral
  // leaves the switch for the final return, which also catches a value outside the enum.
  switch (accent) {
    case MVInboxAccent::community:
      return {MVColor::brandTint, communityInk, false};
    case MVInboxAccent::brand:
      return {MVColor::brand, MVColor::onBrand, true};
    case MVInboxAccent::success:
      return {MVPalette::leaf600, white, true};
    case MVInboxAccent::danger:
      return {MVPalette::coral600, white, true};
    case MVInboxAccent::streak:
      return {MVColor::sun, MVPalette::ink900, true};
    case MVInboxAccent::warning:
      return {MVColor::sunTint, MVColor::sunInk, false};
    case MVInboxAccent::info:
      return {MVColor::skyTint, MVColor::skyInk, false};
    case MVInboxAccent::neutral:
      break;
  }
  return {MVColor::sunk, MVColor::text2, false};
}

MVInboxBadgeColors badgeColors(MVInboxAccent accent) {
  static const ui::Color white = ui::Color::white();
  // Badges have no foot and group the accents more coarsely than tiles: warning shares the
  // streak's solid sun here, though its tile is a pale tint, and community takes the full brand
  // colour.
  switch (accent) {
    case MVInboxAccent::community:
    case MVInboxAccent::brand:
      return {MVColor::brand, MVColor::onBrand};
    case MVInboxAccent::success:
      return {MVPalette::leaf600, white};
    case MVInboxAccent::danger:
      return {MVPalette::coral600, white};
    case MVInboxAccent::streak:
    case MVInboxAccent::warning:
      return {MVColor::sun, MVPalette::ink900};
    case MVInboxAccent::info:
      return {MVInboxColor::infoBadge, white};
    case MVInboxAccent::neutral:
      break;
  }
  const ui::Color& neutralFill = MVInboxColor::neutralBadge;
  return {neutralFill, white};
}

}  // namespace MarvaneDesign
