#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/policy/pinned_keys.hpp"
#include "lib/policy/signed_envelope.hpp"
#include "platform/core/bytes.hpp"
#include "platform/crypto/ed25519.hpp"
#include "platform/json/base64.hpp"

namespace MacPolicy::testing {

// A backend stand-in for tests: a fresh Ed25519 key pair made for each
// signer, so no private key is ever written down.
class TestSigner {
 public:
  TestSigner() : pair_(platform::crypto::ed25519::generateKeyPair()) {}

  platform::Bytes publicKey() const {
    return platform::Bytes(pair_.publicKey.begin(), pair_.publicKey.end());
  }
  std::string kid() const { return SigningKeys::kid(publicKey()); }

  platform::Bytes sign(platform::ByteView message) const {
    const auto signature = platform::crypto::ed25519::sign(pair_.privateKey.view(), message);
    return platform::Bytes(signature.begin(), signature.end());
  }

  // An envelope around the exact bytes of `statement`, naming this signer's
  // key id unless told otherwise.
  SignedUnlock envelope(std::string_view statement, bool namingKey = true) const {
    const platform::Bytes payload = platform::toBytes(statement);
    return SignedUnlock{platform::json::base64Encode(payload),
                        platform::json::base64Encode(sign(payload)),
                        namingKey ? std::optional<std::string>(kid()) : std::nullopt};
  }

 private:
  platform::crypto::ed25519::KeyPair pair_;
};

}  // namespace MacPolicy::testing
