#include "agent/screens/widgets/sky_dots.hpp"

#include "agent/kit/design/tokens/widget_colors.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

ui::View MVSkyDots::body(ui::Context&) const {
  ui::StrokeStyle ring;
  ring.lineWidth = 1.5;
  std::vector<ui::View> dots;
  for (const auto& stops : MVWidgetColor::skyDots())
    dots.push_back(
        ui::fill(ui::Circle(), ui::LinearGradient::of({stops[0], stops[1]}, ui::UnitPoint::top(),
                                                      ui::UnitPoint::bottom()))
            .overlay(
                ui::stroke(ui::Circle().inset(ring.lineWidth / 2), MVWidgetColor::skyDotRing, ring))
            .frame(kDot, kDot));
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = kGap},
                    std::move(dots))
      .accessibilityHidden(true);
}

}  // namespace MarvaneWidgets
