#pragma once

// Turns the installed model files into ready models: reads the version in force, proves its
// manifest signed and usable, reads each package once into memory, checks its size and digest
// there, and takes the model and its labels out of those very bytes at every load, so nothing
// the user can write stands between the signed package and what runs. Loads the models and
// checks their labels against the manifest.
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
    // Where unpacked copies of models once lay. Nothing reads them: any found is removed.
    std::filesystem::path workFolder;
    std::int64_t build = 0;
    std::vector<platform::Bytes> keys;
    platform::settings::ShieldSettings settings = {};
    // The most the model or its labels may unpack to. Not the package's own size: a deflated
    // entry unpacks to more than its package, and a package the backend deflates must load.
    std::uint64_t maxEntryBytes = ModelManifest::maxSize;
  };

  struct Loaded {
    ModelManifest manifest;
    ShieldScoring scoring;
    std::shared_ptr<const ShieldModel> model;
    std::shared_ptr<const ShieldModel> verifier;
    // The copies found in the work folder and removed unread, for the log.
    std::vector<std::filesystem::path> removedCopies = {};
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

  // Reads everything afresh and keeps nothing between calls. Blocks for its file work and the
  // loading: call it off the main thread.
  platform::Outcome<Loaded, Failure> load() const;

 private:
  std::vector<std::filesystem::path> removeCopies() const;

  Setup setup_;
};

}  // namespace MacAIShield
