/*
 * Draws a pane behind the view the modifier is applied to. chatPane keeps the shape and options
 * and wraps the content in a view whose body reads the environment, sets the fills behind the
 * content, lays the optional rim over it and clips the result. The rim alone needs the pane's
 * height, which chatRimFade turns into a gradient stop.
 */
#include "agent/kit/chat/chat_pane.hpp"

#include <algorithm>

#include "agent/kit/chat/chat_colors.hpp"

namespace MarvaneDesign {
namespace {

constexpr double kPaneVeil = 0.82;
constexpr double kPaneShadow = 0.1;
constexpr double kRimReach = 32;

struct MVChatPaneMaterial {
  ui::View content;
  ui::Shape shape;
  MVChatEdge lit;
  MVChatPaneRim rim;

  ui::View body(ui::Context& ctx) const {
    const auto& env = ctx.environment();
    const bool opaque = env.reduceTransparency;
    const bool dark = env.colorScheme == ui::ColorScheme::dark;
    std::vector<ui::View> layers;
    if (!opaque) layers.push_back(ui::fill(shape, ui::Material::ultraThin));
    // Without the material this is the only layer, so it goes to full opacity; at 0.82 what lies
    // behind would show through.
    layers.push_back(ui::fill(shape, MVChatColor::pane.opacity(opaque ? 1 : kPaneVeil)));
    // The pane is what the content sits on: presses go to the content.
    ui::View pane = ui::ZStack(std::move(layers))
                        .shadow(ui::Color::black().opacity(dark ? 0 : kPaneShadow), 1, 0, 0.5)
                        .allowsHitTesting(false);
    ui::View shown = content.background(std::move(pane));
    if (rim == MVChatPaneRim::on) shown = shown.overlay(rimView());
    return shown.clipShape(shape);
  }

  ui::View rimView() const {
    const ui::Shape outline = shape;
    const MVChatEdge edge = lit;
    return ui::GeometryReader([outline, edge](const ui::GeometryProxy& g) {
             const bool fromBottom = edge == MVChatEdge::bottom;
             // Swapping the end points leaves the stops alone, so the fade is measured from the
             // lit edge in both cases.
             const ui::LinearGradient light{
                 .stops = {{MVChatColor::rimLight, 0},
                           {MVChatColor::rimFade, chatRimFade(g.size.height)}},
                 .startPoint = fromBottom ? ui::UnitPoint::bottom() : ui::UnitPoint::top(),
                 .endPoint = fromBottom ? ui::UnitPoint::top() : ui::UnitPoint::bottom()};
             return ui::strokeBorder(outline, light, 1).allowsHitTesting(false);
           })
        .allowsHitTesting(false);
  }
};

}  // namespace

double chatRimFade(double height) {
  // The negated test also catches NaN, along with zero and negative heights, before the division.
  // A height of 128 gives 32 / 128 = 0.25; a height of 20 gives 1.6, cut to 1.
  if (!(height > 1)) return 1;
  return std::min(kRimReach / height, 1.0);
}

ui::ViewModifier chatPane(ui::Shape shape, MVChatEdge lit, MVChatPaneRim rim) {
  return ui::ViewModifier([shape = std::move(shape), lit, rim](const ui::View& content) {
    return ui::View(MVChatPaneMaterial{.content = content, .shape = shape, .lit = lit, .rim = rim});
  });
}

}  // namespace MarvaneDesign
