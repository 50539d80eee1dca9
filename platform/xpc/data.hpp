#pragma once

// Byte strings as they travel in a message's argument or reply: Base64 text
// in a JSON string, as the JSON coder writes bytes.

#include <optional>

#include "platform/core/bytes.hpp"
#include "platform/json/json_fwd.hpp"

namespace platform::xpc {

json::Json dataValue(ByteView bytes);

// The bytes of a value that is Base64 text; nothing for any other value.
std::optional<Bytes> dataFrom(const json::Json& value);

}  // namespace platform::xpc
