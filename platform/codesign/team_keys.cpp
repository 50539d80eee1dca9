#include "platform/codesign/team_keys.hpp"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/codesign/identifier_text.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace platform::codesign {

const std::vector<crypto::ed25519::PublicKey>& TeamKeys::of(const std::string& team) const {
  static const std::vector<crypto::ed25519::PublicKey> kNone;
  const auto it = keys.find(team);
  return it == keys.end() ? kNone : it->second;
}

void to_json(json::Json& out, const TeamKeys& value) {
  out = json::Json::object();
  for (const auto& [team, keys] : value.keys) {
    std::vector<Bytes> encoded;
    for (const auto& key : keys) encoded.emplace_back(key.begin(), key.end());
    json::write(out, team, encoded);
  }
}

void from_json(const json::Json& in, TeamKeys& value) {
  json::requireObject(in, "team keys");
  value.keys.clear();
  for (const auto& [team, list] : in.items()) {
    if (!isIdentifierText(team)) throw json::DecodeError("team keys: bad team \"" + team + "\"");
    auto& keys = value.keys[team];
    for (const Bytes& bytes : json::get<std::vector<Bytes>>(list)) {
      if (bytes.size() != crypto::ed25519::kPublicKeySize) {
        throw json::DecodeError("team keys: " + team + ": a key is not 32 bytes");
      }
      crypto::ed25519::PublicKey key{};
      std::copy(bytes.begin(), bytes.end(), key.begin());
      keys.push_back(key);
    }
  }
}

TeamKeys readTeamKeysFile(const std::filesystem::path& file) {
  auto bytes =
      fs::readFile(file, {.owner = ::geteuid(), .forbiddenModeBits = 0022, .maxSize = 1024 * 1024});
  if (!bytes) throw std::move(bytes).error();
  const auto keys = json::decode<TeamKeys>(*bytes);
  if (!keys) throw std::invalid_argument("not team keys: " + file.string());
  return *keys;
}

}  // namespace platform::codesign
