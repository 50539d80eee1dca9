/*
 * Makes X25519 key pairs and computes shared secrets through OpenSSL. Raw key bytes are wrapped as
 * OpenSSL keys by the detail helpers, which reject wrong sizes; the derived secret is written
 * straight into a SecretBytes. An all-zero secret is reported as a weak peer key, not as a library
 * failure.
 */
#include "platform/crypto/x25519.hpp"

#include <openssl/crypto.h>
#include <openssl/err.h>

#include "platform/crypto/openssl_support.hpp"
#include "platform/crypto/random.hpp"

namespace platform::crypto::x25519 {
namespace {

// Clears OpenSSL's per-thread error queue first, so the entry left by a refused derivation is not
// mistaken for the cause of a later failure.
[[noreturn]] void throwWeakKey() {
  ERR_clear_error();
  throw CryptoError(CryptoError::Kind::weakKey,
                    "crypto: X25519 peer key is of small order (all-zero shared secret)");
}

// CRYPTO_memcmp does not stop at the first difference, so its timing does not show where the
// secret's first nonzero byte lies. The size test keeps the read within kZeros.
bool allZero(ByteView bytes) {
  static constexpr std::uint8_t kZeros[kSharedSecretSize] = {};
  return bytes.size() == kSharedSecretSize &&
         CRYPTO_memcmp(bytes.data(), kZeros, bytes.size()) == 0;
}

}  // namespace

KeyPair generateKeyPair() {
  SecretBytes privateKey = randomSecret(kPrivateKeySize);
  // Must come before the move below, which empties privateKey.
  const PublicKey publicKey = publicKeyFromPrivate(privateKey.view());
  return KeyPair{std::move(privateKey), publicKey};
}

PublicKey publicKeyFromPrivate(ByteView privateKey) {
  const detail::PkeyPtr key =
      detail::rawPrivateKey(EVP_PKEY_X25519, privateKey, "X25519 private key");
  PublicKey publicKey{};
  // Passed in as the buffer's capacity and overwritten with the number of bytes written.
  std::size_t length = publicKey.size();
  if (EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &length) != 1 ||
      length != publicKey.size()) {
    detail::throwLibraryError("X25519 public key");
  }
  return publicKey;
}

// Both keys are loaded before the derivation, so a wrong size has already thrown by then and a
// failed derivation can be read as a weak key.
SecretBytes sharedSecret(ByteView privateKey, ByteView peerPublicKey) {
  const detail::PkeyPtr own =
      detail::rawPrivateKey(EVP_PKEY_X25519, privateKey, "X25519 private key");
  const detail::PkeyPtr peer =
      detail::rawPublicKey(EVP_PKEY_X25519, peerPublicKey, "X25519 peer public key");
  const detail::PkeyCtxPtr ctx{EVP_PKEY_CTX_new_from_pkey(nullptr, own.get(), nullptr)};
  if (!ctx || EVP_PKEY_derive_init(ctx.get()) != 1) detail::throwLibraryError("X25519 agreement");
  if (EVP_PKEY_derive_set_peer(ctx.get(), peer.get()) != 1) {
    detail::throwLibraryError("X25519 peer key");
  }
  SecretBytes secret = SecretBytes::zeroed(kSharedSecretSize);
  std::size_t length = secret.size();
  // OpenSSL refuses to derive an all-zero secret; with keys of the right size
  // that is the only way the derivation fails.
  if (EVP_PKEY_derive(ctx.get(), secret.mutableView().data(), &length) != 1) throwWeakKey();
  if (length != kSharedSecretSize) detail::throwLibraryError("X25519 agreement");
  // Also covers a derivation that reports success yet yields only zeros.
  if (allZero(secret.view())) throwWeakKey();
  return secret;
}

}  // namespace platform::crypto::x25519
