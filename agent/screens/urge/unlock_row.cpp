/*
 * Fills the kit's row with a fixed, brand-tinted open-lock tile and passes the caller's title,
 * line and control straight through, keeping no state of its own.
 */
#include "agent/screens/urge/unlock_row.hpp"

#include "agent/kit/design/controls/card.hpp"
#include "agent/kit/design/controls/row.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

ui::View MVUnlockRow::body(ui::Context&) const {
  return MVRow{.icon = MVIconTile{.systemName = "lock.open",
                                  .hue = MVIconTile::Hue::brand,
                                  .look = MVIconTile::Look::tint},
               .title = title,
               .subtitle = line,
               .trailing = key};
}

}  // namespace MarvaneUrge
