#include "lib/health/bundle_build.hpp"

#include <charconv>

#include "platform/fs/safe_reader.hpp"

namespace MacHealth {
namespace {

// An Info.plist holds a few kilobytes; a larger one is not an application's.
constexpr std::size_t kMaxBundleInfoPlist = 1024 * 1024;

}  // namespace

std::optional<std::int64_t> buildNumber(std::string_view text) {
  // from_chars takes a minus sign but not a plus sign.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  std::int64_t build = 0;
  const auto* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, build);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return build;
}

std::optional<platform::plist::Value> bundleInfo(const std::filesystem::path& bundle) {
  const auto bytes = platform::fs::readFileIfPresent(bundle / "Contents/Info.plist",
                                                     {.maxSize = kMaxBundleInfoPlist});
  return bytes && *bytes ? platform::plist::parse(**bytes) : std::nullopt;
}

std::optional<std::int64_t> bundleBuild(const std::filesystem::path& bundle) {
  const auto plist = bundleInfo(bundle);
  const auto text = plist ? plist->stringAt({"CFBundleVersion"}) : std::nullopt;
  return text ? buildNumber(*text) : std::nullopt;
}

}  // namespace MacHealth
