/*
 * Puts the caller's rows, passed as one view, on a full-width raised card with 6 points of
 * padding.
 */
#include "agent/screens/garden/garden_beds.hpp"

#include "agent/screens/garden/internal/raised_card.hpp"

namespace MarvaneGarden {

ui::View MVGardenBeds::body(ui::Context&) const {
  return ui::VStack({.spacing = 0}, {content})
      .padding(6)
      .frame({.maxWidth = ui::infinity})
      .background(internal::raisedCardShape());
}

}  // namespace MarvaneGarden
