/*
 * Installs fetched models on disk, reads back which version is in force, clears out the others and
 * paces the attempts to fetch. An install checks the files first, builds the version in a staging
 * folder, swaps that into place and only then rewrites the current file, so a reader following
 * that file meets a finished folder. The schedule is separate state: settled and failed record
 * outcomes, and isDue weighs them against the time it is given.
 */
#include "agent/services/shield/model_files.hpp"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include "agent/media/media_uuid.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MacAIShield {

namespace json = platform::json;
namespace fs = std::filesystem;

namespace {

struct Current {
  std::string version;
};
void from_json(const json::Json& in, Current& current) {
  json::requireObject(in, "current version");
  current.version = json::read<std::string>(in, "version");
}
void to_json(json::Json& out, const Current& current) {
  out = json::Json::object();
  json::write(out, "version", current.version);
}

std::string stagingName() { return ".incoming-" + MarvaneMedia::newUuidText(); }

}  // namespace

std::optional<fs::path> ShieldModelFiles::verifierFile(const ModelManifest& manifest) const {
  if (!manifest.verifier) return std::nullopt;
  return versionFolder(manifest.version) / verifierFileName();
}

std::optional<std::string> ShieldModelFiles::currentVersion() const {
  // A file that is missing, too large, malformed or names an unsafe version gives the same empty
  // answer. The name is checked because callers join it to a path.
  const auto bytes = platform::fs::readFile(currentFile(), {.maxSize = 64 * 1024});
  if (!bytes) return std::nullopt;
  const auto current = json::decode<Current>(*bytes);
  if (!current || !isSafeVersion(current->version)) return std::nullopt;
  return current->version;
}

bool ShieldModelFiles::hasFiles(const ModelManifest& manifest) const {
  if (!FileHash::matches(modelFile(manifest), manifest.size, manifest.sha256)) return false;
  if (const auto verifier = verifierFile(manifest)) {
    return FileHash::matches(*verifier, manifest.verifier->size, manifest.verifier->sha256);
  }
  return true;
}

platform::Outcome<platform::Done, ShieldModelFiles::InstallFailure> ShieldModelFiles::install(
    platform::ByteView envelope, const ModelManifest& manifest, const fs::path& fetchedModel,
    const std::optional<fs::path>& fetchedVerifier) const {
  using Kind = InstallFailure::Kind;
  // The version is checked before any path is built from it, and the digests before anything is
  // moved.
  if (!isSafeVersion(manifest.version) ||
      !FileHash::matches(fetchedModel, manifest.size, manifest.sha256)) {
    return InstallFailure{Kind::notTheFileSigned, "the model file isn't the one signed"};
  }
  // A verifier the manifest names must have been fetched; one it doesn't name is ignored and stays
  // where it was.
  if (manifest.verifier &&
      (!fetchedVerifier ||
       !FileHash::matches(*fetchedVerifier, manifest.verifier->size, manifest.verifier->sha256))) {
    return InstallFailure{Kind::notTheFileSigned, "the second model file isn't the one signed"};
  }
  // Staging sits beside the versions, so the swap is a rename within one folder. The fetched files
  // must be on the same file system too, since a rename can't cross to another.
  const fs::path staging = modelsFolder() / stagingName();
  const fs::path target = versionFolder(manifest.version);
  try {
    platform::fs::createFolder(staging);
    platform::fs::writeFileAtomically(staging / "manifest.json", envelope);
    fs::rename(fetchedModel, staging / modelFileName());
    if (manifest.verifier) fs::rename(*fetchedVerifier, staging / verifierFileName());
    // One exchange when the version is there already: at no moment is it missing.
    if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
      std::error_code ignored;
      fs::remove_all(staging, ignored);  // the old version, now under the staging name
    } else if (errno == ENOENT) {
      // An exchange needs both names to exist, so the first install of a version ends up here and
      // takes a plain rename.
      fs::rename(staging, target);
    } else {
      throw std::system_error(errno, std::generic_category(), "swap the version in");
    }
    // Written last: a failure in an earlier step leaves the current file naming what it named
    // before.
    platform::fs::writeFileAtomically(currentFile(), json::encode(Current{manifest.version}));
  } catch (const std::exception& e) {
    std::error_code ignored;
    // Fetched files already moved into staging are deleted with it, so another attempt has to
    // fetch them again.
    fs::remove_all(staging, ignored);
    return InstallFailure{Kind::couldntWrite, e.what()};
  }
  return platform::Done{};
}

void ShieldModelFiles::prune(std::set<std::string> keep) const {
  // Staging folders are removed like any other entry, so this must not run while an install is
  // under way. With "7" current and an empty keep, "6" and ".incoming-…" go and "7" stays.
  if (const auto current = currentVersion()) keep.insert(*current);
  const auto names = platform::fs::listFolder(modelsFolder());
  if (!names) return;
  for (const std::string& name : *names) {
    if (keep.contains(name)) continue;
    std::error_code ignored;
    fs::remove_all(modelsFolder() / name, ignored);
  }
}

double ShieldModelSchedule::retryDelay() const {
  if (failures <= 0) return 0;
  double delay = firstRetry;
  // The waits run 60, 240, 960, 3840 and 15360 seconds; the sixth would be 61440 and is cut to
  // 21600. Stopping at the limit keeps a huge count from looping long or overflowing.
  for (std::int64_t i = 1; i < failures && delay < longestRetry; ++i) delay *= 4;
  return std::min(delay, longestRetry);
}

bool ShieldModelSchedule::isDue(bool allowed, bool daily, bool forced, platform::Date now) const {
  // The order sets the priority: a refusal beats forced, and forced beats both the wait after a
  // failure and the daily period. Without daily, an attempt is due as soon as no wait is left.
  if (!allowed) return false;
  if (forced) return true;
  if (failedAt && !(now.since(*failedAt) >= retryDelay())) return false;
  if (daily) return !settledAt || now.since(*settledAt) >= settlePeriod;
  return true;
}

void ShieldModelSchedule::settled(platform::Date now) {
  settledAt = now;
  // Clearing the failures brings the wait back to 0, and the next failure starts again at 60
  // seconds.
  failures = 0;
  failedAt.reset();
}

void ShieldModelSchedule::failed(platform::Date now) {
  // Saturates rather than wrapping after an absurd run of failures.
  if (failures < std::numeric_limits<std::int64_t>::max()) ++failures;
  // settledAt is left alone, so the daily period still counts from the last success.
  failedAt = now;
}

void to_json(json::Json& out, const ShieldModelSchedule& schedule) {
  out = json::Json::object();
  json::write(out, "settledAt", schedule.settledAt);
  json::write(out, "failures", schedule.failures);
  json::write(out, "failedAt", schedule.failedAt);
}

void from_json(const json::Json& in, ShieldModelSchedule& schedule) {
  json::requireObject(in, "model schedule");
  // Both dates are optional because a new schedule has neither settled nor failed.
  schedule.settledAt = json::readOptional<platform::Date>(in, "settledAt");
  schedule.failures = json::read<std::int64_t>(in, "failures");
  schedule.failedAt = json::readOptional<platform::Date>(in, "failedAt");
}

}  // namespace MacAIShield
