#include "guardian/key/key_seal_keys.hpp"

#include <unistd.h>

#include <stdexcept>

#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/base64.hpp"
#include "platform/json/json.hpp"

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

KeySealKeys KeySealKeys::readFile(const std::filesystem::path& file) {
  auto bytes = platform::fs::readFile(
      file, {.owner = ::geteuid(), .forbiddenModeBits = 0022, .maxSize = 64 * 1024});
  if (!bytes) throw std::move(bytes).error();
  const auto parsed = platform::json::tryParse(*bytes);
  if (!parsed || !parsed->is_array()) {
    throw std::invalid_argument("not a list of sealing keys: " + file.string());
  }
  std::vector<std::string> texts;
  for (const auto& entry : *parsed) {
    const auto* text = entry.get_ptr<const std::string*>();
    const auto key = text ? platform::json::base64Decode(*text) : std::nullopt;
    if (!key || key->size() != 32) {
      throw std::invalid_argument("not a 32-byte sealing key in " + file.string());
    }
    texts.push_back(*text);
  }
  return fromSetting(texts);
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
