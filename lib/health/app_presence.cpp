#include "lib/health/app_presence.hpp"

namespace MacHealth {

std::optional<double> AppPresence::Step::lookAgainAt() const {
  if (const auto* look = std::get_if<LookAgain>(&value_)) return look->at;
  return std::nullopt;
}

AppPresence::Step AppPresence::step(bool present, bool updating, double now) {
  if (present) {
    goneSince.reset();
    if (!reported) return Step::nothing();
    reported = false;
    return Step::back();
  }
  if (!goneSince) {
    goneSince = now;
    return Step::lookAgain(now + grace + 1);
  }
  if (reported) return Step::nothing();
  if (updating) return Step::lookAgain(now + grace);
  if (now - *goneSince >= grace) {
    reported = true;
    return Step::deleted();
  }
  return Step::lookAgain(*goneSince + grace + 1);
}

}  // namespace MacHealth
