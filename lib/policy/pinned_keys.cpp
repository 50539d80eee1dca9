#include "lib/policy/pinned_keys.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/json/base64.hpp"

namespace MacPolicy {
namespace {

namespace ed25519 = platform::crypto::ed25519;

constexpr std::size_t kKidBytes = 8;

std::vector<platform::Bytes> decodePinned() {
  auto key = platform::json::base64Decode(SigningKeys::pinnedKeyText);
  if (!key || key->size() != ed25519::kPublicKeySize) {
    throw std::logic_error("the pinned signing key is not 32 bytes of standard Base64");
  }
  return {std::move(*key)};
}

}  // namespace

const std::vector<platform::Bytes>& SigningKeys::pinned() {
  // Immutable once made; the language makes the first use thread-safe.
  static const std::vector<platform::Bytes> keys = decodePinned();
  return keys;
}

std::string SigningKeys::kid(platform::ByteView rawKey) {
  const auto digest = platform::crypto::sha256(rawKey);
  return platform::crypto::toHex(platform::ByteView(digest.data(), kKidBytes));
}

PinnedSigningKeys::PinnedSigningKeys(const std::vector<platform::Bytes>& publicKeys) {
  for (const auto& raw : publicKeys) {
    if (raw.size() != ed25519::kPublicKeySize) continue;
    Pair pair{SigningKeys::kid(raw), {}};
    std::copy(raw.begin(), raw.end(), pair.key.begin());
    keys.push_back(std::move(pair));
  }
}

KeyCheck PinnedSigningKeys::check(platform::ByteView signature, platform::ByteView message,
                                  const std::optional<std::string>& kid) const {
  if (kid) {
    const auto named =
        std::find_if(keys.begin(), keys.end(), [&](const Pair& pair) { return pair.kid == *kid; });
    if (named == keys.end()) return KeyCheck::unknownKey;
    return ed25519::verify(named->key, message, signature) ? KeyCheck::valid
                                                           : KeyCheck::badSignature;
  }
  const bool verified = std::any_of(keys.begin(), keys.end(), [&](const Pair& pair) {
    return ed25519::verify(pair.key, message, signature);
  });
  return verified ? KeyCheck::valid : KeyCheck::badSignature;
}

}  // namespace MacPolicy
