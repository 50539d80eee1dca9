#pragma once

// The feed fetch the update service makes for every install request: one GET of
// "https://<media host>/mac/stable.json" past every cache, kept only when it answers HTTP 200
// with a usable manifest.
//
//   if (auto manifest = fetchRelease(settings)) decide(*manifest);

#include <optional>

#include "guardian/update/release_manifest.hpp"
#include "guardian/update/update_settings.hpp"

namespace MacUpdate {

// The largest feed body read; a feed is a few hundred bytes.
inline constexpr std::uint64_t kMaxFeedBytes = 64 * 1024;

// Nothing for a transport error, any status but 200 (redirects are followed only to the
// media host over "https"), a body over kMaxFeedBytes or a document that is not usable.
std::optional<ReleaseManifest> fetchRelease(const UpdateSettings& settings);

}  // namespace MacUpdate
