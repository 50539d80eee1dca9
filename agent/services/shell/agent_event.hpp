#pragma once

// One event of the agent for the network extension, sent alone as a JSON array of one object
// with sorted keys: "at" (milliseconds since 1970), "detail" (left out when absent), "kind".
//
//   net.report(AgentEvent::encoded("accessibility_off", std::nullopt, now));

#include <optional>
#include <string>

#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"

namespace MarvaneShell::AgentEvent {

platform::Bytes encoded(const std::string& kind, const std::optional<std::string>& detail,
                        platform::Date at);

}  // namespace MarvaneShell::AgentEvent
