#pragma once

// One call to the network extension's service with a JSON payload: `done` runs on the caller's
// thread with the reply, or none (no service, refused, or no answer in time).

#include <functional>
#include <optional>

#include "platform/core/bytes.hpp"

namespace MarvaneRest {

using NetReply = std::function<void(std::optional<platform::Bytes> reply)>;
using NetSend = std::function<void(platform::Bytes payload, NetReply done)>;

}  // namespace MarvaneRest
