#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/codesign/seal.hpp"
#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"

namespace platform::codesign {

// What to seal a bundle as.
struct SealRequest {
  std::string identifier;
  std::string team;
  std::optional<std::string> version = std::nullopt;
  // Path relative to the bundle -> identifier, for every program that may
  // run as a peer (the main executable under `identifier`, helper tools
  // under their own).
  std::map<std::string, std::string> executables;
};

// The request a bundle's Contents/Info.plist implies: CFBundleIdentifier as
// identifier, CFBundleVersion as version (when present) and
// Contents/MacOS/<CFBundleExecutable> as the main executable. Throws
// SealError::Kind::invalidRequest when the plist or its identifier or
// executable is missing or unreadable.
SealRequest sealRequestFromInfoPlist(const std::filesystem::path& bundle, std::string team);

// The seal of the bundle as it is now. Throws SealError: invalidRequest for
// an identifier or team outside letters, digits, "-" and ".", or an
// executable that is not a regular file of the bundle; and what
// readBundleContents throws.
Seal makeSeal(const std::filesystem::path& bundle, const SealRequest& request);

// The seal signed with a team's private key (the 32-byte Ed25519 seed).
SealFile signSeal(const Seal& seal, const crypto::SecretBytes& privateKey);

// Writes the seal file into the bundle, replacing any earlier one whole and
// atomically (mode 0644, in a folder of mode 0755). Throws
// SealError::Kind::writeFailed.
void writeSeal(const std::filesystem::path& bundle, const SealFile& file);

// makeSeal, signSeal and writeSeal in one; returns the seal written.
Seal sealBundle(const std::filesystem::path& bundle, const SealRequest& request,
                const crypto::SecretBytes& privateKey);

// A signing key file holds the Base64 text of the 32-byte seed, perhaps
// followed by a line break. It must be a regular file (not a link) that
// neither group nor others may read or write (mode 0600 or stricter), as
// for any private key. Throws SealError::Kind::keyUnreadable.
crypto::SecretBytes readSigningKey(const std::filesystem::path& path);

// Writes a key pair: the seed to privatePath (mode 0600) and the public key
// to publicPath (mode 0644), each as Base64 text and a line break. Throws
// SealError::Kind::writeFailed.
void writeKeyPair(const std::filesystem::path& privatePath,
                  const std::filesystem::path& publicPath);

// Reads a public key file written by writeKeyPair. Throws
// SealError::Kind::keyUnreadable.
Bytes readPublicKey(const std::filesystem::path& path);

}  // namespace platform::codesign
