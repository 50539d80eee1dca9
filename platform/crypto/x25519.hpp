#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"

// X25519 key agreement (RFC 7748) over raw 32-byte keys.
namespace platform::crypto::x25519 {

inline constexpr std::size_t kPrivateKeySize = 32;
inline constexpr std::size_t kPublicKeySize = 32;
inline constexpr std::size_t kSharedSecretSize = 32;

using PublicKey = std::array<std::uint8_t, kPublicKeySize>;

struct KeyPair {
  SecretBytes privateKey;  // the 32-byte scalar as drawn (clamped when used)
  PublicKey publicKey;
};

// A fresh key pair from the secure random generator.
KeyPair generateKeyPair();

// The public key of a private key. Throws CryptoError::Kind::badKeySize
// unless the key is 32 bytes.
PublicKey publicKeyFromPrivate(ByteView privateKey);

// The 32-byte shared secret of a private key and the peer's public key.
// Throws CryptoError:
// - Kind::badKeySize when either key is not 32 bytes;
// - Kind::weakKey when the result is all zeros, that is the peer's key is a
//   point of small order: such a "secret" is known to anyone, and the check
//   RFC 7748 section 6.1 asks for is made here so no caller can skip it.
// It throws rather than returning an empty value because no caller has a
// sensible way on without the secret; the failure is one of the input.
SecretBytes sharedSecret(ByteView privateKey, ByteView peerPublicKey);

}  // namespace platform::crypto::x25519
