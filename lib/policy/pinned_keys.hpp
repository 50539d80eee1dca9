#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.hpp"
#include "platform/crypto/ed25519.hpp"

// The backend's public key is a build constant; a build may give its own
// with -DMARVANE_PINNED_SIGNING_KEY="\"<44 characters of Base64>\"".
#ifndef MARVANE_PINNED_SIGNING_KEY
#define MARVANE_PINNED_SIGNING_KEY "FEF+3U3jNtCzAobQackDdtkmKWBc1VOtA+t67mfm3Bg="
#endif

namespace MacPolicy {

// The outcome of checking a signature against the pinned keys.
enum class KeyCheck { valid, unknownKey, badSignature };

// The backend's signing keys as the build carries them.
struct SigningKeys {
  SigningKeys() = delete;

  // The pinned key as standard Base64 of its 32 raw bytes.
  static constexpr std::string_view pinnedKeyText = MARVANE_PINNED_SIGNING_KEY;
  static_assert(pinnedKeyText.size() == 44 && pinnedKeyText.back() == '=' &&
                    pinnedKeyText[42] != '=',
                "the pinned signing key must be 32 bytes in standard Base64");

  // The pinned raw public keys, in order; decoded once, on first use.
  static const std::vector<platform::Bytes>& pinned();

  // The id by which an envelope names its key: the first 8 bytes of the
  // SHA-256 of the raw key as 16 lower-case hexadecimal digits.
  static std::string kid(platform::ByteView rawKey);
};

// The keys a verifier believes, each with its id, in the order given.
struct PinnedSigningKeys {
  struct Pair {
    std::string kid;
    platform::crypto::ed25519::PublicKey key;

    bool operator==(const Pair&) const = default;
  };

  // Keeps every raw key that is an Ed25519 public key (32 bytes), in order,
  // duplicates included; any other is skipped.
  explicit PinnedSigningKeys(const std::vector<platform::Bytes>& publicKeys);

  // With a key id, only the first pair of that id (exact text) is tried:
  // none gives `unknownKey`. Without one, every key is tried in order.
  // A signature that no tried key verifies gives `badSignature`.
  KeyCheck check(platform::ByteView signature, platform::ByteView message,
                 const std::optional<std::string>& kid) const;

  std::vector<Pair> keys;
};

}  // namespace MacPolicy
