/*
 * Builds the portrait from the inside out: the clipped picture, the gap, the ring, then the
 * optional shadow, busy ring and held pill around the finished square. A helper for a
 * page-coloured halo stands beside it.
 */
#include "agent/screens/profile/portrait.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/screens/profile/busy_ring.hpp"
#include "agent/screens/profile/held_pill.hpp"
#include "agent/ui/image_view.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kPortraitGap = 4;
// Gap and ring together add 7 on each side, which is the 14 that outerSize() adds; change these
// and that sum together.
constexpr double kPortraitRing = 3;
constexpr double kPortraitShadowDrop = 18;
constexpr double kPortraitPillDrop = 13;
}  // namespace

ui::View MVPortrait::body(ui::Context&) const {
  const double outer = outerSize();
  ui::View picture =
      ui::BitmapImage(image, {.resizable = true, .interpolation = ui::Interpolation::high})
          .modifier(ui::scaledToFill())
          .frame(size, size)
          .clipShape(ui::Circle())
          .opacity(busy ? 0.86 : 1)
          .accessibilityIdentifier("portrait-picture")
          .padding(ring ? kPortraitGap : 0)
          .background(ui::fill(ui::Circle(), behind))
          .padding(ring ? kPortraitRing : 0)
          .background(ui::fill(ui::Circle(), ring.value_or(ui::Color::clear()))
                          .accessibilityIdentifier("portrait-ring"))
          .frame(outer, outer);
  // The shadow needs a ring as well as the flag. At size 100 it is an ellipse 72 wide whose
  // gradient fades out at radius 36, exactly its half width.
  if (ring && shadow)
    picture = picture.background(
        ui::fill(ui::Ellipse(), ui::RadialGradient{.stops = {{MVStageRingColor::groundShadow, 0},
                                                             {ui::Color::clear(), 1}},
                                                   .startRadius = 0,
                                                   .endRadius = 0.36 * size})
            .frame(0.72 * size, 14)
            .offset(0, kPortraitShadowDrop)
            .accessibilityIdentifier("portrait-shadow"),
        ui::Alignment::bottom());
  if (busy) picture = picture.overlay(MVBusyRing{.size = outer - 12});
  // The offset moves the pill without changing the layout, so it hangs 13 below the portrait's
  // square and the surroundings must leave room for it.
  if (held)
    picture = picture.overlay(
        ui::View(MVHeldPill{.text = *held, .behind = behind}).offset(0, kPortraitPillDrop),
        ui::Alignment::bottom());
  return picture;
}

// A width of zero or less turns the halo clear instead of leaving an opaque shadow with no spread.
// Otherwise three equal shadows are stacked, each given half the width.
ui::View mvPageEdge(ui::View content, double width) {
  const ui::Color halo = MVColor::page.opacity(width > 0 ? 1 : 0);
  return content.shadow(halo, width * 0.5).shadow(halo, width * 0.5).shadow(halo, width * 0.5);
}

}  // namespace MarvaneProfile
