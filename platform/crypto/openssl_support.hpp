#pragma once

// Internal to the crypto module: owners for OpenSSL objects and the common
// checks and error reporting. Not for use outside platform/crypto.

#include <openssl/evp.h>
#include <openssl/kdf.h>

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/crypto/crypto_error.hpp"

namespace platform::crypto::detail {

struct PkeyFree {
  void operator()(EVP_PKEY* p) const noexcept { EVP_PKEY_free(p); }
};
struct PkeyCtxFree {
  void operator()(EVP_PKEY_CTX* p) const noexcept { EVP_PKEY_CTX_free(p); }
};
struct MdCtxFree {
  void operator()(EVP_MD_CTX* p) const noexcept { EVP_MD_CTX_free(p); }
};
struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* p) const noexcept { EVP_CIPHER_CTX_free(p); }
};
struct KdfFree {
  void operator()(EVP_KDF* p) const noexcept { EVP_KDF_free(p); }
};
struct KdfCtxFree {
  void operator()(EVP_KDF_CTX* p) const noexcept { EVP_KDF_CTX_free(p); }
};

using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;
using CipherCtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;
using KdfPtr = std::unique_ptr<EVP_KDF, KdfFree>;
using KdfCtxPtr = std::unique_ptr<EVP_KDF_CTX, KdfCtxFree>;

// Throws CryptoError::Kind::library naming the operation and OpenSSL's reason,
// and empties this thread's OpenSSL error queue so no stale error outlives
// the call.
[[noreturn]] void throwLibraryError(std::string_view operation);

// Throws CryptoError of the given kind unless bytes has exactly the expected size.
void requireSize(ByteView bytes, std::size_t expected, CryptoError::Kind kind,
                 std::string_view what);

// A pointer OpenSSL can read zero bytes from: an empty view may carry a null
// pointer, which some OpenSSL entry points refuse even with a zero length.
const unsigned char* dataOrEmpty(ByteView bytes) noexcept;

// Private and public keys of the raw 32-byte Curve25519 forms (Ed25519, X25519).
PkeyPtr rawPrivateKey(int type, ByteView key, std::string_view what);
PkeyPtr rawPublicKey(int type, ByteView key, std::string_view what);

}  // namespace platform::crypto::detail
