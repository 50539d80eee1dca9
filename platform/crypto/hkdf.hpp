#pragma once

#include <cstddef>

#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"

// HKDF with SHA-256 (RFC 5869). The derived bytes are key material and come
// back as SecretBytes. An empty salt stands for the RFC's default (32 zero
// bytes, which HMAC treats the same).
namespace platform::crypto {

// The most bytes one derivation can give: 255 blocks of 32 bytes.
inline constexpr std::size_t kHkdfSha256MaxLength = 255 * 32;

// Extract then expand: length bytes of output keying material. Throws
// CryptoError::Kind::badLength when length exceeds kHkdfSha256MaxLength.
// A length of 0 gives no bytes.
SecretBytes hkdfSha256(ByteView ikm, ByteView salt, ByteView info, std::size_t length);

// The two halves on their own, for protocols that label each step (HPKE).
// Extract gives the 32-byte pseudorandom key; expand stretches one into
// length bytes (same length rule as above).
SecretBytes hkdfSha256Extract(ByteView ikm, ByteView salt);
SecretBytes hkdfSha256Expand(ByteView prk, ByteView info, std::size_t length);

}  // namespace platform::crypto
