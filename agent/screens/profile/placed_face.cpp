/*
 * Layers the ember badge over a circular canvas that draws the placed picture, and hides the pair
 * from accessibility.
 */
#include "agent/screens/profile/placed_face.hpp"

#include "agent/kit/design/tokens/profile_colors.hpp"
#include "agent/screens/profile/ember_disc.hpp"
#include "agent/screens/profile/internal/crop_drawing.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

ui::View MVPlacedFace::body(ui::Context&) const {
  ui::View face =
      ui::Canvas([image = image, placement = placement](ui::GraphicsContext& g, ui::Size s) {
        // The drawing gets the canvas centre and its width: at size 84 that is the point (42, 42)
        // and 84. Image and placement are captured by value, so the closure does not depend on
        // this struct.
        internal::drawPlaced(g, image, placement, {s.width / 2, s.height / 2}, s.width);
      })
          .frame(size, size)
          .background(ui::View(MVCropColor::backdrop))
          .clipShape(ui::Circle())
          .accessibilityIdentifier("placed-face");
  return ui::ZStack(ui::Alignment::bottomTrailing(), {face, mvEmberBadge(size, behind, ember)})
      .frame(size, size)
      .accessibilityHidden();
}

}  // namespace MarvaneProfile
