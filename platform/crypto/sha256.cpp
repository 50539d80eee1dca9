/*
 * Computes SHA-256 through OpenSSL's EVP interface, either in one call or over a message fed in
 * chunks. The hasher owns one digest context from construction on; update() and finish() reach it
 * through context(), and finish() reinitialises it for the next message.
 */
#include "platform/crypto/sha256.hpp"

#include "platform/crypto/openssl_support.hpp"

namespace platform::crypto {

Sha256Digest sha256(ByteView data) {
  Sha256Digest digest{};
  unsigned int length = 0;
  // OpenSSL reports how many bytes it wrote; a count other than the array's 32 is treated as a
  // failure, so no partly filled digest is returned.
  if (EVP_Digest(detail::dataOrEmpty(data), data.size(), digest.data(), &length, EVP_sha256(),
                 nullptr) != 1 ||
      length != digest.size()) {
    detail::throwLibraryError("SHA-256");
  }
  return digest;
}

void Sha256::Free::operator()(evp_md_ctx_st* ctx) const noexcept { EVP_MD_CTX_free(ctx); }

Sha256::Sha256() : ctx_(EVP_MD_CTX_new()) {
  if (!ctx_ || EVP_DigestInit_ex2(ctx_.get(), EVP_sha256(), nullptr) != 1) {
    detail::throwLibraryError("SHA-256 start");
  }
}

Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

// A null pointer can only mean moved-from, because the constructor throws rather than leave one
// behind.
evp_md_ctx_st* Sha256::context() {
  if (!ctx_)
    throw CryptoError(CryptoError::Kind::movedFrom, "crypto: SHA-256 hasher was moved from");
  return ctx_.get();
}

Sha256& Sha256::update(ByteView data) {
  EVP_MD_CTX* ctx = context();
  // An empty chunk adds nothing and skips OpenSSL, but context() has already run, so a moved-from
  // hasher throws even then.
  if (!data.empty() && EVP_DigestUpdate(ctx, data.data(), data.size()) != 1) {
    detail::throwLibraryError("SHA-256 update");
  }
  return *this;
}

Sha256Digest Sha256::finish() {
  EVP_MD_CTX* ctx = context();
  Sha256Digest digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(ctx, digest.data(), &length) != 1 || length != digest.size()) {
    detail::throwLibraryError("SHA-256 finish");
  }
  // Starting over with the digest already set keeps the algorithm fetched
  // once per hasher, which matters for many short messages in a row.
  if (EVP_DigestInit_ex2(ctx, nullptr, nullptr) != 1) detail::throwLibraryError("SHA-256 restart");
  return digest;
}

}  // namespace platform::crypto
