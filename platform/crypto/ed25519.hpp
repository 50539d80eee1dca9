#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"

// Ed25519 signatures (RFC 8032) over raw keys: a private key is the 32-byte
// seed, a public key the 32-byte encoded point, a signature 64 bytes.
namespace platform::crypto::ed25519 {

inline constexpr std::size_t kPrivateKeySize = 32;
inline constexpr std::size_t kPublicKeySize = 32;
inline constexpr std::size_t kSignatureSize = 64;

using PublicKey = std::array<std::uint8_t, kPublicKeySize>;
using Signature = std::array<std::uint8_t, kSignatureSize>;

struct KeyPair {
  SecretBytes privateKey;  // the 32-byte seed
  PublicKey publicKey;
};

// A fresh key pair from the secure random generator.
KeyPair generateKeyPair();

// The public key of a private seed. Throws CryptoError::Kind::badKeySize
// unless the seed is 32 bytes.
PublicKey publicKeyFromPrivate(ByteView privateKey);

// The signature of message under the private seed. Throws
// CryptoError::Kind::badKeySize unless the seed is 32 bytes.
Signature sign(ByteView privateKey, ByteView message);

// Whether signature is a valid signature of message by publicKey. Any input
// of the wrong size, a public key that is not a point, or a non-canonical
// signature gives false; it never throws.
bool verify(ByteView publicKey, ByteView message, ByteView signature) noexcept;

}  // namespace platform::crypto::ed25519
