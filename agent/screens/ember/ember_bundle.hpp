#pragma once

// The mascot module's resource bundle, "MarvaneKit_MarvaneEmber.bundle", looked for in the
// same places as the kit's (kit_bundle.hpp): the main bundle's resources, the resources of
// the bundle holding the code, the main bundle itself. It holds the animation "ember.json"
// with its state machine "ember.machine.json", the splash picture "EmberSplash.png" and the
// stage pictures "EmberStage0.png" to "EmberStage8.png".
//
//   EmberBundleAccessor bundle(MarvaneDesign::kitBundleLocations(ownExecutable));
//   if (auto* missing = std::get_if<EmberBundleMissing>(&bundle.bundle()))
//   refuse(missing->message);

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "agent/kit/design/tokens/kit_bundle.hpp"

namespace MarvaneEmber {

inline constexpr std::string_view kEmberBundleName = "MarvaneKit_MarvaneEmber.bundle";
inline constexpr std::string_view kMissingEmberBundleMessage =
    "unable to find bundle named MarvaneKit_MarvaneEmber";

struct EmberBundle {
  std::filesystem::path folder;
  std::filesystem::path animation() const { return folder / "ember.json"; }
  std::filesystem::path machine() const { return folder / "ember.machine.json"; }
  // The celebration page, in a folder of its own so that it reads the pictures beside it.
  std::filesystem::path player() const { return folder / "player" / "ember_player.html"; }
  std::filesystem::path picture(std::string_view name) const {
    return folder / (std::string(name) + ".png");
  }
  bool operator==(const EmberBundle&) const = default;
};

struct EmberBundleMissing {
  std::string message{kMissingEmberBundleMessage};
  bool operator==(const EmberBundleMissing&) const = default;
};

using EmberBundleSearch = std::variant<EmberBundle, EmberBundleMissing>;

EmberBundleSearch findEmberBundle(const MarvaneDesign::KitBundleLocations& locations);

// Searches on its first call, from any thread, once; later calls give the same answer
// without touching the disk.
class EmberBundleAccessor {
 public:
  explicit EmberBundleAccessor(MarvaneDesign::KitBundleLocations locations)
      : locations_(std::move(locations)) {}
  const EmberBundleSearch& bundle() const;

 private:
  MarvaneDesign::KitBundleLocations locations_;
  mutable std::once_flag once_;
  mutable std::optional<EmberBundleSearch> result_;
};

}  // namespace MarvaneEmber
