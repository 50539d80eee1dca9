#include "agent/screens/garden/garden_time.hpp"

#include <cmath>
#include <limits>

namespace MarvaneGarden {

double gardenMilliseconds(double seconds) {
  const double ms = seconds * 1000;
  return std::isnan(ms) ? 0 : ms;
}

std::int64_t gardenWholeMilliseconds(double seconds) {
  const double ms = std::round(gardenMilliseconds(seconds));
  // 2^63 is exact in a double; anything at or past it (or at or below −2^63) is held there.
  constexpr double kEdge = 9223372036854775808.0;
  if (ms >= kEdge) return std::numeric_limits<std::int64_t>::max();
  if (ms <= -kEdge) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(ms);
}

}  // namespace MarvaneGarden
