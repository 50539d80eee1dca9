#pragma once

// The update service's deployment settings. A deployment gives the media host and the pinned
// notary keys (the bundle's settings, or a test's own values); nothing here is a secret.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/crypto/ed25519.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacUpdate {

// The running system's version as the feed's "minimum_macos" is compared with it.
struct SystemVersion {
  long major = 0;
  long minor = 0;
  long patch = 0;

  bool operator==(const SystemVersion&) const = default;
};

struct UpdateSettings {
  // The HTTPS host that serves the feed "/mac/stable.json" and the packages under "/mac/".
  std::string mediaHost = "media.marvane.corvella.in";

  // The notary's public keys: a package counts as notarized only with a second signature by
  // one of them. Empty by default, so that without keys no package is ever notarized (fail
  // closed). Kept under one pseudo-team name in the team-keys form.
  std::vector<platform::crypto::ed25519::PublicKey> notaryKeys = {};

  // What the feed's minimum system version is compared with on a machine that is no Mac:
  // the oldest system the programs are specified for.
  SystemVersion systemVersion = {15, 4, 0};

  // Trust anchors and address overrides for the transfers (a test's own authority and its
  // loopback server); none in production, where the system's store and DNS are used.
  std::optional<std::string> caFile = std::nullopt;
  std::vector<std::string> connectTo = {};

  // The longest silence a package download waits through, and the feed fetch's whole limit.
  long packageIdleSeconds = 60;
  double feedTimeoutSeconds = 20;
};

// JSON form, every key optional (the defaults stay):
//   {"mediaHost": "...", "notaryKeys": ["<Base64 of 32 bytes>"], "caFile": "...",
//    "connectTo": ["HOST:PORT:ADDRESS:PORT"]}
void from_json(const platform::json::Json& in, UpdateSettings& value);

// The settings a program is given in a file. They decide which packages count as notarized, so
// only a file of the program's own user that nobody else may write is taken. Throws
// std::invalid_argument for a file that is not settings, platform::fs::FsError for one that
// cannot be read so.
UpdateSettings readUpdateSettingsFile(const std::filesystem::path& file);

}  // namespace MacUpdate
