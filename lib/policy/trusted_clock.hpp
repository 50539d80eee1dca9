#pragma once

#include <memory>
#include <optional>
#include <string>

#include "lib/policy/continuous_clock_source.hpp"
#include "lib/policy/trusted_now.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacPolicy {

// Tells the time from the last verified server reading plus the time elapsed
// since on the continuous clock of the same boot, so that setting the wall
// clock cannot move it. Without a reading of this boot it answers the wall
// clock, marked provisional.
//
// A plain value: it reads the machine only through its source and keeps no
// lock; its owner serialises access.
class TrustedClock {
 public:
  // One adopted reading and where on the continuous clock it was taken.
  struct Anchor {
    platform::Date serverTime;
    double continuousSeconds = 0;
    std::string bootSession;
    std::optional<std::string> kid;

    bool operator==(const Anchor&) const = default;
  };

  // A wall clock further than this from trusted time, in seconds, has jumped.
  static constexpr double jumpTolerance = 120;

  // Throws std::invalid_argument for a null source.
  explicit TrustedClock(std::shared_ptr<const ContinuousClockSource> source,
                        std::optional<Anchor> anchor = std::nullopt);

  // `trusted` with the anchor's server time plus the continuous seconds since
  // (never less than none) when the anchor is of this boot; else
  // `provisional` with the wall clock.
  TrustedNow now() const;

  // Takes a verified server reading as the anchor unless it is earlier than
  // trusted now: trusted time never moves backwards. While provisional every
  // reading is taken. A server time that is not finite is never taken.
  bool adopt(platform::Date serverTime, std::optional<std::string> kid);

  // Takes a stored anchor, unchanged, when it is of this boot, not from later
  // in this boot than now, and moves trusted time strictly forward.
  bool restore(const Anchor& stored);

  // The wall clock minus trusted now in seconds (positive when the wall clock
  // is ahead); absent while provisional.
  std::optional<double> wallClockOffset() const;
  // That offset when its size exceeds jumpTolerance; else absent.
  std::optional<double> wallClockJump() const;

  const std::optional<Anchor>& anchor() const { return anchor_; }
  const ContinuousClockSource& source() const { return *source_; }

 private:
  std::shared_ptr<const ContinuousClockSource> source_;
  std::optional<Anchor> anchor_;
};

// The anchor file's form: "serverTime" (milliseconds since 1970),
// "continuousSeconds" and "bootSession" are required; "kid" is written only
// when present and may be missing.
void to_json(platform::json::Json& out, const TrustedClock::Anchor& anchor);
void from_json(const platform::json::Json& in, TrustedClock::Anchor& anchor);

}  // namespace MacPolicy
