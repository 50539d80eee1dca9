#pragma once

#include <string>
#include <string_view>

#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacPolicy {

// The backend's signed time reading: when it answered, repeating the nonce of
// the request it answers.
struct TimeToken {
  // The schema tag of this form of token (the field `schema` holds it).
  static constexpr std::string_view schemaTag = "time/v1";

  TimeToken() = default;
  TimeToken(platform::Date serverTime, std::string nonce)
      : serverTime(serverTime), nonce(std::move(nonce)) {}

  std::string schema{schemaTag};
  platform::Date serverTime;
  std::string nonce;

  bool operator==(const TimeToken&) const = default;
};

// All three keys are required; the date is milliseconds since 1970.
void to_json(platform::json::Json& out, const TimeToken& token);
void from_json(const platform::json::Json& in, TimeToken& token);

}  // namespace MacPolicy
