/*
 * Replaces the installed application from a package in fixed stages: the package's signature and
 * statement, unpacking beside the target, the seal of the unpacked copy, then the swap. Each stage
 * must pass before the next begins, and a returned text names what stopped the install. The target
 * changes only in the last stage, so an earlier refusal leaves it as it was.
 */
#include "guardian/update/installer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "platform/codesign/seal_verifier.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/random.hpp"

namespace MacUpdate {
namespace {

namespace fs = std::filesystem;

// renameat2's exchange: both names stay taken at every instant.
bool exchange(const fs::path& first, const fs::path& second) {
  constexpr unsigned kRenameExchange = 1U << 1;
  // The kernel swaps two existing names on one filesystem in a single step; a missing name makes
  // it fail.
  return ::syscall(SYS_renameat2, AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(),
                   kRenameExchange) == 0;
}

std::optional<std::string> sealProblem(const fs::path& bundle, const Installation& installation) {
  const auto check = platform::codesign::verifyBundleSeal(bundle, installation.teamKeys);
  if (const auto* refusal = std::get_if<platform::codesign::SealRefusal>(&check)) {
    return "seal refused: " + std::string(platform::codesign::sealProblemWord(refusal->problem)) +
           (refusal->path.empty() ? "" : " " + refusal->path);
  }
  const auto& seal = std::get<platform::codesign::Seal>(check);
  // A valid seal is not enough: it must also carry the expected team and identifier.
  if (seal.team != installation.team || seal.identifier != installation.identifier) {
    return "sealed as " + seal.identifier + " of " + seal.team;
  }
  return std::nullopt;
}

std::optional<std::string> swapIn(const fs::path& staging, const fs::path& target) {
  struct stat status {};
  // lstat does not follow links, so a symbolic link at the target is refused as not a folder.
  if (::lstat(target.c_str(), &status) != 0) {
    if (errno != ENOENT) return "target unreadable";
    // An exchange needs both names, so a first install uses a plain rename.
    if (::rename(staging.c_str(), target.c_str()) != 0) return "cannot move the application in";
    return std::nullopt;
  }
  if (!S_ISDIR(status.st_mode)) return "target is not a folder";
  if (!exchange(staging, target)) return "cannot swap the application in";
  // The staging name now holds the old application.
  std::error_code ignored;
  // A failed removal is ignored because the new application is already in place.
  fs::remove_all(staging, ignored);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> installPackage(const Installation& installation) {
  const auto inspection = inspectPackage(installation.package, {installation.teamKeys, {}});
  if (!inspection.signature.signedForDistribution || !inspection.statement ||
      inspection.statement->team != installation.team ||
      inspection.statement->identifier != installation.identifier) {
    return "package refused: " + inspection.report;
  }
  const auto header = readPackageHeader(installation.package);
  if (!header) return "package unreadable";
  // Staging shares the target's parent folder because a rename cannot cross filesystems; six
  // random bytes give the name a suffix of twelve hex digits.
  const auto staging =
      installation.target.parent_path() /
      (".Marvane.app.staging-" + platform::crypto::toHex(platform::crypto::randomBytes(6)));
  if (auto problem = unpackPayload(installation.package, *header, staging, installation.limits)) {
    return "unpacking refused: " + *problem;
  }
  auto problem = sealProblem(staging, installation);
  if (!problem) problem = swapIn(staging, installation.target);
  // After a refused seal or a failed swap, staging still holds the new copy.
  if (problem) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
  }
  return problem;
}

}  // namespace MacUpdate
