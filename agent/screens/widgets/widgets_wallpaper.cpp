#include "agent/screens/widgets/widgets_wallpaper.hpp"

#include <array>

#include "agent/kit/design/tokens/widget_page_colors.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {

constexpr double kWallpaperFade = 0.3;

ui::View wallpaperGlow(const ui::Color& color, double opacity, ui::UnitPoint centre,
                       double radius) {
  return ui::fill(ui::Rectangle(), ui::RadialGradient{.stops = {{color.opacity(opacity), 0},
                                                                {ui::Color::clear(), 1}},
                                                      .center = centre,
                                                      .startRadius = 0,
                                                      .endRadius = radius});
}

ui::View wallpaperLayer(std::array<ui::Color, 3> palette, const char* id) {
  return ui::GeometryReader([palette, id](const ui::GeometryProxy& g) {
    const double w = g.size.width;
    return ui::ZStack({ui::fill(ui::Rectangle(),
                                ui::LinearGradient::of({palette[0], palette[1], palette[2]},
                                                       ui::UnitPoint::topLeading(),
                                                       ui::UnitPoint::bottomTrailing()))
                           .accessibilityIdentifier(id),
                       wallpaperGlow(palette[2], 0.5, {0.1, 0.05}, 0.55 * w),
                       wallpaperGlow(palette[0], 0.55, {0.95, 0.6}, 0.6 * w)})
        .frame(g.size.width, g.size.height);
  });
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
