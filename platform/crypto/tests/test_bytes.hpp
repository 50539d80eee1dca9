#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/crypto/hex.hpp"

namespace platform::crypto::testing {

// The bytes of a hexadecimal test vector; a typo in a vector fails loudly.
inline Bytes unhex(std::string_view text) {
  auto bytes = fromHex(text);
  if (!bytes) throw std::invalid_argument("bad hex in test vector: " + std::string(text));
  return *bytes;
}

}  // namespace platform::crypto::testing
