#pragma once

// The update package: a signed archive of our own format carrying the main application with
// its seal. Layout, all lengths big-endian:
//
//   "MVPK"  u32 format (1)  u32 header length  header (JSON)  payload (a tar archive)
//
// The header is {"statement":"<Base64>","signature":"<Base64>","notarization":"<Base64>"}
// (notarization optional). The statement is the JSON of PackageStatement: the payload's
// length and SHA-256, the signing team and the application's identifier. The team's key signs
// kPackageSigningPrefix + the statement bytes exactly as stored; the notary signs
// kNotarySigningPrefix + the same bytes. The payload holds "Payload/Marvane.app/..." only.
//
//   auto facts = inspectPackage(path, {.teamKeys = keys, .notaryKeys = notary});
//   facts.signature.teamID;  // set only when a pinned key of that team verified it

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "guardian/update/package_check.hpp"
#include "guardian/update/package_tools.hpp"
#include "platform/codesign/team_keys.hpp"
#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacUpdate {

inline constexpr std::string_view kPackageMagic = "MVPK";
inline constexpr std::uint32_t kPackageFormat = 1;
inline constexpr std::uint32_t kMaxPackageHeader = 64 * 1024;
inline constexpr std::string_view kPackageSigningPrefix = "Marvane package v1\n";
inline constexpr std::string_view kNotarySigningPrefix = "Marvane notarization v1\n";
// Where the application sits in the payload.
inline constexpr std::string_view kPayloadApp = "Payload/Marvane.app";

struct PackageStatement {
  std::int64_t format = kPackageFormat;
  std::string identifier;
  std::string team;
  std::int64_t payloadSize = 0;
  std::string payloadSHA256;

  bool operator==(const PackageStatement&) const = default;
};

void to_json(platform::json::Json& out, const PackageStatement& value);
void from_json(const platform::json::Json& in, PackageStatement& value);

// The signed header as stored, and where the payload lies in the file.
struct PackageHeader {
  platform::Bytes statement;
  platform::Bytes signature;
  std::optional<platform::Bytes> notarization;
  std::uint64_t payloadOffset = 0;
  std::uint64_t payloadSize = 0;  // what the file holds after the header
};

// The header of a package file; nothing when the file is not one.
std::optional<PackageHeader> readPackageHeader(const std::filesystem::path& package);

struct PackageTrust {
  platform::codesign::TeamKeys teamKeys;
  std::vector<platform::crypto::ed25519::PublicKey> notaryKeys;
};

struct PackageInspection {
  PackageSignature signature;
  bool accepted = false;  // the assessment: signed, notarized and whole
  std::optional<PackageStatement> statement;
  std::string report;  // one line for the log
};

// Checks the header's signatures and the payload's digest against the statement. The
// signature flags hold together only when a pinned key of the statement's team verifies the
// statement and the payload is the one it describes; notarized only with a valid notary
// signature besides.
PackageInspection inspectPackage(const std::filesystem::path& package, const PackageTrust& trust);

// The package tools on this system: the inspection above, and the application's Info.plist
// read from the payload without unpacking anything.
class SignedPackageTools final : public PackageTools {
 public:
  explicit SignedPackageTools(PackageTrust trust) : trust_(std::move(trust)) {}
  PackageLook look(const std::filesystem::path& package) override;
  std::optional<PackagedApp> app(const std::filesystem::path& package) override;

 private:
  PackageTrust trust_;
};

// What a package is made of, for the release tooling and tests: the application folder (with
// its seal) as the payload, signed by the team's key and, when given, by the notary.
struct PackageSigning {
  std::string team;
  std::string identifier = "in.corvella.marvane.mac";
  const platform::crypto::SecretBytes& teamKey;
  const platform::crypto::SecretBytes* notaryKey = nullptr;
};

// Writes the package; throws std::runtime_error when it cannot.
void writeSignedPackage(const std::filesystem::path& package, const std::filesystem::path& app,
                        const PackageSigning& signing);

}  // namespace MacUpdate
