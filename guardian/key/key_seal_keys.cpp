#include "guardian/key/key_seal_keys.hpp"

#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/json/base64.hpp"

namespace MacKey {

KeySealKeys KeySealKeys::fromSetting(const std::vector<std::string>& base64Keys) {
  std::vector<Key> keys;
  for (const auto& text : base64Keys) {
    auto bytes = platform::json::base64Decode(text);
    if (!bytes || bytes->size() != 32) continue;
    keys.push_back({keyID(*bytes), std::move(*bytes)});
  }
  return KeySealKeys(std::move(keys));
}

std::optional<KeySealKeys::Key> KeySealKeys::current() const {
  if (pinned_.empty()) return std::nullopt;
  return pinned_.front();
}

std::string KeySealKeys::keyID(platform::ByteView publicKey) {
  const auto digest = platform::crypto::sha256(publicKey);
  return platform::crypto::toHex(platform::ByteView(digest.data(), 8));
}

}  // namespace MacKey
