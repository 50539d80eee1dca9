#include "platform/crypto/secret_bytes.hpp"

#include <openssl/crypto.h>

#include <utility>

namespace platform::crypto {

SecretBytes::SecretBytes(ByteView bytes) : bytes_(bytes.begin(), bytes.end()) {}

SecretBytes::SecretBytes(Bytes&& bytes) noexcept : bytes_(std::move(bytes)) {}

SecretBytes::~SecretBytes() { wipe(); }

SecretBytes::SecretBytes(SecretBytes&& other) noexcept : bytes_(std::move(other.bytes_)) {
  // A moved-from vector is empty in practice; make it certain, so the source
  // never goes on holding the secret.
  other.wipe();
}

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
  if (this != &other) {
    wipe();
    bytes_ = std::move(other.bytes_);
    other.wipe();
  }
  return *this;
}

SecretBytes SecretBytes::zeroed(std::size_t count) { return SecretBytes(Bytes(count)); }

SecretBytes SecretBytes::fromText(std::string_view text) { return SecretBytes(toBytes(text)); }

SecretBytes SecretBytes::clone() const { return SecretBytes(view()); }

void SecretBytes::wipe() noexcept {
  // The buffer may be larger than the bytes in use (a vector handed over after
  // shrinking); growing back to the capacity never reallocates and brings the
  // whole buffer under the cleanse.
  bytes_.resize(bytes_.capacity());
  if (!bytes_.empty()) OPENSSL_cleanse(bytes_.data(), bytes_.size());
  bytes_.clear();
}

}  // namespace platform::crypto
