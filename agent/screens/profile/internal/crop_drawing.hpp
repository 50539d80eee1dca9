#pragma once

// How the cropper draws a placed picture in a window of side S centred at `centre`: the
// origin moved to the centre plus the offsets, turned by the quarter turns, scaled by the
// drawing scale, the picture drawn centred on it at its own size. The placed face and the
// darkroom draw exactly this way.

#include <numbers>

#include "agent/media/bitmap.hpp"
#include "agent/screens/profile/crop_math.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneProfile::internal {

inline ui::Size pictureSize(const MarvaneMedia::SharedBitmap& picture) {
  if (!picture) return {1, 1};
  return {static_cast<double>(picture->width), static_cast<double>(picture->height)};
}

inline void drawPlaced(ui::GraphicsContext& g, const MarvaneMedia::SharedBitmap& picture,
                       const Placement& p, ui::Point centre, double side) {
  if (!picture) return;
  const ui::Size size = pictureSize(picture);
  const double k = CropMath::drawScale(p, size, side);
  g.save();
  g.translateBy(centre.x + p.x * side, centre.y + p.y * side);
  g.rotate((p.turns & 3) * std::numbers::pi / 2);
  g.scaleBy(k, k);
  g.draw(picture, {-size.width / 2, -size.height / 2, size.width, size.height},
         ui::Interpolation::high);
  g.restore();
}

}  // namespace MarvaneProfile::internal
