/*
 * Holds the decisions of a rules download as functions of their arguments: it builds requests,
 * judges responses and computes the next check time, but sends nothing and reads no clock. The
 * path runs from request() through exchange() to manifestOutcome(), then from bundleRequest()
 * through exchange() to bundleOutcome(), which ends in an Offer. outcome() judges a response that
 * carries the bundle itself. afterOffer() updates the state that the next request() reads. Checks
 * here cover form, size and digest; signatures are not examined.
 */
#include "netext/rules/rules_download.hpp"

#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "netext/rules/rule_bundle.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/json/json.hpp"

namespace netext::rules {
namespace {

using platform::Bytes;
using platform::http::Headers;

constexpr bool isAlpha(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool isDownloadDigit(char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool isHexDigit(char c) noexcept {
  return isDownloadDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The characters an address may hold as they are (RFC 3986: unreserved, reserved, and "%"
// before two hexadecimal digits). Anything else (white space, controls, non-ASCII, "\", quotes)
// means the text is no address.
bool isAddressCharacter(char c) noexcept {
  // strchr also finds the terminating null of its list, so '\0' passes this test and parseAddress
  // refuses it separately.
  return isAlpha(c) || isDownloadDigit(c) || std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

// The parts of an address that the manifest's bundle address is judged by.
struct AddressParts {
  std::optional<std::string_view> scheme;
  std::optional<std::string_view> host;  // without brackets or port; absent when empty
  std::string_view path;
};

std::optional<AddressParts> parseAddress(std::string_view text) noexcept {
  if (text.empty()) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!isAddressCharacter(text[i]) || text[i] == '\0') return std::nullopt;
    // A "%" needs two characters after it, so "%4" at the end of the text is refused before text[i
    // + 2] could be read out of range.
    if (text[i] == '%' &&
        (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2]))) {
      return std::nullopt;
    }
  }
  AddressParts parts;
  std::string_view rest = text;
  // The colon ends a scheme only if it comes before any "/", "?" or "#": "/a:b" has no scheme, and
  // its colon stays in the path.
  const auto colon = rest.find_first_of(":/?#");
  if (colon != std::string_view::npos && rest[colon] == ':' && colon > 0 && isAlpha(rest[0]) &&
      std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return isAlpha(c) || isDownloadDigit(c) || c == '+' || c == '-' || c == '.';
      })) {
    parts.scheme = rest.substr(0, colon);
    rest.remove_prefix(colon + 1);
  }
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const auto end = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view authority = rest.substr(0, end);
    rest.remove_prefix(end);
    // User information ends at the last "@"; it is dropped so that it cannot be taken for the
    // host.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
      authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    // An address in brackets contains colons itself, so its port is sought only after the "]".
    // "[::1]:80" gives host "::1" and port "80".
    if (authority.starts_with('[')) {
      const auto close = authority.find(']');
      if (close == std::string_view::npos) return std::nullopt;
      host = authority.substr(1, close - 1);
      const std::string_view after = authority.substr(close + 1);
      if (!after.empty() && !after.starts_with(':')) return std::nullopt;
      port = after.empty() ? after : after.substr(1);
    } else if (const auto portColon = authority.rfind(':'); portColon != std::string_view::npos) {
      host = authority.substr(0, portColon);
      port = authority.substr(portColon + 1);
    }
    if (host.find_first_of("[]") != std::string_view::npos) return std::nullopt;
    if (!std::all_of(port.begin(), port.end(), isDownloadDigit)) return std::nullopt;
    if (!host.empty()) parts.host = host;
  }
  const std::string_view beyond = rest.substr(std::min(rest.find_first_of("?#"), rest.size()));
  // Brackets belong only in the host, and a fragment holds no second "#".
  if (rest.find_first_of("[]") != std::string_view::npos) return std::nullopt;
  if (const auto hash = beyond.find('#');
      hash != std::string_view::npos && beyond.find('#', hash + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  parts.path = rest.substr(0, rest.size() - beyond.size());
  return parts;
}

// A path segment that is "." or "..", also when written with "%2e".
bool isDotSegment(std::string_view segment) noexcept {
  // Counts dots in either spelling, and another character ends the test. ".%2E" counts two and is
  // a dot segment; "..." counts three and an empty segment none, so they are not.
  std::size_t dots = 0;
  while (!segment.empty()) {
    if (segment.front() == '.') {
      segment.remove_prefix(1);
    } else if (segment.size() >= 3 && segment[0] == '%' && segment[1] == '2' &&
               (segment[2] == 'e' || segment[2] == 'E')) {
      segment.remove_prefix(3);
    } else {
      return false;
    }
    ++dots;
  }
  return dots == 1 || dots == 2;
}

// Whether the path lies under "/rules/": it begins so and no dot segment leads out of it.
bool isUnderRules(std::string_view path) noexcept {
  if (!path.starts_with("/rules/")) return false;
  // Starts after the leading slash and tests each segment. The bound includes path.size() so that
  // an empty last segment, as in "/rules/", also ends the loop normally.
  std::size_t start = 1;
  while (start <= path.size()) {
    const auto slash = std::min(path.find('/', start), path.size());
    if (isDotSegment(path.substr(start, slash - start))) return false;
    start = slash + 1;
  }
  return true;
}

std::string lowercased(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// A header's value by name, without regard to case. When names differ only in case, the
// first in the map's order (upper case before lower case) is used.
std::optional<std::string> header(const Headers& headers, std::string_view lowerName) {
  // Only the map's names are lowercased here, so lowerName must already be in lower case to match.
  for (const auto& [name, value] : headers) {
    if (lowercased(name) == lowerName) return value;
  }
  return std::nullopt;
}

std::optional<double> retryAfterHeader(const Headers& headers) {
  const auto value = header(headers, "retry-after");
  return value ? RulesDownload::retryAfter(*value) : std::nullopt;
}

bool isLowerHex(std::string_view text) noexcept {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return isDownloadDigit(c) || (c >= 'a' && c <= 'f'); });
}

bool startsWithMagic(platform::ByteView bytes) noexcept {
  // The length test comes first because std::equal reads as many bytes as the magic has.
  return bytes.size() >= RuleBundle::magic.size() &&
         std::equal(RuleBundle::magic.begin(), RuleBundle::magic.end(), bytes.begin());
}

// An unsigned decimal integer: an optional "+", then digits only, within 64 bits.
std::optional<std::uint64_t> unsignedDecimal(std::string_view text) noexcept {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (!isDownloadDigit(c)) return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so the value cannot wrap. At 1844674407370955161 a further digit 5
    // gives exactly UINT64_MAX and is accepted, while a 6 is refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

bool isAcceptedDelay(double seconds) noexcept {
  // Infinity and NaN fail here. The limit applies to the magnitude, so a small negative delay is
  // accepted, but next() ignores it because it is not above the backoff.
  return std::isfinite(seconds) && std::fabs(seconds) <= RulesDownload::maxRetryAfter;
}

}  // namespace

// --- JSON ---

void to_json(platform::json::Json& out, const RulesDownloadState& value) {
  using platform::json::write;
  out = platform::json::Json::object();
  write(out, "etag", value.etag);
  write(out, "etagVersion", value.etagVersion);
  write(out, "adopted", value.adopted);
  write(out, "failures", value.failures);
  write(out, "nextCheck", value.nextCheck);
}

// The names must stay the same as in to_json, or a stored state would not be found again.
void from_json(const platform::json::Json& in, RulesDownloadState& value) {
  using namespace platform::json;
  requireObject(in, "rules download state");
  value.etag = readOptional<std::string>(in, "etag");
  value.etagVersion = readOptional<std::uint64_t>(in, "etagVersion");
  value.adopted = read<bool>(in, "adopted");
  value.failures = read<int>(in, "failures");
  value.nextCheck = readOptional<platform::Date>(in, "nextCheck");
}

void to_json(platform::json::Json& out, const RulesDownload::Manifest& value) {
  using platform::json::write;
  out = platform::json::Json::object();
  write(out, "schema", value.schema);
  write(out, "channel", value.channel);
  write(out, "version", value.version);
  write(out, "sha256", value.sha256);
  write(out, "size", value.size);
  write(out, "url", value.url);
}

void from_json(const platform::json::Json& in, RulesDownload::Manifest& value) {
  using namespace platform::json;
  requireObject(in, "rules manifest");
  value.schema = read<std::string>(in, "schema");
  value.channel = read<std::string>(in, "channel");
  value.version = read<std::uint64_t>(in, "version");
  value.sha256 = read<std::string>(in, "sha256");
  value.size = read<std::int64_t>(in, "size");
  value.url = read<std::string>(in, "url");
}

// --- Steps ---

RulesDownload::Exchange RulesDownload::exchange(platform::http::Result result) {
  // A body over the limit keeps its status but loses its body, so a 200 is later refused for its
  // content instead of being taken for a network failure. Other errors give an empty Exchange,
  // which the judging methods turn into Retry.
  if (auto* response = std::get_if<platform::http::Response>(&result)) {
    return Exchange{response->status, std::move(response->headers), std::move(response->body)};
  }
  const auto& error = std::get<platform::http::Error>(result);
  if (error.kind == platform::http::ErrorKind::tooLarge && error.status) {
    return Exchange{error.status, {}, std::nullopt};
  }
  return Exchange{};
}

std::string RulesDownload::url(const platform::settings::RulesSettings& settings) {
  return "https://" + settings.mediaHost + std::string(manifestPath);
}

platform::http::Request RulesDownload::request(const RulesDownloadState& state,
                                               std::uint64_t versionInForce, std::string url) {
  platform::http::Request request;
  request.url = std::move(url);
  request.timeoutSeconds = manifestTimeout;
  request.ignoresCachedResponse = true;
  request.sendsCookies = false;
  request.maxResponseBytes = maxManifestBytes;
  request.headers["Accept"] = "application/json";
  // A manifest whose version was adopted but is no longer in force (an older bundle came back)
  // must be sent in full, or the newer bundle would never be fetched again.
  const bool inForceFellBack =
      state.adopted && state.etagVersion && versionInForce < *state.etagVersion;
  if (state.etag && !inForceFellBack) request.headers["If-None-Match"] = *state.etag;
  return request;
}

RulesDownload::ManifestOutcome RulesDownload::manifestOutcome(std::optional<int> status,
                                                              const Headers& headers,
                                                              const std::optional<Bytes>& body,
                                                              std::string_view manifestURL) {
  // The status is settled before the body is looked at, since a 304 is a success without one. Only
  // a status other than 200 and 304 passes on a Retry-After delay.
  if (!status) return Retry{};
  if (*status == 304) return Unchanged{};
  if (*status != 200) return Retry{retryAfterHeader(headers)};
  if (!body || body->size() > maxManifestBytes) return Refused{std::string(notAManifest)};
  const auto manifest = platform::json::decode<Manifest>(*body);
  if (!manifest) return Refused{std::string(notAManifest)};

  if (manifest->schema != Manifest::currentSchema || manifest->channel != Manifest::channelName) {
    return Refused{std::string(notThisChannel)};
  }
  // With the size held between the two limits, the later conversions to unsigned types keep its
  // value.
  if (manifest->size < static_cast<std::int64_t>(minBundleBytes) ||
      manifest->size > static_cast<std::int64_t>(maxBytes)) {
    return Refused{std::string(badManifest)};
  }
  // bundleOutcome compares the digest as text, so a single spelling is let in: 64 digits in lower
  // case.
  if (manifest->sha256.size() != 64 || !isLowerHex(manifest->sha256)) {
    return Refused{std::string(badManifest)};
  }
  const auto bundle = parseAddress(manifest->url);
  const auto origin = parseAddress(manifestURL);
  // The bundle must share the manifest's scheme and host and lie under "/rules/". The optionals
  // are compared as they are, so a bundle address without a scheme does not match a manifest
  // address that has one.
  if (!bundle || bundle->scheme != (origin ? origin->scheme : std::nullopt) ||
      bundle->host != (origin ? origin->host : std::nullopt) || !isUnderRules(bundle->path)) {
    return Refused{std::string(bundleElsewhere)};
  }
  return Fetched{*manifest, header(headers, "etag")};
}

std::optional<platform::http::Request> RulesDownload::bundleRequest(const Manifest& manifest) {
  // Manifest is a plain value that need not have come through manifestOutcome, so its address is
  // parsed again, and the size is tested below before it becomes a byte limit: a negative one
  // would convert to a huge number.
  if (!parseAddress(manifest.url)) return std::nullopt;
  platform::http::Request request;
  request.url = manifest.url;
  request.timeoutSeconds = bundleTimeout;
  request.ignoresCachedResponse = true;
  request.sendsCookies = false;
  // No more than the manifest announced: a longer body is refused for its size anyway.
  request.maxResponseBytes =
      manifest.size >= 0 && manifest.size <= static_cast<std::int64_t>(maxBytes)
          ? static_cast<std::size_t>(manifest.size)
          : maxBytes;
  request.headers["Accept"] = "application/octet-stream";
  return request;
}

RulesDownload::Outcome RulesDownload::bundleOutcome(const Manifest& manifest,
                                                    std::optional<int> status,
                                                    std::optional<Bytes> body,
                                                    std::optional<std::string> etag) {
  // No Retry-After is read here, as the method is given no headers; the caller also supplies the
  // tag that goes into the Offer.
  if (!status || *status != 200) return Retry{};
  // The length is compared before the digest is computed.
  if (!body || manifest.size < 0 || body->size() != static_cast<std::uint64_t>(manifest.size)) {
    return Refused{std::string(wrongSize)};
  }
  if (platform::crypto::toHex(platform::crypto::sha256(*body)) != manifest.sha256) {
    return Refused{std::string(wrongDigest)};
  }
  if (!startsWithMagic(*body)) return Refused{std::string(notABundle)};
  return Offer{std::move(*body), std::move(etag), manifest.version};
}

// Judges a response whose body is the bundle. There is no manifest to compare with, so only the
// size limits and the magic are tested before the Offer is made.
RulesDownload::Outcome RulesDownload::outcome(std::optional<int> status, const Headers& headers,
                                              std::optional<Bytes> body) {
  if (!status) return Retry{};
  if (*status == 304) return Unchanged{};
  if (*status != 200) return Retry{retryAfterHeader(headers)};
  if (!body || body->size() > maxBytes) return Refused{std::string(tooBig)};
  if (body->size() < minBundleBytes || !startsWithMagic(*body)) {
    return Refused{std::string(notABundle)};
  }
  auto etag = header(headers, "etag");
  std::optional<std::uint64_t> version;
  if (const auto text = header(headers, "x-marvane-rules-version"))
    version = unsignedDecimal(*text);
  // The header's number is preferred; without one, or when it is not a plain decimal, the number
  // is taken from the file. It must be read before the body is moved into the Offer.
  if (!version) version = peekVersion(*body);
  return Offer{std::move(*body), std::move(etag), version};
}

std::optional<std::uint64_t> RulesDownload::peekVersion(platform::ByteView bytes) noexcept {
  // Sixteen bytes are needed because the version fills bytes 8 to 15, lowest byte first: 2A 01
  // followed by six zeros is 42 + 256 = 298. The signature is not checked, so this is only what
  // the file claims.
  if (bytes.size() < 16 || !startsWithMagic(bytes)) return std::nullopt;
  std::uint64_t version = 0;
  for (std::size_t i = 0; i < 8; ++i) version |= std::uint64_t{bytes[8 + i]} << (8 * i);
  return version;
}

std::optional<double> RulesDownload::retryAfter(std::string_view value) {
  // strtod skips leading white space, which would let " 5" through, so it is refused beforehand.
  if (value.empty() || std::strchr(" \t\n\v\f\r", value.front()) != nullptr) return std::nullopt;
  if (value.find('\0') != std::string_view::npos) return std::nullopt;
  // strtod reads by the process's locale; the header is read in the C locale, made once.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (cLocale == static_cast<locale_t>(nullptr)) return std::nullopt;
  // The view need not end in a null, which strtod_l requires, so the text is copied.
  const std::string text(value);
  char* end = nullptr;
  const double seconds = strtod_l(text.c_str(), &end, cLocale);
  // The number must reach the end of the text: "120" is read, while "120s" and the date form of
  // Retry-After give no value.
  if (end != text.c_str() + text.size()) return std::nullopt;
  if (!isAcceptedDelay(seconds)) return std::nullopt;
  return seconds;
}

double RulesDownload::backoff(int failures) noexcept {
  // The first failure waits firstRetry, the second twice and the third four times as long, up to
  // `every`. Widening to 64 bits before subtracting avoids overflow at the smallest int, and zero
  // or negative counts are treated like one failure.
  const int exponent =
      static_cast<int>(std::clamp(std::int64_t{failures} - 1, std::int64_t{0}, std::int64_t{30}));
  return std::min(firstRetry * std::ldexp(1.0, exponent), every);
}

platform::Date RulesDownload::next(platform::Date after, int failures,
                                   std::optional<double> retryAfter, double spread) noexcept {
  // Without failures the regular interval applies and a given retryAfter is ignored. After
  // failures a server's delay can lengthen the backoff but not shorten it.
  double base = every;
  if (failures != 0) {
    base = backoff(failures);
    if (retryAfter && isAcceptedDelay(*retryAfter) && *retryAfter > base) base = *retryAfter;
  }
  // NaN is tested first because std::clamp would return it unchanged and spoil the date. A spread
  // of 0.5 multiplies the wait by 1.05, and the factor stays between 0.9 and 1.1.
  const double clamped = std::isnan(spread) ? 1.0 : std::clamp(spread, -1.0, 1.0);
  return after.adding(base * (1 + 0.1 * clamped));
}

platform::Date RulesDownload::nextAfterLocalFailure(platform::Date after, int tries) noexcept {
  // Tries 1, 2 and 3 wait 60, 120 and 240, held at firstRetry. Clamping before the subtraction
  // keeps the exponent between 0 and 9 for any argument.
  const int exponent = std::clamp(tries, 1, 10) - 1;
  return after.adding(std::min(60 * std::ldexp(1.0, exponent), firstRetry));
}

RulesDownloadState RulesDownload::afterOffer(const RulesDownloadState& state,
                                             std::optional<std::string> etag,
                                             std::optional<std::uint64_t> version,
                                             std::optional<std::uint64_t> inForce) {
  // With no bundle in force the old state stays, so the offered tag is not remembered and cannot
  // cause a 304 while there are still no rules.
  if (!inForce) return state;
  RulesDownloadState next = state;
  // Adoption is read from the result: an offer of 9 counts as adopted with 9 or 10 in force, but
  // not with 8. An unknown version counts as not adopted. The tag is stored either way, and
  // failures and nextCheck are carried over unchanged.
  next.adopted = version && *inForce >= *version;
  next.etag = std::move(etag);
  next.etagVersion = version;
  return next;
}

}  // namespace netext::rules
