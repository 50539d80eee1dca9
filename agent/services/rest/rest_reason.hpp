#pragma once

// Why an application rests and until when: the answer of the resting rules, the subject of the
// block window and what its words follow.

#include <optional>

#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"

namespace MarvaneRest {

struct RestReason {
  enum class Kind {
    always,              // an always rule
    limitReached,        // a daily limit used up; until the next local midnight
    blockedTime,         // inside a blocked window; until its end
    outsideAllowedTime,  // outside every allowed window; until the earliest next start
    sleep,               // Sleep mode; until the end of its window
    sos,                 // Urge SOS; until its end
    newApp,              // new apps stay closed and this one is not known
  };

  Kind kind = Kind::always;
  std::optional<platform::Date> until = std::nullopt;

  bool operator==(const RestReason&) const = default;
};

inline constexpr platform::RawValueTable<RestReason::Kind, 7> kRestReasonKindWords{{
    {RestReason::Kind::always, "always"},
    {RestReason::Kind::limitReached, "limitReached"},
    {RestReason::Kind::blockedTime, "blockedTime"},
    {RestReason::Kind::outsideAllowedTime, "outsideAllowedTime"},
    {RestReason::Kind::sleep, "sleep"},
    {RestReason::Kind::sos, "sos"},
    {RestReason::Kind::newApp, "newApp"},
}};
constexpr const auto& rawValueTable(RestReason::Kind) { return kRestReasonKindWords; }

}  // namespace MarvaneRest
