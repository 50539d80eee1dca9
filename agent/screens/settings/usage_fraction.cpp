/*
 * Makes a fraction drawable as a bar length, whatever number comes in.
 */
#include "agent/screens/settings/usage_fraction.hpp"

#include <algorithm>
#include <cmath>

namespace MarvaneSettings {

double usageBarValue(double fraction) {
  // NaN compares false with both bounds, so std::clamp would pass it through.
  if (std::isnan(fraction)) return 0;
  return std::clamp(fraction, 0.0, 1.0);
}

}  // namespace MarvaneSettings
