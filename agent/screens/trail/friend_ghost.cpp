#include "agent/screens/trail/friend_ghost.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/screens/trail/friend_tag.hpp"
#include "agent/screens/trail/internal/placed_layers.hpp"

namespace MarvaneTrail {

using namespace MarvaneDesign;

namespace {

constexpr double kGhostSide = 44;
constexpr double kGhostLine = 2;

ui::View emptySeat() {
  // A stroke of the circle inset by half its width lies inside its edge.
  return ui::ZStack({ui::stroke(ui::Circle().inset(kGhostLine / 2), MVColor::text3.opacity(0.7),
                                {.lineWidth = kGhostLine, .dash = {5, 5}})
                         .accessibilityIdentifier("ghost.circle"),
                     ui::Symbol("person.badge.plus")
                         .font(mvSystemFont(18, ui::FontWeight::semibold))
                         .foregroundStyle(MVColor::text3)})
      .frame(kGhostSide, kGhostSide);
}

}  // namespace

ui::View MVFriendGhost::body(ui::Context&) const {
  const bool right = spot.out > 0;
  const ui::View content = ui::VStack({.alignment = right ? ui::HorizontalAlignment::leading()
                                                          : ui::HorizontalAlignment::trailing(),
                                       .spacing = 4},
                                      {emptySeat(), MVFriendTag{.text = tag}})
                               .contentShape(ui::Rectangle());
  const double gx = right ? spot.x + spot.half + 6 : spot.x - spot.half - 90;
  const ui::View ghost =
      ui::Button(content, action).buttonStyle(sheets::plainPress).accessibilityLabel(description);
  // Left of the stone the seat and its tag end 84 points on, the seat 6 short of the stone.
  // Placed by layout, so that the invite is pressed where it is seen.
  return internal::placedLayers(
      {internal::placedAt(right ? ghost : ghost.frame(84, std::nullopt, ui::Alignment::trailing()),
                          {gx, spot.cy - 28})});
}

}  // namespace MarvaneTrail
