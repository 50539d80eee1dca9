#include "lib/policy/continuous_clock_source.hpp"

#include <stdexcept>

namespace MacPolicy {

PlatformClockSource::PlatformClockSource(std::shared_ptr<const platform::Clock> clock)
    : clock_(std::move(clock)) {
  if (!clock_) throw std::invalid_argument("PlatformClockSource needs a clock");
}

double PlatformClockSource::continuousSeconds() const { return clock_->continuousSeconds(); }

std::string PlatformClockSource::bootSession() const { return clock_->bootSessionId(); }

platform::Date PlatformClockSource::wallNow() const { return clock_->now(); }

}  // namespace MacPolicy
