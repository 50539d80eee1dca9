#include "platform/crypto/random.hpp"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "platform/crypto/crypto_error.hpp"

namespace platform::crypto {

void fillRandom(std::span<std::uint8_t> out) {
  // RAND_bytes takes an int count; draw large requests in chunks.
  constexpr std::size_t kMaxDraw = INT_MAX / 2;
  for (std::size_t done = 0; done < out.size();) {
    const std::size_t n = std::min(kMaxDraw, out.size() - done);
    if (RAND_bytes(out.data() + done, static_cast<int>(n)) != 1) {
      OPENSSL_cleanse(out.data(), out.size());
      ERR_clear_error();
      throw CryptoError(CryptoError::Kind::randomUnavailable,
                        "crypto: the secure random generator failed");
    }
    done += n;
  }
}

Bytes randomBytes(std::size_t count) {
  Bytes out(count);
  fillRandom(out);
  return out;
}

SecretBytes randomSecret(std::size_t count) {
  SecretBytes out = SecretBytes::zeroed(count);
  fillRandom(out.mutableView());
  return out;
}

}  // namespace platform::crypto
