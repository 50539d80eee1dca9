#pragma once

// The sealed envelope of the key account's password: HPKE base mode to the
// backend's X25519 key, the account, device and kind bound in as associated
// data. Only the backend, holding the private key, can open it.
//
//   auto envelope = KeyEnvelope::seal(password, key.x25519, key.keyID, account, device,
//   "mac_admin"); reply.envelope = MacIPC::IPCMessage::encode(envelope);  //
//   {"ct","enc","keyID","schema","suite"} pending.digest = envelope.digest();

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacKey {

class KeyEnvelopeError : public std::runtime_error {
 public:
  enum class Kind {
    malformed,  // wrong schema or suite, enc or ct not base64, opened bytes not UTF-8
    notOpened,  // the cipher refused: another key, account, device or kind, or altered bytes
  };
  KeyEnvelopeError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

struct KeyEnvelope {
  static constexpr std::string_view schemaWord = "sealed-secret/v1";
  static constexpr std::string_view suiteWord = "X25519-SHA256-ChaCha20Poly1305";

  std::string schema;
  std::string suite;
  std::string keyID;
  std::string enc;  // base64 of the 32-byte encapsulated key
  std::string ct;   // base64 of the ciphertext and its 16-byte tag

  // Throws platform::crypto::CryptoError for a key that is not a valid
  // 32-byte X25519 public key.
  static KeyEnvelope seal(const platform::crypto::SecretBytes& secret, platform::ByteView publicKey,
                          std::string_view keyID, std::string_view account, std::string_view device,
                          std::string_view kind);

  // The secret, for the holder of the private key. Throws KeyEnvelopeError,
  // or CryptoError for a private key of the wrong size.
  platform::crypto::SecretBytes open(const platform::crypto::SecretBytes& privateKey,
                                     std::string_view account, std::string_view device,
                                     std::string_view kind) const;

  // SHA-256 of the decoded enc followed by the decoded ct (a part that does
  // not decode counts as no bytes), as 64 lower-case hex digits.
  std::string digest() const;

  // "marvane key/v1 " followed by the kind.
  static platform::Bytes info(std::string_view kind);
  // The account lower-cased (full Unicode mapping), NUL, the device, NUL, the kind.
  static platform::Bytes aad(std::string_view account, std::string_view device,
                             std::string_view kind);

  bool operator==(const KeyEnvelope&) const = default;
};

void to_json(platform::json::Json& out, const KeyEnvelope& value);
void from_json(const platform::json::Json& in, KeyEnvelope& value);

}  // namespace MacKey
