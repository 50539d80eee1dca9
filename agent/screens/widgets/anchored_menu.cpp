/*
 * Places a menu in two passes: the first lays it out invisibly and records its width in state, the
 * second feeds that width to the placement and shows the menu there.
 */
#include "agent/screens/widgets/anchored_menu.hpp"

#include <cmath>
#include <numbers>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"
#include "agent/screens/widgets/look_menu_placement.hpp"
#include "agent/ui/coordinate_spaces.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {

// A rounded square turned by 45 degrees and lifted, so that one corner points up.
ui::View menuNotch(double notchX) {
  return ui::fill(ui::RoundedRectangle(MVAnchoredMenu::kNotchRadius), MVColor::surface)
      .frame(MVMenuPlacement::kNotch, MVMenuPlacement::kNotch)
      .rotationEffect(std::numbers::pi / 4)
      .offset(notchX, -MVAnchoredMenu::kNotchRise)
      .accessibilityHidden(true)
      .accessibilityIdentifier("menu.notch");
}

}  // namespace

ui::View MVAnchoredMenu::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<double> kAnchoredWidth{"width"};
  const ui::State<double> width = ctx.state(kAnchoredWidth, 0.0);
  const MVMenuPlacement at = MVMenuPlacement::at(x, width.get(), stageWidth);
  // A stage narrower than its two margins gives a box of 0, not a negative width.
  const double box = internal::nonNegative(stageWidth - 2 * MVMenuPlacement::kEdge);
  // The width is measured before the frame is applied, so it is the menu's own and not the box's.
  return menu
      .modifier(
          ui::onGeometryChange<double>([](const ui::GeometryProxy& g) { return g.size.width; },
                                       [width](const double& w) { width.set(w); }))
      .overlay(menuNotch(at.notchX), ui::Alignment::topLeading())
      .frame(box, std::nullopt, ui::Alignment::leading())
      .offset(at.left, top)
      .opacity(width.get() == 0 ? 0 : 1);
}

}  // namespace MarvaneWidgets
