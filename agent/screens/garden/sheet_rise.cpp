/*
 * Samples the rise once and returns a modifier holding that pose by value, so each frame needs a
 * new one.
 */
#include "agent/screens/garden/sheet_rise.hpp"

#include "agent/screens/garden/pot_sheet_motion.hpp"

namespace MarvaneGarden {

ui::ViewModifier mvSheetRise(double time, double start) {
  const auto r = MVPotSheetMotion::rise(time, start);
  return ui::ViewModifier(
      [r](const ui::View& v) { return v.opacity(r.opacity).offset(0, r.drop); });
}

}  // namespace MarvaneGarden
