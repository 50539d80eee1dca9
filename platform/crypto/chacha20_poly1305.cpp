#include "platform/crypto/chacha20_poly1305.hpp"

#include <openssl/crypto.h>
#include <openssl/err.h>

#include <algorithm>
#include <climits>

#include "platform/crypto/openssl_support.hpp"

namespace platform::crypto::chacha20poly1305 {
namespace {

using UpdateFn = int (*)(EVP_CIPHER_CTX*, unsigned char*, int*, const unsigned char*, int);

// OpenSSL's cipher calls take int lengths; longer inputs go in chunks.
constexpr std::size_t kMaxChunk = INT_MAX / 2;

void checkSizes(ByteView key, ByteView nonce) {
  detail::requireSize(key, kKeySize, CryptoError::Kind::badKeySize, "ChaCha20-Poly1305 key");
  detail::requireSize(nonce, kNonceSize, CryptoError::Kind::badNonceSize,
                      "ChaCha20-Poly1305 nonce");
}

detail::CipherCtxPtr start(bool encrypt, ByteView key, ByteView nonce) {
  detail::CipherCtxPtr ctx{EVP_CIPHER_CTX_new()};
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_chacha20_poly1305(), nullptr, key.data(),
                                nonce.data(), encrypt ? 1 : 0) != 1) {
    detail::throwLibraryError("ChaCha20-Poly1305 start");
  }
  return ctx;
}

// Feeds input through update; out (when given) receives as many bytes as went
// in, as a stream cipher gives. Returns false when OpenSSL refuses.
bool feed(EVP_CIPHER_CTX* ctx, UpdateFn update, ByteView input, unsigned char* out) {
  for (std::size_t done = 0; done < input.size();) {
    const std::size_t n = std::min(kMaxChunk, input.size() - done);
    int written = 0;
    if (update(ctx, out ? out + done : nullptr, &written, input.data() + done,
               static_cast<int>(n)) != 1 ||
        (out && static_cast<std::size_t>(written) != n)) {
      return false;
    }
    done += n;
  }
  return true;
}

// Decrypted bytes whose tag was not confirmed are not authentic: they are
// overwritten before the buffer is let go.
void erase(Bytes& unauthentic) noexcept {
  if (!unauthentic.empty()) OPENSSL_cleanse(unauthentic.data(), unauthentic.size());
}

}  // namespace

Bytes seal(ByteView key, ByteView nonce, ByteView plaintext, ByteView aad) {
  checkSizes(key, nonce);
  const detail::CipherCtxPtr ctx = start(true, key, nonce);
  Bytes sealed(plaintext.size() + kTagSize);
  unsigned char* tag = sealed.data() + plaintext.size();
  int finalLength = 0;
  if (!feed(ctx.get(), EVP_EncryptUpdate, aad, nullptr) ||
      !feed(ctx.get(), EVP_EncryptUpdate, plaintext, sealed.data()) ||
      EVP_EncryptFinal_ex(ctx.get(), tag, &finalLength) != 1 || finalLength != 0 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_GET_TAG, kTagSize, tag) != 1) {
    detail::throwLibraryError("ChaCha20-Poly1305 sealing");
  }
  return sealed;
}

std::optional<Bytes> open(ByteView key, ByteView nonce, ByteView sealed, ByteView aad) {
  checkSizes(key, nonce);
  if (sealed.size() < kTagSize) return std::nullopt;
  const ByteView ciphertext = sealed.first(sealed.size() - kTagSize);
  Bytes tag(sealed.end() - kTagSize, sealed.end());

  const detail::CipherCtxPtr ctx = start(false, key, nonce);
  Bytes plaintext(ciphertext.size());
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_TAG, kTagSize, tag.data()) != 1 ||
      !feed(ctx.get(), EVP_DecryptUpdate, aad, nullptr) ||
      !feed(ctx.get(), EVP_DecryptUpdate, ciphertext, plaintext.data())) {
    erase(plaintext);
    detail::throwLibraryError("ChaCha20-Poly1305 opening");
  }
  // The tag is checked at the end. A mismatch queues a reason on OpenSSL's
  // error queue; it is an answer here, not an error, so it is dropped again.
  unsigned char none[1];
  int finalLength = 0;
  ERR_set_mark();
  const bool authentic = EVP_DecryptFinal_ex(ctx.get(), none, &finalLength) == 1;
  ERR_pop_to_mark();
  if (!authentic) {
    erase(plaintext);
    return std::nullopt;
  }
  return plaintext;
}

}  // namespace platform::crypto::chacha20poly1305
