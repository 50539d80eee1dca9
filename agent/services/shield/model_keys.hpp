#pragma once

// The public keys, beside the backend's pinned ones, that a model manifest may be signed by: a
// local run's development key, from a key file given on the agent's command line. Never built
// in: whoever chooses a key chooses what the shield runs, so the file must belong to root and be
// writable by no one else (the agent runs as the person it guards).
//
//   auto extra = ModelKeys::readFile("/etc/marvane/model-keys.json");   // ["<Base64 key>", ...]
//   auto keys = ManifestVerifier::keyList(false, settings);
//   keys.insert(keys.end(), extra.begin(), extra.end());

#include <filesystem>
#include <vector>

#include "platform/core/bytes.hpp"

namespace MacAIShield::ModelKeys {

// The raw 32-byte Ed25519 public keys of the file: a JSON array of their strict Base64 text.
// Throws platform::fs::FsError (naming the file) when it cannot be read, is a link, belongs to
// anyone but root or is writable by its group or others; std::invalid_argument naming the file
// when it is not such an array or an entry is not such a key.
std::vector<platform::Bytes> readFile(const std::filesystem::path& file);

}  // namespace MacAIShield::ModelKeys
