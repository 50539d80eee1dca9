/*
 * Lays the band out as one row: the symbol when given, the line, the progress bar when given, then
 * the flame when a next stage is set. The stack's own spacing is 0 and the optional pieces carry
 * their gaps as padding, so a missing piece leaves no hole. The band's height picks between two
 * sets of piece sizes, and the sky picks the inks and the fill behind the row.
 */
#include "agent/screens/widgets/widget_band.hpp"

#include <vector>

#include "agent/kit/design/art/stage_flame.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/widget_colors.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/sky_art.hpp"
#include "agent/screens/widgets/widget_progress.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;
using MarvaneCore::SkySlot;

namespace {

constexpr double kBandTallFrom = 40;  // above this the band's pieces are larger
constexpr double kBandRadius = 18;
constexpr double kBandLineShrink = 0.8;
constexpr double kBandIconGrow = 3;
constexpr double kBandIconGap = 8;
constexpr double kBandProgressGap = 9;
constexpr double kBandFlameGap = 7;
constexpr double kBandTrailing = 9;

// The comparison is strict: a height of exactly 40 still gets the small pieces, while the default
// of 44 gets the large ones.
bool tall(const MVWidgetBand& band) { return band.height > kBandTallFrom; }

// The symbol follows the sky's ink even when the caller sets `ink`, which colours only the line.
// It is drawn 3 points larger than the text, so text of 13 gives a symbol of 16.
ui::View bandIcon(const MVWidgetBand& band, const std::string& name) {
  const bool moon = name.starts_with("moon");
  return ui::Symbol(name)
      .font(mvSystemFont(internal::nonNegative(band.textSize + kBandIconGrow),
                         ui::FontWeight::semibold))
      .foregroundStyle(moon ? MVWidgetColor::gold : MVWidgetBand::bandInk(band.sky))
      .padding(ui::Edges::only(ui::Edge::trailing), kBandIconGap);
}

// The raised layout priority favours the line over its neighbours when the row runs short of
// width.
ui::View bandLine(const MVWidgetBand& band) {
  return ui::Text(band.line)
      .font(mvSystemFont(internal::nonNegative(band.textSize), ui::FontWeight::bold))
      .foregroundStyle(band.ink.value_or(MVWidgetBand::bandInk(band.sky)))
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(kBandLineShrink))
      .layoutPriority(1);
}

// Only the bar's height is fixed here; its width is left to the row.
ui::View bandProgress(const MVWidgetBand& band, double value) {
  return ui::View(MVWidgetProgress(value))
      .frame(std::nullopt, tall(band) ? 8 : 7)
      .accessibilityIdentifier("widget.band.progress")
      .padding(ui::Edges::only(ui::Edge::leading), kBandProgressGap);
}

ui::View bandFlame(const MVWidgetBand& band, MarvaneCore::EmberStage next) {
  const double side = tall(band) ? 22 : 16;
  return ui::View(MVStageFlame{.stage = next, .size = side})
      .frame(side, side)
      .accessibilityIdentifier("widget.band.flame")
      .padding(ui::Edges::only(ui::Edge::leading), kBandFlameGap);
}

}  // namespace

ui::Color MVWidgetBand::bandInk(SkySlot sky) {
  return sky == SkySlot::night ? ui::Color::white() : MVWidgetColor::ink;
}

ui::View MVWidgetBand::body(ui::Context&) const {
  std::vector<ui::View> row;
  if (icon) row.push_back(bandIcon(*this, *icon));
  row.push_back(bandLine(*this));
  if (progress) row.push_back(bandProgress(*this, *progress));
  if (next) row.push_back(bandFlame(*this, *next));
  const ui::Color chip = MVSkyArt::chipFill(sky);
  // The paddings and the height come before the background, so the fill covers the whole band and
  // not just the pieces.
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 0}, std::move(row))
      .padding(ui::Edges::only(ui::Edge::leading), tall(*this) ? 14 : 11)
      .padding(ui::Edges::only(ui::Edge::trailing), kBandTrailing)
      .frame(std::nullopt, internal::nonNegative(height))
      .background(ui::fill(ui::RoundedRectangle(kBandRadius), chip)
                      .accessibilityIdentifier("widget.band.fill"));
}

}  // namespace MarvaneWidgets
