/*
 * Builds one button for each offered duration and shows at most one of them as chosen. The body
 * finds the chosen place once, and durationTile derives the colours, label, press handler and
 * feedback of each tile from it. The row stores no selection: a press goes out through onSelect,
 * and the look changes only when the row is built again with another picked value.
 */
#include "agent/screens/urge/duration_tiles.hpp"

#include <algorithm>
#include <utility>

#include "agent/kit/design/controls/tile_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kTileMinHeight = 62;
constexpr double kTileRadius = 18;
constexpr double kTileDepth = 4;
constexpr double kTileSpacing = 8;

// How a tile looks: chosen, or resting on the night or on a sheet.
enum class TileLook { chosen, onNight, onSheet };

// Being chosen outranks the sheet, so the chosen tile looks the same on the night and on a sheet.
TileLook tileLook(const MVDurationTiles& row, bool chosen) {
  if (chosen) return TileLook::chosen;
  return row.onSheet ? TileLook::onSheet : TileLook::onNight;
}

MVTileStyle durationTileStyle(TileLook look) {
  switch (look) {
    case TileLook::chosen:
      return {.face = MVPalette::grape500,
              .lip = MVPalette::grape700,
              .radius = kTileRadius,
              .depth = kTileDepth};
    case TileLook::onSheet:
      return {.face = MVColor::night700,
              .lip = MVColor::night950,
              .radius = kTileRadius,
              .depth = kTileDepth};
    case TileLook::onNight:
      break;
  }
  return {.face = MVColor::night800,
          .lip = MVColor::night700,
          .radius = kTileRadius,
          .depth = kTileDepth};
}

ui::Color unitInk(TileLook look) {
  switch (look) {
    case TileLook::chosen:
      return ui::Color::white();
    case TileLook::onSheet:
      return MVPalette::grape200;
    case TileLook::onNight:
      break;
  }
  return MVColor::night300;
}

// The infinite maximum width lets the tiles share the row, and the minimum height keeps them tall
// enough to press. Text stays on one line and may shrink to 0.7 of its size when a unit is too
// long for its tile.
ui::View durationLabel(const MVDurationTiles& row, int value, bool chosen) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 0},
                    {ui::Text(std::to_string(value))
                         .font(mvFont(MVFace::fredokaSemiBold, 24, ui::TextStyle::title2))
                         .monospacedDigit()
                         .foregroundStyle(ui::Color::white()),
                     ui::Text(row.unit)
                         .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::caption))
                         .foregroundStyle(unitInk(tileLook(row, chosen)))})
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(0.7))
      .frame({.maxWidth = ui::infinity, .minHeight = kTileMinHeight});
}

ui::View durationTile(const MVDurationTiles& row, int value, bool chosen) {
  // The handler copies what it needs, because row is a reference that may not outlive the build.
  // Pressing the chosen tile reports nothing, and neither does a row without onSelect.
  auto select = [value, chosen, onSelect = row.onSelect] {
    if (!chosen && onSelect) onSelect(value);
  };
  // Without a name function the spoken label is the bare number, with no unit.
  ui::View tile = ui::Button(durationLabel(row, value, chosen), select)
                      .buttonStyle(durationTileStyle(tileLook(row, chosen)))
                      .accessibilityLabel(row.name ? row.name(value) : std::to_string(value));
  if (chosen) tile = tile.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  // The feedback follows this tile's chosen flag and plays only when it turns true. Moving from 5
  // to 10 flips the flag on two tiles, and only the tile of 10 plays.
  return tile.modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, chosen,
                                           [](bool, bool now) { return now; }));
}

}  // namespace

std::optional<std::size_t> MVDurationTiles::chosenIndex() const {
  // The search stops at the first match: options {5, 10, 10} with 10 picked give place 1, and with
  // 7 picked they give nullopt, so no tile is chosen.
  const auto at = std::find(options.begin(), options.end(), picked);
  if (at == options.end()) return std::nullopt;
  return static_cast<std::size_t>(at - options.begin());
}

ui::View MVDurationTiles::body(ui::Context&) const {
  const std::optional<std::size_t> chosen = chosenIndex();
  std::vector<ui::View> tiles;
  tiles.reserve(options.size());
  // An empty optional compares unequal to every index, so the case of no chosen tile needs no test
  // of its own.
  for (std::size_t i = 0; i < options.size(); ++i)
    tiles.push_back(durationTile(*this, options[i], chosen == i));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kTileSpacing},
                    std::move(tiles));
}

}  // namespace MarvaneUrge
