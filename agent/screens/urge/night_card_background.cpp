/*
 * Stacks three drawings of one rounded shape to make a card look raised. Lip and rim share a
 * colour, so they read as one edge around the face.
 */
#include "agent/screens/urge/night_card_background.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kNightCardRadius = 24;
constexpr double kNightCardLip = 4;
constexpr double kNightCardRim = 2;

}  // namespace

ui::View MVNightCardBackground::body(ui::Context&) const {
  const ui::Shape shape = ui::RoundedRectangle(kNightCardRadius);
  // The stack is listed from back to front. The face must follow the lip, to cover it but for the
  // strip pushed out below, and the rim comes last so that the face does not hide it.
  return ui::ZStack({ui::fill(shape, MVColor::night700)
                         .offset(0, kNightCardLip)
                         .accessibilityIdentifier("card.lip"),
                     ui::fill(shape, MVColor::night800).accessibilityIdentifier("card.face"),
                     ui::strokeBorder(shape, MVColor::night700, kNightCardRim)
                         .accessibilityIdentifier("card.rim")})
      .accessibilityHidden();
}

}  // namespace MarvaneUrge
