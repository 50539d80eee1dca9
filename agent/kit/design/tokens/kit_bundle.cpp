/*
 * Derives candidate folders from the executable's path and checks them on disk for a resource
 * bundle. findKitBundle() turns the outcome into a found or missing value, which KitBundleAccessor
 * keeps for later calls.
 */
#include "agent/kit/design/tokens/kit_bundle.hpp"

#include <system_error>

#include "platform/codesign/code_identity_reader.hpp"

namespace MarvaneDesign {

KitBundleLocations kitBundleLocations(const std::filesystem::path& executable) {
  if (auto bundle = platform::codesign::enclosingBundle(executable)) {
    const auto resources = *bundle / "Contents" / "Resources";
    return {.mainResources = resources, .codeResources = resources, .mainBundle = *bundle};
  }
  const auto folder = executable.parent_path();
  return {.mainResources = folder, .codeResources = folder, .mainBundle = folder};
}

std::optional<std::filesystem::path> findResourceBundle(const KitBundleLocations& locations,
                                                        std::string_view bundleName) {
  const std::optional<std::filesystem::path> candidates[] = {
      locations.mainResources, locations.codeResources, locations.mainBundle};
  for (const auto& candidate : candidates) {
    if (!candidate) continue;
    const auto folder = *candidate / bundleName;
    // With an error_code a failed check yields false instead of throwing, so the loop goes on to
    // the next candidate.
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return folder;
  }
  return std::nullopt;
}

KitBundleSearch findKitBundle(const KitBundleLocations& locations) {
  if (auto folder = findResourceBundle(locations, kKitBundleName)) return KitBundle(*folder);
  return KitBundleMissing{};
}

const KitBundleSearch& KitBundleAccessor::bundle() const {
  // Concurrent first callers wait here until result_ is set, so the dereference below always finds
  // a value. A missing bundle is remembered too.
  std::call_once(once_, [this] { result_ = findKitBundle(locations_); });
  return *result_;
}

}  // namespace MarvaneDesign
