#pragma once

#include <stdexcept>
#include <string>

namespace platform::crypto {

// The one failure the crypto layer throws: a library call that failed, or an
// argument of the wrong size where the function has no value to return.
// Outcomes a caller branches on (a signature that does not verify, a sealed box
// that does not open) are returned, not thrown.
class CryptoError : public std::runtime_error {
 public:
  enum class Kind {
    library,            // an OpenSSL call failed; the message carries its reason
    badKeySize,         // a key of the wrong length
    badNonceSize,       // a nonce of the wrong length
    badLength,          // a requested output length the algorithm cannot give
    weakKey,            // an X25519 peer key of small order: the shared secret is all zeros
    randomUnavailable,  // the system's secure random generator failed
    movedFrom,          // a hasher used after its state was moved away
  };

  CryptoError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

  Kind kind() const noexcept { return kind_; }

 private:
  Kind kind_;
};

}  // namespace platform::crypto
