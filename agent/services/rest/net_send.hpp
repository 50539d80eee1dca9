#pragma once

// One call to the network extension's service with a JSON payload: `done` runs on the caller's
// thread with whether any reply came (none: no service, refused, or no answer in time).

#include <functional>

#include "platform/core/bytes.hpp"

namespace MarvaneRest {

using NetSend = std::function<void(platform::Bytes payload, std::function<void(bool taken)> done)>;

}  // namespace MarvaneRest
