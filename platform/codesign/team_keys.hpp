#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/crypto/ed25519.hpp"
#include "platform/json/json_fwd.hpp"

namespace platform::codesign {

// The pinned public keys of the teams whose seals are believed: a seal
// counts only when its team is listed here and one of that team's keys
// verifies its signature. Several keys per team let a key be rolled over.
//
// JSON form (for configuration): {"TEAM": ["<Base64 of 32 bytes>", ...]}.
// A key that is not 32 bytes of strict Base64 fails the whole value.
struct TeamKeys {
  std::map<std::string, std::vector<crypto::ed25519::PublicKey>> keys;

  // The keys of a team; empty when the team is not pinned.
  const std::vector<crypto::ed25519::PublicKey>& of(const std::string& team) const;

  bool operator==(const TeamKeys&) const = default;
};

void to_json(json::Json& out, const TeamKeys& value);
void from_json(const json::Json& in, TeamKeys& value);

// The team keys a program is given in a file. They decide which code is trusted, so only a file
// of the program's own user that nobody else may write is taken. Throws std::invalid_argument
// for a file that is not team keys, platform::fs::FsError for one that cannot be read so.
TeamKeys readTeamKeysFile(const std::filesystem::path& file);

}  // namespace platform::codesign
