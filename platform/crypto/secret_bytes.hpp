#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/bytes.hpp"

namespace platform::crypto {

// Bytes of a secret: a password, a private key, a token, a derived key.
// It cannot be copied by accident (move-only; clone() copies on purpose), it
// has no stream output and no conversion to text, and it overwrites its
// memory when destroyed, when assigned over and when wiped. Moving hands the
// buffer itself to the new owner, so no copy of the secret stays behind.
// Comparing two secrets goes through constantTimeEqual().
class SecretBytes {
 public:
  SecretBytes() noexcept = default;
  // Copies the bytes. The caller's copy is the caller's to wipe.
  explicit SecretBytes(ByteView bytes);
  // Takes the buffer over without copying it.
  explicit SecretBytes(Bytes&& bytes) noexcept;
  ~SecretBytes();

  SecretBytes(const SecretBytes&) = delete;
  SecretBytes& operator=(const SecretBytes&) = delete;
  SecretBytes(SecretBytes&& other) noexcept;
  SecretBytes& operator=(SecretBytes&& other) noexcept;

  // count zero bytes, to be filled through mutableView().
  static SecretBytes zeroed(std::size_t count);
  // The bytes of a text secret (a password, a token) as given, UTF-8 unchanged.
  static SecretBytes fromText(std::string_view text);

  // A deliberate second copy of the secret.
  SecretBytes clone() const;

  ByteView view() const noexcept { return bytes_; }
  std::span<std::uint8_t> mutableView() noexcept { return bytes_; }
  // The bytes read as text, for handing a password on to where text is needed.
  std::string_view textView() const noexcept {
    return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
  }
  std::size_t size() const noexcept { return bytes_.size(); }
  bool empty() const noexcept { return bytes_.empty(); }

  // Overwrites the secret and leaves this holder empty.
  void wipe() noexcept;

 private:
  Bytes bytes_;
};

}  // namespace platform::crypto
