#pragma once

// The installed models under one root folder: "current.json" names the version in force, and
// "models/<version>/" holds its signed "manifest.json" and its model files. The installer and
// the schedule serve the program that fetches models; the agent only reads.
//
//   ShieldModelFiles files{root};
//   if (auto version = files.currentVersion()) read(files.manifestFile(*version));

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "agent/services/shield/model_manifest.hpp"
#include "agent/services/shield/shield_moment.hpp"
#include "platform/core/bytes.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacAIShield {

struct ShieldModelFiles {
  std::filesystem::path root;

  // The subfolder "ai-shield" of a base folder.
  static ShieldModelFiles under(const std::filesystem::path& base) { return {base / "ai-shield"}; }

  std::filesystem::path currentFile() const { return root / "current.json"; }
  std::filesystem::path modelsFolder() const { return root / "models"; }
  std::filesystem::path versionFolder(const std::string& version) const {
    return modelsFolder() / version;
  }
  std::filesystem::path manifestFile(const std::string& version) const {
    return versionFolder(version) / "manifest.json";
  }
  static std::string modelFileName() { return "model.onnx.zip"; }
  static std::string verifierFileName() { return "verifier.onnx.zip"; }
  std::filesystem::path modelFile(const ModelManifest& manifest) const {
    return versionFolder(manifest.version) / modelFileName();
  }
  std::optional<std::filesystem::path> verifierFile(const ModelManifest& manifest) const;

  // The version "current.json" names, when it reads and the name is safe; never throws.
  std::optional<std::string> currentVersion() const;
  // Whether the version's files have the sizes and digests of the manifest.
  bool hasFiles(const ModelManifest& manifest) const;

  struct InstallFailure {
    enum class Kind { notTheFileSigned, couldntWrite };
    Kind kind;
    std::string message;
  };
  // Checks the fetched files against the manifest, stages the version in a folder of its own,
  // swaps it in with one atomic exchange (a reader never finds the version missing), then
  // names it current atomically. The fetched files are moved.
  platform::Outcome<platform::Done, InstallFailure> install(
      platform::ByteView envelope, const ModelManifest& manifest,
      const std::filesystem::path& fetchedModel,
      const std::optional<std::filesystem::path>& fetchedVerifier) const;

  // Removes every entry of the models folder not named in `keep`, staging folders included;
  // the version in force is always kept. Never throws.
  void prune(std::set<std::string> keep) const;

  bool operator==(const ShieldModelFiles&) const = default;
};

// The pacing of attempts to fetch models.
struct ShieldModelSchedule {
  static constexpr double settlePeriod = 86'400;
  static constexpr double firstRetry = 60;
  static constexpr double longestRetry = 21'600;

  std::optional<platform::Date> settledAt;
  std::int64_t failures = 0;
  std::optional<platform::Date> failedAt;

  // 0 without failures; 60 x 4^(failures - 1) seconds, at most six hours, for any count.
  double retryDelay() const;
  bool isDue(bool allowed, bool daily, bool forced, platform::Date now) const;
  void settled(platform::Date now);
  void failed(platform::Date now);

  bool operator==(const ShieldModelSchedule&) const = default;
};

void to_json(platform::json::Json& out, const ShieldModelSchedule& schedule);
void from_json(const platform::json::Json& in, ShieldModelSchedule& schedule);

}  // namespace MacAIShield
