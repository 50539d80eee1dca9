#pragma once

// Whether a downloaded package may be installed: readers of what the package tools report,
// the application found inside, and the judgement that names the first failed test.
//
//   auto signature = PackageSignature::parse(pkgutilOutput);
//   bool gatekeeper = GatekeeperAnswer::accepted(spctlOutput, spctlStatus);
//   if (auto refusal = PackageCheck::refusal({.manifest = m, .size = n, .sha256 = d, ...}))
//     fail(platform::rawValue(*refusal));

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "guardian/update/release_manifest.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/raw_values.hpp"

namespace MacUpdate {

// What the package's signature says.
struct PackageSignature {
  bool signedForDistribution = false;
  bool notarized = false;
  bool developerIDInstaller = false;
  std::optional<std::string> teamID = std::nullopt;
  bool appleChain = false;

  // The package tool's "--check-signature" text; unknown text leaves the defaults.
  static PackageSignature parse(std::string_view pkgutil);

  bool operator==(const PackageSignature&) const = default;
};

namespace GatekeeperAnswer {
// The assessment tool's verdict: status 0, a line ending ": accepted" and the line
// "source=Notarized Developer ID".
bool accepted(std::string_view spctl, int status);
}  // namespace GatekeeperAnswer

// The main application inside a package.
struct PackagedApp {
  std::string bundleID;
  std::string version;
  std::int64_t build = 0;

  // From its Info.plist: string CFBundleIdentifier, CFBundleShortVersionString and a
  // CFBundleVersion text that is a build (lib/health/bundle_build.hpp); nothing otherwise.
  static std::optional<PackagedApp> read(platform::ByteView infoPlist);
  // The one "<entry>/Payload/Marvane.app/Contents/Info.plist" of an expanded package; nothing
  // when there is none or more than one.
  static std::optional<PackagedApp> inExpandedProduct(const std::filesystem::path& folder);

  bool operator==(const PackagedApp&) const = default;
};

enum class PackageRefusal {
  notWhatWasListed,
  notSigned,
  otherTeam,
  notNotarized,
  gatekeeper,
  notMarvane,
  notTheRelease,
  notNewer,
};

inline constexpr platform::RawValueTable<PackageRefusal, 8> kPackageRefusalWords{{
    {PackageRefusal::notWhatWasListed, "not_what_was_listed"},
    {PackageRefusal::notSigned, "not_signed"},
    {PackageRefusal::otherTeam, "other_team"},
    {PackageRefusal::notNotarized, "not_notarized"},
    {PackageRefusal::gatekeeper, "gatekeeper"},
    {PackageRefusal::notMarvane, "not_marvane"},
    {PackageRefusal::notTheRelease, "not_the_release"},
    {PackageRefusal::notNewer, "not_newer"},
}};
constexpr const auto& rawValueTable(PackageRefusal) { return kPackageRefusalWords; }

namespace PackageCheck {

inline constexpr std::string_view bundleID = "in.corvella.marvane.mac";
// The waits before each new look while notarization is not yet confirmed.
inline constexpr double lookAgainAfter[] = {5, 15};

struct Facts {
  const ReleaseManifest& manifest;
  std::int64_t size = 0;
  std::string sha256;
  PackageSignature signature;
  bool gatekeeper = false;
  std::optional<PackagedApp> app = std::nullopt;
  std::string teamID;  // the guardian's own team
  std::optional<std::int64_t> installedBuild = std::nullopt;
};

// The first failed test, in order: size, digest, signature, team, notarization, Gatekeeper,
// the application, its release, newer than installed. Nothing: the package may be installed.
std::optional<PackageRefusal> refusal(const Facts& facts);

// Whether the contents are still to be judged: every test before the application's passes.
// The application is read from a package only then.
bool contentsDecide(std::optional<PackageRefusal> refusalWithoutApp);

// Signed by our own team through the chain, but not yet both notarized and accepted.
bool worthAnotherLook(const PackageSignature& signature, bool gatekeeper, std::string_view teamID);

}  // namespace PackageCheck

}  // namespace MacUpdate
