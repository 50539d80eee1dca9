#include "lib/policy/trusted_clock.hpp"

#include <cmath>
#include <stdexcept>

#include "platform/json/json.hpp"

namespace MacPolicy {

namespace json = platform::json;

TrustedClock::TrustedClock(std::shared_ptr<const ContinuousClockSource> source,
                           std::optional<Anchor> anchor)
    : source_(std::move(source)), anchor_(std::move(anchor)) {
  if (!source_) throw std::invalid_argument("TrustedClock needs a clock source");
}

TrustedNow TrustedClock::now() const {
  if (anchor_ && anchor_->bootSession == source_->bootSession()) {
    double elapsed = source_->continuousSeconds() - anchor_->continuousSeconds;
    // Written so that a reading that is not a number counts as no time.
    if (!(elapsed > 0)) elapsed = 0;
    return TrustedNow::trusted(anchor_->serverTime.adding(elapsed));
  }
  return TrustedNow::provisional(source_->wallNow());
}

bool TrustedClock::adopt(platform::Date serverTime, std::optional<std::string> kid) {
  // A time that is not finite would compare as never earlier and then poison
  // every answer after it.
  if (!std::isfinite(serverTime.secondsSince1970())) return false;
  const TrustedNow current = now();
  if (current.isTrusted() && serverTime < current.date()) return false;
  anchor_ =
      Anchor{serverTime, source_->continuousSeconds(), source_->bootSession(), std::move(kid)};
  return true;
}

bool TrustedClock::restore(const Anchor& stored) {
  if (stored.bootSession != source_->bootSession()) return false;
  if (!std::isfinite(stored.serverTime.secondsSince1970())) return false;
  const double continuous = source_->continuousSeconds();
  // Written so that a stored reading that is not a number is refused.
  if (!(stored.continuousSeconds <= continuous)) return false;
  const platform::Date candidate = stored.serverTime.adding(continuous - stored.continuousSeconds);
  const TrustedNow current = now();
  if (current.isTrusted() && candidate <= current.date()) return false;
  anchor_ = stored;
  return true;
}

std::optional<double> TrustedClock::wallClockOffset() const {
  const TrustedNow current = now();
  if (!current.isTrusted()) return std::nullopt;
  return source_->wallNow().since(current.date());
}

std::optional<double> TrustedClock::wallClockJump() const {
  const auto offset = wallClockOffset();
  if (offset && std::fabs(*offset) > jumpTolerance) return offset;
  return std::nullopt;
}

void to_json(json::Json& out, const TrustedClock::Anchor& anchor) {
  out = json::Json::object();
  json::write(out, "serverTime", anchor.serverTime);
  json::write(out, "continuousSeconds", anchor.continuousSeconds);
  json::write(out, "bootSession", anchor.bootSession);
  json::write(out, "kid", anchor.kid);
}

void from_json(const json::Json& in, TrustedClock::Anchor& anchor) {
  json::requireObject(in, "clock anchor");
  anchor.serverTime = json::read<platform::Date>(in, "serverTime");
  anchor.continuousSeconds = json::read<double>(in, "continuousSeconds");
  anchor.bootSession = json::read<std::string>(in, "bootSession");
  anchor.kid = json::readOptional<std::string>(in, "kid");
}

}  // namespace MacPolicy
