#include "lib/browsers/safari_front.hpp"

#include <algorithm>

namespace MacBrowsers {

using platform::Date;

void SafariFront::set(bool inFront, Date at) {
  if (inFront) {
    if (!since) since = at;
  } else if (since) {
    if (at > *since) stretches.push_back({*since, at});
    since.reset();
  }
  const Date oldest = at.adding(-kept);
  std::erase_if(stretches, [&](const Stretch& stretch) { return stretch.end < oldest; });
}

double SafariFront::seconds(Date from, Date now) const {
  auto counted = stretches;
  if (since && now > *since) counted.push_back({*since, now});
  double total = 0;
  for (const auto& stretch : counted) {
    const double overlap = std::min(stretch.end, now).since(std::max(stretch.start, from));
    if (overlap >= 0) total += overlap;
  }
  return total;
}

}  // namespace MacBrowsers
