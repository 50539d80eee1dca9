#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"

namespace platform::crypto {

// Bytes from the system's cryptographically secure generator. Each throws
// CryptoError::Kind::randomUnavailable when the generator cannot deliver;
// it never hands back bytes that are not random.
void fillRandom(std::span<std::uint8_t> out);
Bytes randomBytes(std::size_t count);
SecretBytes randomSecret(std::size_t count);

}  // namespace platform::crypto
