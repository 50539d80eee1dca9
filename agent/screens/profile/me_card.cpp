/*
 * Puts the given views in a leading column inside a standard MVCard, sending `padding` to the card
 * and `spacing` to the column; only the radius is fixed here.
 */
#include "agent/screens/profile/me_card.hpp"

#include "agent/kit/design/controls/card.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kMeCardRadius = 24;
}

ui::View MVMeCard::body(ui::Context&) const {
  return MVCard{
      .look = MVCard::Look::standard,
      .radius = kMeCardRadius,
      .padding = padding,
      .content = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = spacing},
                            content)};
}

}  // namespace MarvaneProfile
