#pragma once

#include <cstddef>
#include <optional>

#include "platform/core/bytes.hpp"

// ChaCha20-Poly1305 authenticated encryption (RFC 8439): a 32-byte key, a
// 12-byte nonce that must never repeat under one key, and a 16-byte tag
// appended to the ciphertext.
namespace platform::crypto::chacha20poly1305 {

inline constexpr std::size_t kKeySize = 32;
inline constexpr std::size_t kNonceSize = 12;
inline constexpr std::size_t kTagSize = 16;

// The ciphertext followed by the tag (plaintext size + 16 bytes). aad is
// authenticated, not encrypted. Throws CryptoError::Kind::badKeySize or
// badNonceSize for keys or nonces of the wrong length.
Bytes seal(ByteView key, ByteView nonce, ByteView plaintext, ByteView aad);

// The plaintext of sealed (ciphertext followed by tag), or nothing when the
// tag does not match the key, nonce, ciphertext and aad, or sealed is too
// short to hold a tag. No unauthenticated byte is ever returned. Throws like
// seal() for keys or nonces of the wrong length.
std::optional<Bytes> open(ByteView key, ByteView nonce, ByteView sealed, ByteView aad);

}  // namespace platform::crypto::chacha20poly1305
