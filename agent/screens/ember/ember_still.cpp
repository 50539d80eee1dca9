/*
 * Draws a named picture from the environment's emberPictures; a stage's still is the same drawing
 * under a name built from its number, so stage 3 asks for EmberStage3.
 */
#include "agent/screens/ember/ember_still.hpp"

#include "agent/media/decode_budget.hpp"
#include "agent/media/image_decoder.hpp"
#include "agent/media/media_keys.hpp"
#include "agent/screens/ember/ember_environment.hpp"
#include "agent/screens/ember/ember_runtime.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneEmber {

ui::View MVEmberStill::body(ui::Context& ctx) const {
  return emberPicture(ctx, "EmberStage" + std::to_string(static_cast<int>(stage)));
}

ui::View emberPicture(ui::Context& ctx, const std::string& name) {
  const auto& pictures = ctx.environment().get<emberPictures>();
  MarvaneMedia::SharedBitmap bitmap;
  if (pictures) bitmap = pictures(name);
  ui::View image =
      ui::BitmapImage(bitmap, {.resizable = true, .interpolation = ui::Interpolation::high});
  // The check guards the division and leaves a missing picture without a ratio; a 300 × 400
  // picture gives 0.75.
  if (bitmap && bitmap->height > 0)
    image = image.modifier(
        ui::aspectRatio(static_cast<double>(bitmap->width) / bitmap->height, ui::ContentMode::fit));
  return image.accessibilityHidden(true);
}

}  // namespace MarvaneEmber
