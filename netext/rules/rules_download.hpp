#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/http/http_request.hpp"
#include "platform/http/http_result.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/settings/rules_settings.hpp"

namespace netext::rules {

// What the fetching side keeps between checks of the rules manifest.
// JSON: {"etag", "etagVersion", "adopted", "failures", "nextCheck"}; absent optionals are left
// out; "adopted" and "failures" are required when read.
struct RulesDownloadState {
  std::optional<std::string> etag;           // of the last manifest that carried one
  std::optional<std::uint64_t> etagVersion;  // the rules version that manifest named
  bool adopted = false;  // whether that version was found in force after it was offered
  int failures = 0;      // failed checks in a row, kept by the caller
  std::optional<platform::Date> nextCheck;  // kept by the caller

  friend bool operator==(const RulesDownloadState&, const RulesDownloadState&) = default;
};

void to_json(platform::json::Json& out, const RulesDownloadState& value);
void from_json(const platform::json::Json& in, RulesDownloadState& value);

// The rules download protocol as pure steps: each takes the facts of one HTTP exchange and
// returns a tagged outcome; sending, keeping the state and handing offers over are the
// caller's. The manifest names a newer bundle; the bundle is then fetched and offered to
// RuleBundleChoice::adopt, which checks its signature.
struct RulesDownload {
  RulesDownload() = delete;

  static constexpr std::string_view manifestPath = "/rules/macos/latest.json";
  static constexpr double every = 21600;     // between checks when nothing failed; back-off cap
  static constexpr double firstRetry = 900;  // the first back-off delay
  static constexpr std::size_t maxBytes = 33554432;  // the largest bundle accepted
  static constexpr std::size_t maxManifestBytes = 4096;
  static constexpr std::size_t minBundleBytes = 112;  // a header, an empty table, a signature
  static constexpr double manifestTimeout = 30;
  static constexpr double bundleTimeout = 120;
  // A server's retry-after delay beyond this many seconds, like one that is not a finite
  // number, is ignored: a hostile or broken answer must not stop the checks for good.
  static constexpr double maxRetryAfter = 7 * 86400;

  // The refusal words carried by Refused.
  static constexpr std::string_view notAManifest = "not_a_manifest";
  static constexpr std::string_view notThisChannel = "not_this_channel";
  static constexpr std::string_view badManifest = "bad_manifest";
  static constexpr std::string_view bundleElsewhere = "bundle_elsewhere";
  static constexpr std::string_view wrongSize = "size";
  static constexpr std::string_view wrongDigest = "sha256";
  static constexpr std::string_view notABundle = "not_a_bundle";
  static constexpr std::string_view tooBig = "too_big";

  // The manifest: every key required, extra keys ignored.
  struct Manifest {
    static constexpr std::string_view currentSchema = "rules-manifest/v1";
    static constexpr std::string_view channelName = "macos";

    std::string schema;
    std::string channel;
    std::uint64_t version = 0;
    std::string sha256;     // of the bundle file: 64 lower-case hexadecimal digits
    std::int64_t size = 0;  // the bundle file's length in bytes
    std::string url;        // of the bundle file, on the manifest's own scheme and host

    friend bool operator==(const Manifest&, const Manifest&) = default;
  };

  // The outcome cases. Fetched is the case `manifest`.
  struct Fetched {
    Manifest manifest;
    std::optional<std::string> etag;
    friend bool operator==(const Fetched&, const Fetched&) = default;
  };
  struct Offer {
    platform::Bytes bundle;
    std::optional<std::string> etag;
    std::optional<std::uint64_t> version;
    friend bool operator==(const Offer&, const Offer&) = default;
  };
  struct Retry {
    std::optional<double> after;  // seconds
    friend bool operator==(const Retry&, const Retry&) = default;
  };
  struct Refused {
    std::string reason;  // one of the refusal words above
    friend bool operator==(const Refused&, const Refused&) = default;
  };
  struct Unchanged {
    friend bool operator==(const Unchanged&, const Unchanged&) = default;
  };
  using ManifestOutcome = std::variant<Fetched, Retry, Refused, Unchanged>;
  using Outcome = std::variant<Offer, Retry, Refused, Unchanged>;

  // The facts of one exchange as the steps take them: no status when no HTTP response came,
  // no body when none was kept.
  struct Exchange {
    std::optional<int> status;
    platform::http::Headers headers;
    std::optional<platform::Bytes> body;
  };
  // The facts of an HTTP layer's result: a response gives its status, headers and body; a body
  // refused as too large gives the status without a body; any other failure gives nothing.
  static Exchange exchange(platform::http::Result result);

  // The manifest address: "https://" + the media host + manifestPath.
  static std::string url(const platform::settings::RulesSettings& settings);

  // The request for the manifest: GET, 30 s, JSON, with "If-None-Match" for the stored etag
  // unless that etag's version was adopted and the version in force is older than it.
  static platform::http::Request request(const RulesDownloadState& state,
                                         std::uint64_t versionInForce, std::string url);

  // Judges the manifest response; header names are matched without regard to case.
  static ManifestOutcome manifestOutcome(std::optional<int> status,
                                         const platform::http::Headers& headers,
                                         const std::optional<platform::Bytes>& body,
                                         std::string_view manifestURL);

  // Whether the manifest names a version newer than the one in force.
  static bool wants(const Manifest& manifest, std::uint64_t versionInForce) noexcept {
    return versionInForce < manifest.version;
  }

  // The request for the manifest's bundle, or none when its address does not parse.
  static std::optional<platform::http::Request> bundleRequest(const Manifest& manifest);

  // Judges the bundle response against the manifest; the signature is checked by the side
  // that takes the offer.
  static Outcome bundleOutcome(const Manifest& manifest, std::optional<int> status,
                               std::optional<platform::Bytes> body,
                               std::optional<std::string> etag);

  // Judges a response that carries a bundle itself, its version in "x-marvane-rules-version".
  static Outcome outcome(std::optional<int> status, const platform::http::Headers& headers,
                         std::optional<platform::Bytes> body);

  // The rules version in a bundle's header, unverified; none for too few bytes or no magic.
  static std::optional<std::uint64_t> peekVersion(platform::ByteView bytes) noexcept;

  // The seconds a "retry-after" value asks for: the whole value must be a C-locale strtod
  // number with no leading white space, finite and within maxRetryAfter either way.
  static std::optional<double> retryAfter(std::string_view value);

  // 900 s doubled per failure after the first, at most 21600 s.
  static double backoff(int failures) noexcept;

  // The next check: after + base × (1 + 0.1 × spread), the base 21600 s without failures,
  // else the back-off raised to a larger server delay; spread clamped to -1…1 (not a number
  // counts as 1). A server delay that retryAfter would not give is ignored.
  static platform::Date next(platform::Date after, int failures, std::optional<double> retryAfter,
                             double spread) noexcept;

  // The next try after a failure on the device's side: 60 s doubled per try, at most 900 s.
  static platform::Date nextAfterLocalFailure(platform::Date after, int tries) noexcept;

  // The state after an offer was handled: unchanged when no version is in force, else with
  // the offer's etag and version, and adopted when the version in force reached it.
  static RulesDownloadState afterOffer(const RulesDownloadState& state,
                                       std::optional<std::string> etag,
                                       std::optional<std::uint64_t> version,
                                       std::optional<std::uint64_t> inForce);
};

void to_json(platform::json::Json& out, const RulesDownload::Manifest& value);
void from_json(const platform::json::Json& in, RulesDownload::Manifest& value);

}  // namespace netext::rules
