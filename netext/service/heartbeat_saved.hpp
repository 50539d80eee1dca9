#pragma once

// The heartbeat sender's state that survives a restart: the credentials, the first date on
// guard and the queued events, in one file of mode 0600 written whole and atomically.
//
// JSON form: {"credentials" (left out when absent), "onGuardAt" (ms, left out when absent),
// "queue" (required)}.

#include <filesystem>
#include <optional>
#include <string>

#include "lib/health/heartbeat_credentials.hpp"
#include "lib/health/heartbeat_queue.hpp"
#include "platform/core/date.hpp"
#include "platform/crypto/secret_bytes.hpp"
#include "platform/json/json_fwd.hpp"

namespace netext::service {

struct HeartbeatSaved {
  std::optional<MacHealth::HeartbeatCredentials> credentials;
  // When a post was first prepared while network protection was on.
  std::optional<platform::Date> onGuardAt;
  MacHealth::HeartbeatQueue queue;

  // The file's bytes, held as a secret since they carry the token. Throws
  // platform::json::EncodeError when the state has no JSON form.
  platform::crypto::SecretBytes encoded() const;
  // The state in a file's bytes; nothing when they do not read as one (no "queue").
  static std::optional<HeartbeatSaved> decode(platform::ByteView bytes);
};

// Reads the state; throws platform::json::DecodeError without a "queue".
void from_json(const platform::json::Json& in, HeartbeatSaved& saved);

// The file of the saved state: "heartbeat.json" in its folder.
class HeartbeatSavedFile {
 public:
  static constexpr const char* fileName = "heartbeat.json";
  // Larger files are refused unread: 200 events and the credentials fit many times over.
  static constexpr std::size_t maxSize = 1024 * 1024;

  explicit HeartbeatSavedFile(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::filesystem::path path() const { return folder_ / fileName; }

  // The saved state; nothing when the file is missing, refused (a link, not ours, writable by
  // others, too large) or does not decode. Never throws.
  std::optional<HeartbeatSaved> load() const;

  // Creates the folder (mode 0700) with its parents and replaces the file (mode 0600). Throws
  // platform::fs::FsError or platform::json::EncodeError; the old file then stays whole.
  void save(const HeartbeatSaved& saved) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace netext::service
