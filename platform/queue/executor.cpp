/*
 * Turns the seconds callers give into delays, intervals and due times within the executor's
 * limits.
 */
#include "platform/queue/executor.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

double Executor::validDelay(double seconds) {
  // Comparisons with NaN are false, so clamp alone would not catch it.
  if (std::isnan(seconds)) throw std::invalid_argument("timer delay is not a number");
  return std::clamp(seconds, 0.0, kMaxDelaySeconds);
}

double Executor::validInterval(double seconds) {
  if (std::isnan(seconds) || seconds <= 0) {
    throw std::invalid_argument("repeating timer interval must be positive");
  }
  return std::min(seconds, kMaxDelaySeconds);
}

double Executor::nextDue(double due, double interval, double now) {
  const double next = due + interval;
  // Due at 10 with interval 5: at 12 the next run is 15, at 17 it is 22.
  return next > now ? next : now + interval;
}

}  // namespace platform
