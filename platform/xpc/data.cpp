#include "platform/xpc/data.hpp"

#include "platform/json/json.hpp"

namespace platform::xpc {

json::Json dataValue(ByteView bytes) { return json::Json(json::base64Encode(bytes)); }

std::optional<Bytes> dataFrom(const json::Json& value) {
  try {
    return json::get<Bytes>(value);
  } catch (const json::DecodeError&) {
    return std::nullopt;
  }
}

}  // namespace platform::xpc
