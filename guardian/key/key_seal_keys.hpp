#pragma once

// The backend's sealing keys that the key account's password is sealed to.
// The keys are a setting of the build, chosen together with the backend; the
// key service gets them passed in and seals with the first.
//
//   auto keys = KeySealKeys::fromSetting({{"<44 base64 characters>"}});
//   if (auto key = keys.current()) seal(..., key->x25519, key->keyID, ...);
//   auto local = KeySealKeys::readFile("/etc/marvane/key-seal-keys.json");  // a local build's

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/bytes.hpp"

namespace MacKey {

class KeySealKeys {
 public:
  struct Key {
    std::string keyID;
    platform::Bytes x25519;  // the 32-byte raw public key

    bool operator==(const Key&) const = default;
  };

  explicit KeySealKeys(std::vector<Key> pinned) : pinned_(std::move(pinned)) {}

  // Keys from their base64 text, each named by keyID(); a text that is not
  // 32 bytes of strict base64 is left out.
  static KeySealKeys fromSetting(const std::vector<std::string>& base64Keys);

  // Keys from a settings file: a JSON array of the keys' base64 text, the first the key to
  // seal with. The file must belong to this program's user and be writable by no one else,
  // since whoever chooses the key can open every sealed password. Throws, naming the file,
  // when it cannot be read or an entry is not a 32-byte key.
  static KeySealKeys readFile(const std::filesystem::path& file);

  const std::vector<Key>& pinned() const { return pinned_; }
  // The key to seal with; nothing when none is pinned, and sealing is off.
  std::optional<Key> current() const;

  // The first 8 bytes of the key's SHA-256, as 16 lower-case hex digits.
  static std::string keyID(platform::ByteView publicKey);

 private:
  std::vector<Key> pinned_;
};

}  // namespace MacKey
