/*
 * Two stateless helpers: one turns an optional screen report into a usable scale, the other speaks
 * through a single announcer.
 */
#include "agent/screens/wide_garden/wide_screen.hpp"

#include <cmath>

namespace MarvaneWideGarden::MVWideScreen {

namespace {
constexpr double kScreenScaleWithoutScreen = 2;
}

double scale(std::optional<double> mainScreen) {
  // NaN needs the finite test: `NaN <= 0` is false, so the last check alone would let it through.
  if (!mainScreen || !std::isfinite(*mainScreen) || *mainScreen <= 0)
    return kScreenScaleWithoutScreen;
  return *mainScreen;
}

void announce(const AnnounceTargets& targets, const std::string& text) {
  ui::Announcer* target = targets.keyWindow != nullptr    ? targets.keyWindow
                          : targets.mainWindow != nullptr ? targets.mainWindow
                                                          : targets.application;
  if (target != nullptr) target->announce(text, ui::AnnouncementPriority::low);
}

}  // namespace MarvaneWideGarden::MVWideScreen
