#pragma once

// The release feed, "/mac/stable.json" on the media host: which build of the main application
// is current and where its package lies.
//
//   auto manifest = ReleaseManifest::read(body, settings.mediaHost);  // nothing unless usable
//   if (manifest && manifest->runs({15, 4, 0})) ...
//   ReleaseManifest::allowed(redirectTarget, settings.mediaHost);     // the package URL rule

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "guardian/update/update_settings.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"

namespace MacUpdate {

struct ReleaseManifest {
  std::int64_t schema = 1;
  std::string version;
  std::int64_t build = 0;
  std::optional<std::string> minimumOS = std::nullopt;  // "minimum_macos"
  std::string url;
  std::int64_t size = 0;
  std::string sha256;
  std::optional<platform::Date> published = std::nullopt;

  static constexpr std::int64_t currentSchema = 1;
  static constexpr std::string_view packagePath = "/mac/";
  static constexpr std::string_view feedPath = "/mac/stable.json";
  // 2 GiB exactly.
  static constexpr std::int64_t maxSize = std::int64_t{1} << 31;

  // "https://" + host + feedPath.
  static std::string feedUrl(std::string_view mediaHost);

  // A decoded and usable manifest, or nothing: a missing key, a wrong type, a date with a
  // fraction of a second and a failed validity test all give nothing.
  static std::optional<ReleaseManifest> read(platform::ByteView bytes, std::string_view mediaHost);

  // The validity tests in order: schema 1, the version rule, a positive build, the package
  // URL rule, a size of 1 to maxSize, and 64 lower-case hex digits.
  bool isUsable(std::string_view mediaHost) const;

  // The package URL rule: "https" as written, the media host exactly, a path under "/mac/"
  // ending in ".pkg", no user part and no port.
  static bool allowed(std::string_view url, std::string_view mediaHost);

  // Whether the system is at least minimumOS (always, when none is given); a malformed
  // minimum gives false.
  bool runs(const SystemVersion& system) const;

  // Sorted keys, pretty-printed, the optional keys left out when absent; empty on failure.
  platform::Bytes encoded() const;

  bool operator==(const ReleaseManifest&) const = default;
};

// The version rule: 1 to 4 dot-separated pieces of 1 to 6 ASCII digits each.
bool isReleaseVersion(std::string_view version);

}  // namespace MacUpdate
