#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/core/bytes.hpp"

struct evp_md_ctx_st;  // OpenSSL's EVP_MD_CTX, kept out of this header

namespace platform::crypto {

inline constexpr std::size_t kSha256Size = 32;
using Sha256Digest = std::array<std::uint8_t, kSha256Size>;

// The SHA-256 digest of data.
Sha256Digest sha256(ByteView data);

// SHA-256 over a message fed in chunks (a file read block by block, a digest over
// several fields). The digest equals sha256() of the chunks joined. For many
// short digests in a row (rounds of salted hashing) one hasher reused through
// finish() costs about a quarter of separate sha256() calls.
// Move-only; a moved-from hasher throws CryptoError::Kind::movedFrom if used.
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(Sha256&&) noexcept;
  Sha256& operator=(Sha256&&) noexcept;
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  // Adds the next chunk of the message.
  Sha256& update(ByteView data);
  // The digest of everything added since construction or the last finish();
  // the hasher then starts over on a new, empty message.
  Sha256Digest finish();

 private:
  struct Free {
    void operator()(evp_md_ctx_st* ctx) const noexcept;
  };
  evp_md_ctx_st* context();

  std::unique_ptr<evp_md_ctx_st, Free> ctx_;
};

}  // namespace platform::crypto
