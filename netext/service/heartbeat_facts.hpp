#pragma once

// What the owner of the enforced state tells the heartbeat sender about the machine at the
// moment of each post, and the seams through which the sender and the time keeper reach that
// owner. The owner implements the seams under its state lock; tests use fakes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lib/health/health_ledger.hpp"
#include "lib/policy/policy_document.hpp"
#include "lib/policy/time_problem.hpp"
#include "platform/clock/clock.hpp"
#include "platform/core/date.hpp"

namespace netext::service {

struct HeartbeatFacts {
  // The owner's ledger, with the net and dns layers recorded as the facts are taken.
  MacHealth::HealthLedger ledger;
  // The version and hash of the enforced policy document (policyHashOf).
  std::int64_t policyVersion = 0;
  std::string policyHash;
  // The rules version of the bundle in force (rulesVersionOf); none without a bundle.
  std::optional<std::int64_t> rulesVersion;
  // The trusted now; none while the trusted clock is provisional.
  std::optional<platform::Date> trustedTime;
  // The boot session identifier (bootSessionID).
  std::string bootSession;
  // The ledger's net layer is on or degraded (netOnIn).
  bool netOn = false;

  friend bool operator==(const HeartbeatFacts&, const HeartbeatFacts&) = default;
};

// The hash the heartbeat carries for a policy document: SHA-256 of its shared JSON coding (keys
// sorted, dates in milliseconds since 1970), the first 8 bytes as 16 lower-case hex digits.
std::string policyHashOf(const MacPolicy::PolicyDocument& document);

// A bundle's rules version as the heartbeat's signed integer: capped at the largest one.
std::int64_t rulesVersionOf(std::uint64_t rulesVersion);

// Whether the ledger's net layer is on or degraded.
bool netOnIn(const MacHealth::HealthLedger& ledger);

// The boot session identifier: the same while the machine is up, new after every boot, as
// the clock knows it (a system clock reads it when it is made, and is not made without one).
std::string bootSessionID(const platform::Clock& clock);

// What the heartbeat sender reads of the owner of the enforced state. Each call takes and
// releases the owner's state lock itself; the caller holds no lock.
class HeartbeatFactsSource {
 public:
  virtual ~HeartbeatFactsSource() = default;
  // The facts for one post.
  virtual HeartbeatFacts heartbeatFacts() = 0;
  // Whether the content filter runs.
  virtual bool filterRunning() = 0;
};

// What the time keeper hands the owner of the enforced state. Each call takes and releases the
// owner's state lock itself.
class TrustedTimeSink {
 public:
  virtual ~TrustedTimeSink() = default;
  // A verified server reading: the owner clears its time problem and anchors its trusted
  // clock to the reading when the clock takes it; then it checks for a clock jump.
  virtual void adoptServerTime(platform::Date serverTime, std::optional<std::string> kid,
                               double roundTrip) = 0;
  // Why the time is not trusted now.
  virtual void setTimeProblem(MacPolicy::TimeProblem problem) = 0;
  // The system clock was set: the owner's clock-jump check with this occasion word.
  virtual void checkClockJump(std::string_view occasion) = 0;
};

// How the owner and the time keeper queue heartbeat events; the heartbeat sender implements it.
class HeartbeatEvents {
 public:
  virtual ~HeartbeatEvents() = default;
  // Queues one event; returns at once.
  virtual void record(std::string kind, platform::Date at, std::optional<std::string> detail) = 0;
};

}  // namespace netext::service
