#pragma once

// The kit's resource bundle, "MarvaneKit_MarvaneDesign.bundle": a folder the agent's
// application carries in its resources, with the kit's eleven font files in "Fonts".
// The agent looks for it first thing at start and refuses to start without it:
//
//   auto found = findKitBundle(kitBundleLocations(ownExecutable));
//   if (auto* missing = std::get_if<KitBundleMissing>(&found)) {
//     log.fault(missing->message);   // "unable to find bundle named MarvaneKit_MarvaneDesign"
//     return EXIT_FAILURE;
//   }
//   const KitBundle& kit = std::get<KitBundle>(found);

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace MarvaneDesign {

inline constexpr std::string_view kKitBundleName = "MarvaneKit_MarvaneDesign.bundle";
inline constexpr std::string_view kMissingKitBundleMessage =
    "unable to find bundle named MarvaneKit_MarvaneDesign";

// The only places the bundle is looked for, in this order; an absent one is passed over.
struct KitBundleLocations {
  // The resources folder of the running program's bundle.
  std::optional<std::filesystem::path> mainResources{};
  // The resources folder of the bundle that holds the kit's code.
  std::optional<std::filesystem::path> codeResources{};
  // The running program's bundle folder itself.
  std::filesystem::path mainBundle{};
};

// The locations for a program at `executable` (an absolute path). Inside an application
// bundle (<bundle>/Contents/MacOS/<name>) they are its "Contents/Resources" (twice: the
// kit is linked into the program) and the bundle; a program outside any bundle is its
// own bundle, its folder serving for all three.
KitBundleLocations kitBundleLocations(const std::filesystem::path& executable);

class KitBundle {
 public:
  explicit KitBundle(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path fontsFolder() const { return folder_ / "Fonts"; }
  friend bool operator==(const KitBundle&, const KitBundle&) = default;

 private:
  std::filesystem::path folder_;
};

struct KitBundleMissing {
  std::string message{kMissingKitBundleMessage};
  friend bool operator==(const KitBundleMissing&, const KitBundleMissing&) = default;
};

using KitBundleSearch = std::variant<KitBundle, KitBundleMissing>;

// The first location holding a folder named kKitBundleName; anything else of that name
// (a file, a dangling link) is passed over.
KitBundleSearch findKitBundle(const KitBundleLocations& locations);

// The same search for another module's resource bundle in the same places.
std::optional<std::filesystem::path> findResourceBundle(const KitBundleLocations& locations,
                                                        std::string_view bundleName);

// The program's one accessor: searches on its first call, from any thread, once; every
// later call gives the same answer without touching the disk.
class KitBundleAccessor {
 public:
  explicit KitBundleAccessor(KitBundleLocations locations) : locations_(std::move(locations)) {}
  const KitBundleSearch& bundle() const;

 private:
  KitBundleLocations locations_;
  mutable std::once_flag once_;
  mutable std::optional<KitBundleSearch> result_;
};

}  // namespace MarvaneDesign
