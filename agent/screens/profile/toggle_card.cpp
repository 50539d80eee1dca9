/*
 * Builds a card with the title and line beside a switch; the switch and a tap on the row both work
 * through the same `isOn` binding.
 */
#include "agent/screens/profile/toggle_card.hpp"

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/switch.hpp"
#include "agent/screens/profile/internal/profile_words.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {
constexpr double kToggleCardRadius = 24;
constexpr double kToggleCardPadding = 14;
constexpr double kToggleCardGap = 12;
}  // namespace

ui::View MVToggleCard::body(ui::Context&) const {
  // The rectangle lets the gap between words and switch take taps. The tap reads the binding when
  // it happens, so it flips the current value.
  ui::View content = ui::HStack({.spacing = kToggleCardGap},
                                {internal::titleAndLine(title, line), MVSwitch(title, isOn)})
                         .contentShape(ui::Rectangle())
                         .onTapGesture([isOn = isOn] { isOn.set(!isOn.get()); });
  return MVCard{.look = MVCard::Look::standard,
                .radius = kToggleCardRadius,
                .padding = kToggleCardPadding,
                .content = content};
}

}  // namespace MarvaneProfile
