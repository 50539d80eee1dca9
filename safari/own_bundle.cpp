/*
 * Finds the bundle around an executable and reads the identifier from its Info.plist. Each step
 * that yields nothing ends the search with none.
 */
#include "safari/own_bundle.hpp"

#include "platform/codesign/code_identity_reader.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/plist/property_list.hpp"

namespace safari {

namespace {

constexpr std::size_t kMaxInfoPlistSize = 1024 * 1024;

}  // namespace

std::optional<std::string> bundleIdentifier(const std::filesystem::path& executable) {
  const auto bundle = platform::codesign::enclosingBundle(executable);
  if (!bundle) return std::nullopt;
  const auto bytes = platform::fs::readFileIfPresent(*bundle / "Contents" / "Info.plist",
                                                     {.maxSize = kMaxInfoPlistSize});
  // Both layers of the result are tested before the double dereference below.
  if (!bytes || !*bytes) return std::nullopt;
  const auto info = platform::plist::parse(**bytes);
  if (!info) return std::nullopt;
  auto identifier = info->stringAt({"CFBundleIdentifier"});
  // An empty identifier counts as none, so callers have one case to handle.
  if (identifier && identifier->empty()) return std::nullopt;
  return identifier;
}

}  // namespace safari
