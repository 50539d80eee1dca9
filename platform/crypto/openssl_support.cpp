#include "platform/crypto/openssl_support.hpp"

#include <openssl/err.h>

#include <array>
#include <string>

namespace platform::crypto::detail {

void throwLibraryError(std::string_view operation) {
  std::string message = "crypto: " + std::string(operation) + " failed";
  if (const unsigned long code = ERR_peek_last_error(); code != 0) {
    std::array<char, 256> reason{};
    ERR_error_string_n(code, reason.data(), reason.size());
    message += ": ";
    message += reason.data();
  }
  ERR_clear_error();
  throw CryptoError(CryptoError::Kind::library, message);
}

void requireSize(ByteView bytes, std::size_t expected, CryptoError::Kind kind,
                 std::string_view what) {
  if (bytes.size() == expected) return;
  throw CryptoError(kind, "crypto: " + std::string(what) + " must be " + std::to_string(expected) +
                              " bytes, not " + std::to_string(bytes.size()));
}

const unsigned char* dataOrEmpty(ByteView bytes) noexcept {
  static constexpr unsigned char kNothing = 0;
  return bytes.empty() ? &kNothing : bytes.data();
}

PkeyPtr rawPrivateKey(int type, ByteView key, std::string_view what) {
  requireSize(key, 32, CryptoError::Kind::badKeySize, what);
  PkeyPtr pkey{EVP_PKEY_new_raw_private_key(type, nullptr, key.data(), key.size())};
  if (!pkey) throwLibraryError(what);
  return pkey;
}

PkeyPtr rawPublicKey(int type, ByteView key, std::string_view what) {
  requireSize(key, 32, CryptoError::Kind::badKeySize, what);
  PkeyPtr pkey{EVP_PKEY_new_raw_public_key(type, nullptr, key.data(), key.size())};
  if (!pkey) throwLibraryError(what);
  return pkey;
}

}  // namespace platform::crypto::detail
