/*
 * Turns the heartbeat state into JSON bytes and back, and keeps them in one file. Saving encodes
 * the state, makes the folder and replaces the file; loading checks the file's owner, mode and
 * size before it decodes. The token in the JSON tree, the text made from it and the bytes read are
 * wiped once used. A file that cannot be read or decoded yields no state rather than an error.
 */
#include "netext/service/heartbeat_saved.hpp"

#include <openssl/crypto.h>
#include <unistd.h>

#include <utility>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace netext::service {

using platform::crypto::SecretBytes;
using platform::json::Json;

namespace {

// Overwrites before clearing, since clear() alone leaves the characters in memory; OPENSSL_cleanse
// is a write the compiler does not drop as dead.
void wipe(std::string& text) noexcept {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

void wipe(platform::Bytes& bytes) noexcept {
  if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
  bytes.clear();
}

// Wipes the token of a JSON form of the state when it goes out of scope, on every path.
struct CredentialsWipe {
  // A reference, so the guard must be declared after the tree it wipes and be destroyed before it.
  Json& json;
  ~CredentialsWipe() {
    if (json.is_object() && json.contains("credentials")) MacHealth::wipeToken(json["credentials"]);
  }
};

}  // namespace

SecretBytes HeartbeatSaved::encoded() const {
  Json json = Json::object();
  const CredentialsWipe wipeOnExit{json};
  if (credentials) json["credentials"] = platform::json::toJson(*credentials);
  platform::json::write(json, "onGuardAt", onGuardAt);
  json["queue"] = platform::json::toJson(queue);
  std::string text = platform::json::dump(json);
  SecretBytes bytes(platform::toBytes(text));
  wipe(text);
  return bytes;
}

void from_json(const Json& in, HeartbeatSaved& saved) {
  platform::json::requireObject(in, "heartbeat state");
  saved.queue = platform::json::read<MacHealth::HeartbeatQueue>(in, "queue");
  saved.onGuardAt = platform::json::readOptional<platform::Date>(in, "onGuardAt");
  saved.credentials.reset();
  if (const auto it = in.find("credentials"); it != in.end() && !it->is_null()) {
    MacHealth::HeartbeatCredentials credentials;
    from_json(*it, credentials);
    saved.credentials = std::move(credentials);
  }
}

std::optional<HeartbeatSaved> HeartbeatSaved::decode(platform::ByteView bytes) {
  auto json = platform::json::tryParse(bytes);
  if (!json) return std::nullopt;
  const CredentialsWipe wipeOnExit{*json};
  return platform::json::tryDecode<HeartbeatSaved>(*json);
}

std::optional<HeartbeatSaved> HeartbeatSavedFile::load() const {
  auto read = platform::fs::readFileIfPresent(
      path(), {.owner = ::geteuid(), .forbiddenModeBits = 0022, .maxSize = maxSize});
  // Unreadable or refused (a link, another owner, too large): as absent.
  if (!read || !*read) return std::nullopt;
  // A reference, not a copy, so that wipe() reaches the buffer the file was read into.
  platform::Bytes& bytes = **read;
  auto saved = HeartbeatSaved::decode(bytes);
  wipe(bytes);
  return saved;
}

void HeartbeatSavedFile::save(const HeartbeatSaved& saved) const {
  // Encoded first, so a state with no JSON form throws before the folder or the file is touched.
  const SecretBytes bytes = saved.encoded();
  platform::fs::createFolder(folder_, {.mode = 0700});
  platform::fs::writeFileAtomically(path(), bytes.view(), {.mode = 0600});
}

}  // namespace netext::service
