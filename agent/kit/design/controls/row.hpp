#pragma once

// A list row: an optional lead view, icon tile or glyph, a title with an optional
// subtitle, and a trailing view; with its value text, chevron and press style.
//
//   MVCard{.padding = 0,
//          .content = mvRowBleedInset(ui::VStack({.spacing = 0}, {
//              ui::Button(MVRow{.icon = MVIconTile{"moon.fill", MVIconTile::Hue::night},
//                               .title = "Sleep", .trailing = MVRowValue("22:30")},
//                         openSleep).buttonStyle(MVRowButtonStyle{.ticks = true}),
//              MVRowDivider(), ...}), MVRowMetrics::inset)}
//
// Inside mvRowBleedInset a row's hit area reaches out by the bleed on both sides, so a click
// anywhere across the card's width lands on it.

#include <optional>
#include <string>

#include "agent/kit/design/controls/card.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVRowMetrics {
inline constexpr double spacing = 12;
inline constexpr double verticalPadding = 12;
inline constexpr double minHeight = 68;
inline constexpr double glyphFrame = 40;
inline constexpr double glyphSize = 22;
inline constexpr double inset = 14;  // what screens pass to mvRowBleedInset
}  // namespace MVRowMetrics

enum class MVRowGlyphTone { standard, quiet };

struct MVRow {
  std::optional<MVIconTile> icon{};
  std::optional<std::string> glyph{};  // a symbol drawn without a tile
  MVRowGlyphTone glyphTone = MVRowGlyphTone::standard;
  std::string title;  // shown as given
  std::optional<std::string> subtitle{};
  std::optional<ui::Color> titleInk{};
  std::optional<ui::Color> subtitleInk{};
  std::optional<ui::View> lead{};
  ui::View trailing{};

  ui::View body(ui::Context& ctx) const;
};

// A value at a row's end, with a chevron after it.
ui::View MVRowValue(std::string text);
// The forward chevron of rows that open something.
ui::View MVChevron();

// The rectangle widened by `bleed` on the left and the right.
ui::Shape MVRowHitShape(double bleed);

// A row's button: hit area widened by the environment's bleed, no pressed highlight, a
// selection tick on press when `ticks` is set.
struct MVRowButtonStyle {
  bool ticks = false;
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

// `view` padded by `bleed` on the left and right, with the environment value mvRowBleed
// set to it inside (the modifier takes another name than the value it sets).
ui::View mvRowBleedInset(ui::View view, double bleed);

}  // namespace MarvaneDesign
