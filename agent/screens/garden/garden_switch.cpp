/*
 * Draws a row of equal tap targets over a sliding thumb, with the choice held outside. A tap only
 * goes out through the callback; the thumb moves once the caller hands back a new index, which
 * also drives its animation and the selection haptic. Thumb and labels are laid out from one
 * measured width, so that work happens inside a geometry reader.
 */
#include "agent/screens/garden/garden_switch.hpp"

#include <algorithm>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/garden_colors.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

constexpr double kSwitchHeight = 40;
constexpr double kSwitchMaxWidth = 300;
constexpr double kSwitchInset = 3;

ui::View switchSegment(const MVGardenSwitch& s, int index) {
  const bool chosen = index == s.selected;
  ui::View segment =
      ui::Button(ui::Text(s.labels[static_cast<std::size_t>(index)])
                     .font(mvFont(MVFace::nunitoExtraBold, 15, ui::TextStyle::subheadline))
                     .foregroundStyle(chosen ? MVColor::text : MVColor::text3)
                     .lineLimit(1)
                     .modifier(ui::minimumScaleFactor(0.7))
                     .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
                     .contentShape(ui::Rectangle()),
                 [onSelect = s.onSelect, index, chosen] {
                   // The callback is tested first because calling an empty std::function throws.
                   if (!chosen && onSelect) onSelect(index);
                 });
  if (chosen) segment = segment.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  return segment;
}

}  // namespace

ui::View MVGardenSwitch::body(ui::Context& ctx) const {
  const bool still = ctx.environment().reduceMotion;
  ui::View inner = ui::GeometryReader([s = *this, still](const ui::GeometryProxy& g) {
    // Counted as at least 1 so that an empty label list does not divide by zero.
    const double count = static_cast<double>(std::max<std::size_t>(s.labels.size(), 1));
    // The inset comes off both sides before the split: 300 points with two labels give (300 - 6) /
    // 2 = 147 each, so index 1 moves the thumb by 147.
    const double segment = (g.size.width - 2 * kSwitchInset) / count;
    std::vector<ui::View> segments;
    for (std::size_t i = 0; i < s.labels.size(); ++i) {
      segments.push_back(switchSegment(s, static_cast<int>(i)));
    }
    const ui::View thumb =
        ui::fill(ui::RoundedRectangle(11), MVGardenColor::gardenThumb)
            .frame(segment, std::nullopt)
            .offset(s.selected * segment, 0)
            .animation(still ? std::nullopt
                             : std::optional(ui::Animation::timingCurve(0.4, 0, 0.2, 1, 0.26)),
                       s.selected);
    // The thumb comes first in the stack so that the labels are drawn over it.
    return ui::ZStack(ui::Alignment::leading(),
                      {thumb, ui::HStack({.spacing = 0}, std::move(segments))})
        .padding(kSwitchInset);
  });
  return inner
      .frame({.maxWidth = kSwitchMaxWidth, .minHeight = kSwitchHeight, .maxHeight = kSwitchHeight})
      .background(ui::fill(ui::RoundedRectangle(14), MVColor::text.opacity(0.08)))
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected));
}

}  // namespace MarvaneGarden
