#pragma once

// What an inbox notification draws in front of its words: a glyph (the symbol) and an
// accent (the colour family), both carried by notification records as plain words. The
// forgiving readers never fail; an unknown word gives the bell, or the neutral accent:
//
//   MVInboxGlyph g = parseInboxGlyph("  heart\t");   // MVInboxGlyph::heart
//   MVInboxAccent a = parseInboxAccent("ERROR");      // MVInboxAccent::danger
//   symbolName(MVInboxGlyph::tag);                    // "gift"

#include <optional>
#include <string>
#include <string_view>

#include "agent/ui/color.hpp"
#include "platform/core/raw_values.hpp"

namespace MarvaneDesign {

enum class MVInboxGlyph {
  reply,
  heart,
  eye,
  users,
  handshake,
  medal,
  trophy,
  crown,
  flame,
  sparkle,
  quote,
  megaphone,
  support,
  download,
  shield,
  ban,
  lock,
  alert,
  tag,
  personAdd,
  bell
};

inline constexpr platform::RawValueTable<MVInboxGlyph, 21> kInboxGlyphWords{{
    {MVInboxGlyph::reply, "reply"},
    {MVInboxGlyph::heart, "heart"},
    {MVInboxGlyph::eye, "eye"},
    {MVInboxGlyph::users, "users"},
    {MVInboxGlyph::handshake, "handshake"},
    {MVInboxGlyph::medal, "medal"},
    {MVInboxGlyph::trophy, "trophy"},
    {MVInboxGlyph::crown, "crown"},
    {MVInboxGlyph::flame, "flame"},
    {MVInboxGlyph::sparkle, "sparkle"},
    {MVInboxGlyph::quote, "quote"},
    {MVInboxGlyph::megaphone, "megaphone"},
    {MVInboxGlyph::support, "support"},
    {MVInboxGlyph::download, "download"},
    {MVInboxGlyph::shield, "shield"},
    {MVInboxGlyph::ban, "ban"},
    {MVInboxGlyph::lock, "lock"},
    {MVInboxGlyph::alert, "alert"},
    {MVInboxGlyph::tag, "tag"},
    {MVInboxGlyph::personAdd, "person_add"},
    {MVInboxGlyph::bell, "bell"},
}};
constexpr const auto& rawValueTable(MVInboxGlyph) { return kInboxGlyphWords; }

enum class MVInboxAccent { community, brand, success, danger, streak, warning, info, neutral };

inline constexpr platform::RawValueTable<MVInboxAccent, 8> kInboxAccentWords{{
    {MVInboxAccent::community, "community"},
    {MVInboxAccent::brand, "brand"},
    {MVInboxAccent::success, "success"},
    {MVInboxAccent::danger, "danger"},
    {MVInboxAccent::streak, "streak"},
    {MVInboxAccent::warning, "warning"},
    {MVInboxAccent::info, "info"},
    {MVInboxAccent::neutral, "neutral"},
}};
constexpr const auto& rawValueTable(MVInboxAccent) { return kInboxAccentWords; }

// The word trimmed of spaces and tabs (not line breaks) and lower-cased; bell when absent or
// no glyph's word.
MVInboxGlyph parseInboxGlyph(std::optional<std::string_view> word);
// The same for accents; "error" reads as danger; neutral when absent or unknown.
MVInboxAccent parseInboxAccent(std::optional<std::string_view> word);

// The symbol a glyph draws.
std::string symbolName(MVInboxGlyph glyph);

struct MVInboxTileColors {
  ui::Color fill;
  ui::Color ink;
  bool hasFoot = false;  // the darker band along the bottom edge
};
struct MVInboxBadgeColors {
  ui::Color fill;
  ui::Color ink;
};
MVInboxTileColors tileColors(MVInboxAccent accent);
MVInboxBadgeColors badgeColors(MVInboxAccent accent);

}  // namespace MarvaneDesign
