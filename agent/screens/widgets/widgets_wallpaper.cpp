/*
 * Paints two full-size wallpapers, home and lock, on top of each other and shows one by opacity.
 * Both stay in the stack, so a change of lockScreen only fades between two drawn layers.
 */
#include "agent/screens/widgets/widgets_wallpaper.hpp"

#include <array>

#include "agent/kit/design/tokens/widget_page_colors.hpp"
#include "agent/ui/canvas.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {

constexpr double kWallpaperFade = 0.3;

void wallpaperGlow(ui::GraphicsContext& ctx, const ui::Path& area, const ui::Color& color,
                   double opacity, ui::Point centre, double radius) {
  ctx.fill(area, ui::Shading::radialGradient({{color.opacity(opacity), 0}, {ui::Color::clear(), 1}},
                                             centre, 0, radius));
}

// A diagonal wash with two glows, drawn once into a layer that keeps its pixels: the page
// redraws over it without painting its gradients again.
ui::View wallpaperLayer(std::array<ui::Color, 3> palette, const char* id) {
  // The palette is captured by value because the canvas runs this closure later, after the call
  // has returned.
  return ui::Canvas([palette](ui::GraphicsContext& ctx, ui::Size size) {
           ctx.drawLayer(ui::GraphicsContext::KeepsPixels::yes, [&](ui::GraphicsContext& layer) {
             const double w = size.width, h = size.height;
             ui::Path area;
             area.addRect({0, 0, w, h});
             layer.fill(area,
                        ui::Shading::linearGradient(
                            {{palette[0], 0}, {palette[1], 0.5}, {palette[2], 1}}, {0, 0}, {w, h}));
             // The glows come after the wash, which fills the whole area and would paint over
             // them. Each puts the colour of one end of the wash near the other end. Both radii
             // follow the width: at 400 by 800 the first glow sits at (40, 40) with radius 220,
             // the second at (380, 480) with radius 240.
             wallpaperGlow(layer, area, palette[2], 0.5, {0.1 * w, 0.05 * h}, 0.55 * w);
             wallpaperGlow(layer, area, palette[0], 0.55, {0.95 * w, 0.6 * h}, 0.6 * w);
           });
         })
      .accessibilityIdentifier(id);
}

}  // namespace

ui::View MVWidgetsWallpaper::body(ui::Context&) const {
  return ui::ZStack({wallpaperLayer(MVWidgetPageColor::homeWallpaper(), "wallpaper.home")
                         .opacity(lockScreen ? 0 : 1),
                     wallpaperLayer(MVWidgetPageColor::lockWallpaper(), "wallpaper.lock")
                         .opacity(lockScreen ? 1 : 0)})
      .animation(ui::Animation::easeInOut(kWallpaperFade), lockScreen)
      .accessibilityHidden(true);
}

}  // namespace MarvaneWidgets
