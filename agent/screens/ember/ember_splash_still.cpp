/*
 * Draws the EmberSplash picture with no aspect ratio applied, so it stretches to the frame it is
 * given; with no picture source the image gets a null bitmap.
 */
#include "agent/screens/ember/ember_splash_still.hpp"

#include "agent/screens/ember/ember_environment.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/timeline.hpp"

namespace MarvaneEmber {

ui::View EmberSplashStill::body(ui::Context& ctx) const {
  const auto& pictures = ctx.environment().get<emberPictures>();
  auto bitmap = pictures ? pictures("EmberSplash") : nullptr;
  return ui::BitmapImage(bitmap, {.resizable = true, .interpolation = ui::Interpolation::high});
}

}  // namespace MarvaneEmber
