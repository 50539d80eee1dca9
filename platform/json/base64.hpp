#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.hpp"

namespace platform::json {

// Standard Base64 (RFC 4648 alphabet with "+" and "/"), the last group padded
// with "=", no line breaks.
std::string base64Encode(ByteView bytes);

// Strict decoding: the length must be a multiple of four, only the alphabet
// may appear, padding only at the end (at most two "="), no white space.
// Gives nothing for any other text.
std::optional<Bytes> base64Decode(std::string_view text);

}  // namespace platform::json
