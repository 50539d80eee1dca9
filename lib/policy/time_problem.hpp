#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "platform/core/raw_values.hpp"

namespace MacPolicy {

// Why there is no new time reading. Its word is reported with the health
// while the clock is provisional; words through rawValue/fromRawValue.
enum class TimeProblem {
  offline,      // the network path is down
  signingOff,   // the backend has its time signing switched off
  unreachable,  // no HTTP answer
  notMarvane,   // an answer that is not a usable signed time answer
  refused,      // a signed answer that failed verification
};

inline constexpr platform::RawValueTable<TimeProblem, 5> kTimeProblemWords{{
    {TimeProblem::offline, "offline"},
    {TimeProblem::signingOff, "signing_off"},
    {TimeProblem::unreachable, "unreachable"},
    {TimeProblem::notMarvane, "not_marvane"},
    {TimeProblem::refused, "refused"},
}};
constexpr const auto& rawValueTable(TimeProblem) { return kTimeProblemWords; }

}  // namespace MacPolicy
