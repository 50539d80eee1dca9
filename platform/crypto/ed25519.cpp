#include "platform/crypto/ed25519.hpp"

#include <openssl/err.h>

#include "platform/crypto/openssl_support.hpp"
#include "platform/crypto/random.hpp"

namespace platform::crypto::ed25519 {
namespace {

detail::PkeyPtr privateKeyOf(ByteView seed) {
  return detail::rawPrivateKey(EVP_PKEY_ED25519, seed, "Ed25519 private key");
}

}  // namespace

KeyPair generateKeyPair() {
  SecretBytes seed = randomSecret(kPrivateKeySize);
  const PublicKey publicKey = publicKeyFromPrivate(seed.view());
  return KeyPair{std::move(seed), publicKey};
}

PublicKey publicKeyFromPrivate(ByteView privateKey) {
  const detail::PkeyPtr key = privateKeyOf(privateKey);
  PublicKey publicKey{};
  std::size_t length = publicKey.size();
  if (EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &length) != 1 ||
      length != publicKey.size()) {
    detail::throwLibraryError("Ed25519 public key");
  }
  return publicKey;
}

Signature sign(ByteView privateKey, ByteView message) {
  const detail::PkeyPtr key = privateKeyOf(privateKey);
  const detail::MdCtxPtr ctx{EVP_MD_CTX_new()};
  // Ed25519 hashes the message itself: no digest is named.
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
    detail::throwLibraryError("Ed25519 signing");
  }
  Signature signature{};
  std::size_t length = signature.size();
  if (EVP_DigestSign(ctx.get(), signature.data(), &length, detail::dataOrEmpty(message),
                     message.size()) != 1 ||
      length != signature.size()) {
    detail::throwLibraryError("Ed25519 signing");
  }
  return signature;
}

bool verify(ByteView publicKey, ByteView message, ByteView signature) noexcept {
  if (publicKey.size() != kPublicKeySize || signature.size() != kSignatureSize) return false;
  // A refused signature leaves reasons on OpenSSL's error queue; they are an
  // answer here, not an error, so they are dropped again.
  ERR_set_mark();
  const detail::PkeyPtr key{
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size())};
  const detail::MdCtxPtr ctx{EVP_MD_CTX_new()};
  const bool valid = key && ctx &&
                     EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                     EVP_DigestVerify(ctx.get(), signature.data(), signature.size(),
                                      detail::dataOrEmpty(message), message.size()) == 1;
  ERR_pop_to_mark();
  return valid;
}

}  // namespace platform::crypto::ed25519
