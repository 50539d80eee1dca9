/*
 * Turns a JSON settings file into UpdateSettings, starting from the struct's defaults. The system
 * version and the two time limits are not read from the file.
 */
#include "guardian/update/update_settings.hpp"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "platform/fs/safe_reader.hpp"
#include "platform/json/base64.hpp"
#include "platform/json/json.hpp"

namespace MacUpdate {

namespace json = platform::json;

void from_json(const json::Json& in, UpdateSettings& value) {
  json::requireObject(in, "update settings");
  json::readInto(in, "mediaHost", value.mediaHost);
  // A list in the file replaces the keys already held rather than adding to them; an empty list
  // leaves none.
  if (const auto keys = json::readOptional<std::vector<std::string>>(in, "notaryKeys")) {
    value.notaryKeys.clear();
    for (const auto& text : *keys) {
      const auto bytes = json::base64Decode(text);
      // The length must match before the copy below, which would otherwise run past the fixed-size
      // key or leave its end zero.
      if (!bytes || bytes->size() != platform::crypto::ed25519::kPublicKeySize) {
        throw json::DecodeError("notaryKeys: not a public key");
      }
      platform::crypto::ed25519::PublicKey key{};
      std::copy(bytes->begin(), bytes->end(), key.begin());
      value.notaryKeys.push_back(key);
    }
  }
  // Unlike the host, this is assigned even when the key is absent, which clears an earlier value.
  value.caFile = json::readOptional<std::string>(in, "caFile");
  json::readInto(in, "connectTo", value.connectTo);
}

UpdateSettings readUpdateSettingsFile(const std::filesystem::path& file) {
  // 0022 are the write bits of group and others.
  auto bytes = platform::fs::readFile(
      file, {.owner = ::geteuid(), .forbiddenModeBits = 0022, .maxSize = 64 * 1024});
  if (!bytes) throw std::move(bytes).error();
  const auto parsed = json::tryParse(*bytes);
  const auto settings = parsed ? json::tryDecode<UpdateSettings>(*parsed) : std::nullopt;
  if (!settings) throw std::invalid_argument("not update settings: " + file.string());
  return *settings;
}

}  // namespace MacUpdate
