#include "platform/crypto/hkdf.hpp"

#include <openssl/core_names.h>
#include <openssl/params.h>

#include <array>
#include <string>

#include "platform/crypto/openssl_support.hpp"

namespace platform::crypto {
namespace {

void requireLength(std::size_t length) {
  if (length > kHkdfSha256MaxLength) {
    throw CryptoError(CryptoError::Kind::badLength, "crypto: HKDF-SHA256 gives at most " +
                                                        std::to_string(kHkdfSha256MaxLength) +
                                                        " bytes, not " + std::to_string(length));
  }
}

OSSL_PARAM octets(const char* name, ByteView bytes) {
  // OpenSSL copies parameters and never writes through this pointer.
  return OSSL_PARAM_construct_octet_string(
      name, const_cast<unsigned char*>(detail::dataOrEmpty(bytes)), bytes.size());
}

// One run of OpenSSL's HKDF in the given mode. key is the input keying
// material (extract, both) or the pseudorandom key (expand).
SecretBytes runHkdf(int mode, ByteView key, ByteView salt, ByteView info, std::size_t length) {
  SecretBytes out = SecretBytes::zeroed(length);
  if (length == 0) return out;
  const detail::KdfPtr kdf{EVP_KDF_fetch(nullptr, "HKDF", nullptr)};
  const detail::KdfCtxPtr ctx{kdf ? EVP_KDF_CTX_new(kdf.get()) : nullptr};
  if (!ctx) detail::throwLibraryError("HKDF-SHA256");

  char digest[] = "SHA256";
  std::array<OSSL_PARAM, 6> params{};
  std::size_t count = 0;
  params[count++] = OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0);
  params[count++] = OSSL_PARAM_construct_int(OSSL_KDF_PARAM_MODE, &mode);
  params[count++] = octets(OSSL_KDF_PARAM_KEY, key);
  // Absent and empty are the same to HKDF; leaving them out spares OpenSSL
  // zero-length parameters.
  if (!salt.empty()) params[count++] = octets(OSSL_KDF_PARAM_SALT, salt);
  if (!info.empty()) params[count++] = octets(OSSL_KDF_PARAM_INFO, info);
  params[count] = OSSL_PARAM_construct_end();

  if (EVP_KDF_derive(ctx.get(), out.mutableView().data(), out.size(), params.data()) != 1) {
    detail::throwLibraryError("HKDF-SHA256");
  }
  return out;
}

}  // namespace

SecretBytes hkdfSha256(ByteView ikm, ByteView salt, ByteView info, std::size_t length) {
  requireLength(length);
  return runHkdf(EVP_KDF_HKDF_MODE_EXTRACT_AND_EXPAND, ikm, salt, info, length);
}

SecretBytes hkdfSha256Extract(ByteView ikm, ByteView salt) {
  return runHkdf(EVP_KDF_HKDF_MODE_EXTRACT_ONLY, ikm, salt, {}, 32);
}

SecretBytes hkdfSha256Expand(ByteView prk, ByteView info, std::size_t length) {
  requireLength(length);
  return runHkdf(EVP_KDF_HKDF_MODE_EXPAND_ONLY, prk, {}, info, length);
}

}  // namespace platform::crypto
