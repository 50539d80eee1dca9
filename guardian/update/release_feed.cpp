#include "guardian/update/release_feed.hpp"

#include "platform/http/https_download.hpp"
#include "platform/http/url_policy.hpp"

namespace MacUpdate {

std::optional<ReleaseManifest> fetchRelease(const UpdateSettings& settings) {
  platform::Bytes body;
  const platform::http::DownloadOptions options{
      .headers = {{"Cache-Control", "no-cache"}},
      .timeoutSeconds = settings.feedTimeoutSeconds,
      .maxBodyBytes = kMaxFeedBytes,
      .caFile = settings.caFile,
      .connectTo = settings.connectTo,
  };
  const platform::http::DownloadHooks hooks{
      // The feed lives on the media host; a hop anywhere else is not followed.
      .allowHop =
          [&](const std::string& url) {
            const auto parts = platform::http::parseUrl(url);
            return parts && parts->scheme == "https" && parts->host == settings.mediaHost &&
                   !parts->port;
          },
      .body =
          [&](platform::ByteView chunk) {
            body.insert(body.end(), chunk.begin(), chunk.end());
            return true;
          },
  };
  const auto result =
      platform::http::download(ReleaseManifest::feedUrl(settings.mediaHost), options, hooks);
  const auto* answer = std::get_if<platform::http::DownloadAnswer>(&result);
  if (answer == nullptr || answer->status != 200) return std::nullopt;
  return ReleaseManifest::read(body, settings.mediaHost);
}

}  // namespace MacUpdate
