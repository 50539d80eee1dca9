#pragma once

// Turns the installed model files into ready models: reads the version in force, proves its
// manifest signed and usable, reads each package once into memory and checks its size and
// digest there, unpacks those very bytes once per version into a keyed folder of its own (with
// the digest beside the unpacked copy, checked before every use), loads the models and checks
// their labels against the manifest.
//
//   ShieldModelStore store({.files = ShieldModelFiles::under(sharedFolder),
//                           .workFolder = dataFolder / "Marvane Agent" / "AIShield",
//                           .build = 120, .keys = ManifestVerifier::keyList(false, settings)});
//   auto loaded = store.load();
//   if (!loaded) log.error("model refused: %{public}s", {logPublic(loaded.error().text())});

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/services/shield/model_files.hpp"
#include "agent/services/shield/model_manifest.hpp"
#include "agent/services/shield/shield_model.hpp"
#include "platform/settings/shield_settings.hpp"

namespace MacAIShield {

class ShieldModelStore {
 public:
  struct Setup {
    ShieldModelFiles files;
    std::filesystem::path workFolder;
    std::int64_t build = 0;
    std::vector<platform::Bytes> keys;
    platform::settings::ShieldSettings settings = {};
  };

  struct Loaded {
    ModelManifest manifest;
    ShieldScoring scoring;
    std::shared_ptr<const ShieldModel> model;
    std::shared_ptr<const ShieldModel> verifier;
  };

  struct Failure {
    enum class Kind { refused, couldntLoad, none };
    Kind kind = Kind::none;
    std::string reason;

    // refused("version"), couldntLoad("load: ..."), none.
    std::string text() const;
    bool operator==(const Failure&) const = default;
  };

  explicit ShieldModelStore(Setup setup) : setup_(std::move(setup)) {}

  // Reads everything afresh; keeps nothing between calls but the unpacked folders. Blocks for
  // its file work and the loading: call it off the main thread.
  platform::Outcome<Loaded, Failure> load() const;

  // The folder a key's unpacked model lives in.
  std::filesystem::path unpackedFolder(const std::string& key) const {
    return setup_.workFolder / (key + ".model");
  }
  static std::string mainKey(const ModelManifest& manifest) {
    return manifest.version + "-" + manifest.sha256.substr(0, 12);
  }
  static std::string verifierKey(const ModelManifest& manifest) {
    return manifest.version + "-v-" + manifest.verifier->sha256.substr(0, 12);
  }

 private:
  platform::Outcome<std::shared_ptr<const ShieldModel>, Failure> prepare(
      platform::ByteView package, const std::string& sha256, const std::string& key,
      const std::vector<std::string>& labels, const ModelManifest::Input& input) const;
  std::optional<Failure> unpack(platform::ByteView package, const std::string& sha256,
                                const std::filesystem::path& destination) const;

  Setup setup_;
};

}  // namespace MacAIShield
