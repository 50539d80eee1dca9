#pragma once

// HPKE (RFC 9180) in base mode for one suite: DHKEM(X25519, HKDF-SHA256),
// HKDF-SHA256 and ChaCha20-Poly1305, for a single message (sequence number
// 0). OpenSSL 3.0 has no HPKE of its own; this is the RFC's key schedule over
// the platform's X25519, HKDF and AEAD.
//
//   auto sealed = Hpke::seal(recipientPublicKey, info, aad, plaintext);
//   auto opened = Hpke::open(recipientPrivateKey, sealed.enc, info, aad, sealed.ct);

#include <optional>

#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"

namespace MacKey::Hpke {

struct Sealed {
  platform::Bytes enc;  // the sender's ephemeral public key, 32 bytes
  platform::Bytes ct;   // ciphertext with the 16-byte tag
};

// Seals with a fresh ephemeral key. Throws platform::crypto::CryptoError for
// a recipient key that is not a valid 32-byte X25519 key.
Sealed seal(platform::ByteView recipientPublicKey, platform::ByteView info, platform::ByteView aad,
            platform::ByteView plaintext);

// The same with the ephemeral private key given, so the RFC's test vectors
// can be checked. Never for real use: a reused ephemeral key reuses the
// AEAD key and nonce.
Sealed sealWithEphemeral(platform::ByteView recipientPublicKey, platform::ByteView info,
                         platform::ByteView aad, platform::ByteView plaintext,
                         const platform::crypto::SecretBytes& ephemeralPrivateKey);

// The plaintext, or nothing when the tag does not verify (wrong key, info,
// aad or altered bytes). Throws CryptoError for keys of the wrong size or a
// weak encapsulated key.
std::optional<platform::crypto::SecretBytes> open(
    const platform::crypto::SecretBytes& recipientPrivateKey, platform::ByteView enc,
    platform::ByteView info, platform::ByteView aad, platform::ByteView ct);

// The AEAD key and base nonce the key schedule gives, for the vectors.
struct Context {
  platform::crypto::SecretBytes key;
  platform::crypto::SecretBytes baseNonce;
};
Context keySchedule(const platform::crypto::SecretBytes& sharedSecret, platform::ByteView info);
platform::crypto::SecretBytes encapsulatedSecret(platform::ByteView dh, platform::ByteView enc,
                                                 platform::ByteView recipientPublicKey);

}  // namespace MacKey::Hpke
