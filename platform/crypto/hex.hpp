#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.hpp"

namespace platform::crypto {

// Two lower-case hexadecimal digits per byte, in order, no separator: the
// usual text form of digests.
std::string toHex(ByteView bytes);

// The bytes of a hexadecimal text (digits of either case, an even count, no
// separators or prefix); nothing for any other text.
std::optional<Bytes> fromHex(std::string_view text);

}  // namespace platform::crypto
