#include "netext/service/heartbeat_saved.hpp"

#include <openssl/crypto.h>
#include <unistd.h>

#include <utility>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"

namespace netext {

using platform::crypto::SecretBytes;
using platform::json::Json;

namespace {

void wipe(std::string& text) noexcept {
  if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

void wipe(platform::Bytes& bytes) noexcept {
  if (!bytes.empty()) OPENSSL_cleanse(bytes.data(), bytes.size());
  bytes.clear();
}

}  // namespace

SecretBytes HeartbeatSaved::encoded() const {
  Json json = Json::object();
  if (credentials) json["credentials"] = platform::json::toJson(*credentials);
  platform::json::write(json, "onGuardAt", onGuardAt);
  json["queue"] = platform::json::toJson(queue);
  std::string text;
  try {
    text = platform::json::dump(json);
  } catch (...) {
    if (json.contains("credentials")) MacHealth::wipeToken(json["credentials"]);
    throw;
  }
  if (json.contains("credentials")) MacHealth::wipeToken(json["credentials"]);
  SecretBytes bytes(platform::toBytes(text));
  wipe(text);
  return bytes;
}

std::optional<HeartbeatSaved> HeartbeatSaved::decode(platform::ByteView bytes) {
  Json json;
  try {
    json = platform::json::parse(bytes);
  } catch (...) {
    return std::nullopt;
  }
  std::optional<HeartbeatSaved> saved;
  try {
    platform::json::requireObject(json, "heartbeat state");
    HeartbeatSaved value;
    value.queue = platform::json::read<MacHealth::HeartbeatQueue>(json, "queue");
    value.onGuardAt = platform::json::readOptional<platform::Date>(json, "onGuardAt");
    if (const auto it = json.find("credentials"); it != json.end() && !it->is_null()) {
      MacHealth::HeartbeatCredentials credentials;
      from_json(*it, credentials);
      value.credentials = std::move(credentials);
    }
    saved = std::move(value);
  } catch (...) {
    saved.reset();
  }
  if (json.is_object() && json.contains("credentials")) MacHealth::wipeToken(json["credentials"]);
  return saved;
}

std::optional<HeartbeatSaved> HeartbeatSavedFile::load() const {
  try {
    auto bytes = platform::fs::readFileIfPresent(
        path(), {.owner = ::geteuid(), .forbiddenModeBits = 0022, .maxSize = maxSize});
    if (!bytes) return std::nullopt;
    auto saved = HeartbeatSaved::decode(*bytes);
    wipe(*bytes);
    return saved;
  } catch (...) {
    return std::nullopt;
  }
}

void HeartbeatSavedFile::save(const HeartbeatSaved& saved) const {
  const SecretBytes bytes = saved.encoded();
  platform::fs::createFolder(folder_, {.mode = 0700});
  platform::fs::writeFileAtomically(path(), bytes.view(), {.mode = 0600});
}

}  // namespace netext
