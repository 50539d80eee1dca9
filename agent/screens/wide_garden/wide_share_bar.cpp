/*
 * Draws the share bar from the list of parts that the constructor has filtered. The track and the
 * legend walk that list in the same order and pick colours by index, which is what keeps a swatch
 * matched to its stretch. Widths are worked out inside the geometry reader, because they depend on
 * the width the track is given.
 */
#include "agent/screens/wide_garden/wide_share_bar.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneWideGarden {
namespace {

using namespace MarvaneDesign;

const ui::Color& sharePaletteColor(std::size_t i) {
  static const std::array<const ui::Color*, 5> palette{
      &MVColor::wideDayFill, &MVColor::shareBarSoft, &MVColor::sky, &MVColor::leaf, &MVColor::sun};
  // The colours repeat after the fifth: index 5 gives 0 again, so a sixth part shares the first
  // one's colour.
  return *palette[i % palette.size()];
}

ui::View shareTrack(const MVWideShareBar& bar) {
  // Parts and whole are copied into the closure, so it doesn't rely on `bar` still existing when
  // the reader runs.
  return ui::GeometryReader([parts = bar.parts, whole = bar.whole](const ui::GeometryProxy& g) {
           const auto widths = wideShareSegmentWidths(parts, g.size.width, whole);
           std::vector<ui::View> stretches;
           for (std::size_t i = 0; i < widths.size(); ++i)
             stretches.push_back(
                 ui::fill(ui::Rectangle(), sharePaletteColor(i)).frame(widths[i], std::nullopt));
           // Takes up the width no part has claimed, so the stretches start at the leading edge
           // and the line colour shows through behind the rest.
           stretches.push_back(ui::Spacer(0));
           return ui::HStack({.spacing = 0}, std::move(stretches))
               .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
               .background(ui::fill(ui::Rectangle(), MVColor::line))
               .clipShape(ui::Capsule());
         })
      .frame(std::nullopt, bar.height)
      .accessibilityElement()
      .accessibilityLabel(bar.label);
}

ui::View shareLegend(const MVWideShareBar& bar) {
  std::vector<ui::View> items;
  for (std::size_t i = 0; i < bar.parts.size(); ++i)
    items.push_back(
        ui::HStack({.spacing = 6}, {ui::fill(ui::RoundedRectangle(3), sharePaletteColor(i))
                                        .frame(10, 10)
                                        .accessibilityHidden(),
                                    mvTextStyle(ui::Text(bar.parts[i].words), MVTextStyle::caption)
                                        .foregroundStyle(MVColor::text2)})
            .id(bar.parts[i].id));
  return ui::LayoutView(MVFlow(14, 6), std::move(items));
}

}  // namespace

MVWideShareBar::MVWideShareBar(const std::vector<Part>& given, double whole, double height,
                               std::string label)
    : whole(whole), height(height), label(std::move(label)) {
  // The strict test drops zero and negative values, and NaN too, since every comparison with NaN
  // is false.
  for (const Part& p : given)
    if (p.value > 0) parts.push_back(p);
}

std::vector<double> wideShareSegmentWidths(const std::vector<MVWideShareBar::Part>& parts,
                                           double width, double whole) {
  std::vector<double> widths(parts.size(), 0);
  // Written as `!(whole > 0)` so that a NaN whole also gives zero widths; `whole <= 0` would miss
  // it.
  if (!(whole > 0) || !std::isfinite(width)) return widths;
  double left = width;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // With values 80 and 60 of a whole of 100 on a 200-point track, the first takes 160 and the
    // second asks for 120 but gets the 40 left.
    const double s = std::min(parts[i].value / whole * width, left);
    widths[i] = std::max(s, 0.0);
    left -= s;
  }
  return widths;
}

ui::View MVWideShareBar::body(ui::Context&) const {
  std::vector<ui::View> stack{shareTrack(*this)};
  // Without parts the legend is left out, so the track stands alone with no 10-point gap under it.
  if (!parts.empty()) stack.push_back(shareLegend(*this));
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10},
                    std::move(stack));
}

}  // namespace MarvaneWideGarden
