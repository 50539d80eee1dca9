/*
 * Checks the decisions behind downloading rules, with no network: a test passes in status,
 * headers, body or saved state and compares the value that comes back. In the two-step path,
 * request asks for the manifest, manifestOutcome judges the reply, wants compares versions,
 * bundleRequest asks for the bundle and bundleOutcome checks its bytes against the manifest. The
 * direct path, outcome, judges a bundle without a manifest. Replies reach these functions as the
 * facts exchange takes from the HTTP layer. afterOffer then records what was adopted, and that
 * record decides whether the next request carries an etag.
 */
#include "netext/rules/rules_download.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/json/json.hpp"

namespace netext::rules {
namespace {

using platform::Bytes;
using platform::Date;
using platform::http::Headers;
using D = RulesDownload;

// Serves both as the address that manifestOutcome compares bundle addresses with and as the result
// expected from url for the host media.example, so a change here affects both groups of tests.
constexpr std::string_view kManifestURL = "https://media.example/rules/macos/latest.json";

// A manifest body with one key replaced (or, with an empty value, left out).
Bytes manifestBody(const std::string& key = {}, platform::json::Json value = {}) {
  platform::json::Json json = {
      {"schema", "rules-manifest/v1"},
      {"channel", "macos"},
      {"version", 12},
      {"sha256", std::string(64, 'a')},
      {"size", 1000},
      {"url", "https://media.example/rules/macos/bundle-12.mvrb"},
  };
  if (!key.empty()) {
    // A null value erases the key, so this helper can produce a missing key but not one that is
    // present with a JSON null.
    if (value.is_null()) {
      json.erase(key);
    } else {
      json[key] = value;
    }
  }
  return platform::toBytes(json.dump());
}

// Holds the manifest address fixed, so a case differs only in status, body and headers.
D::ManifestOutcome judge(std::optional<int> status, std::optional<Bytes> body,
                         const Headers& headers = {}) {
  return D::manifestOutcome(status, headers, body, kManifestURL);
}

// Gives a fixed text for any other alternative, so a reply accepted by mistake shows up as a plain
// string mismatch, and the same call can serve as a failure message.
std::string refusal(const D::ManifestOutcome& outcome) {
  const auto* refused = std::get_if<D::Refused>(&outcome);
  return refused ? refused->reason : "(not refused)";
}

// Lays out the start of a bundle: the magic in bytes 0 to 3, filler in 4 to 7, the version in 8 to
// 15, then filler again. The size must be at least 4, because the magic is copied without a bounds
// check.
Bytes bundleBytes(std::size_t size, std::uint64_t version = 5) {
  Bytes bytes(size, 0x42);
  const std::string magic = "MVRB";
  std::copy(magic.begin(), magic.end(), bytes.begin());
  // Stopping at size allows a bundle cut off inside its version field: a size of 15 gets only
  // seven of the eight version bytes.
  for (std::size_t i = 0; i < 8 && 8 + i < size; ++i) {
    // Least significant byte first: version 5 puts 5 in byte 8 and zeros in bytes 9 to 15.
    bytes[8 + i] = static_cast<std::uint8_t>(version >> (8 * i));
  }
  return bytes;
}

// --- Requests ---

TEST(RulesDownloadTest, ManifestRequestAndItsEtag) {
  struct Case {
    std::string name;
    RulesDownloadState state;
    std::uint64_t inForce;
    bool sendsEtag;
  };
  const auto state = [](std::optional<std::string> etag, bool adopted,
                        std::optional<std::uint64_t> version) {
    RulesDownloadState s;
    s.etag = std::move(etag);
    s.adopted = adopted;
    s.etagVersion = version;
    return s;
  };
  // The etag is held back in one situation: the state says a known version was adopted, yet an
  // older one is in force. With 9 adopted and 8 in force, a 304 would leave the device on 8, so
  // the full manifest is requested. If the version was not adopted, or is unknown, the etag is
  // still sent.
  const std::vector<Case> cases = {
      {"adopted 9, 8 in force: full manifest", state("\"e\"", true, 9), 8, false},
      {"adopted 9, 9 in force", state("\"e\"", true, 9), 9, true},
      {"adopted 9, 10 in force", state("\"e\"", true, 9), 10, true},
      {"not adopted", state("\"e\"", false, 9), 8, true},
      {"adopted without version", state("\"e\"", true, std::nullopt), 8, true},
      {"no etag", state(std::nullopt, false, 9), 8, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto request = D::request(c.state, c.inForce, std::string(kManifestURL));
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, kManifestURL);
    EXPECT_EQ(request.timeoutSeconds, 30);
    EXPECT_TRUE(request.ignoresCachedResponse);
    EXPECT_FALSE(request.sendsCookies);
    EXPECT_EQ(request.headers.at("Accept"), "application/json");
    // Counting the header tells an absent one from one sent with an empty value.
    EXPECT_EQ(request.headers.count("If-None-Match"), c.sendsEtag ? 1u : 0u);
    if (c.sendsEtag) {
      EXPECT_EQ(request.headers.at("If-None-Match"), "\"e\"");
    }
  }
}

TEST(RulesDownloadTest, ManifestAddressFromSettings) {
  platform::settings::RulesSettings settings;
  // Only the host is set, so the scheme and path of the expected address come from url itself or
  // from the defaults of the settings.
  settings.mediaHost = "media.example";
  EXPECT_EQ(D::url(settings), kManifestURL);
}

TEST(RulesDownloadTest, BundleRequest) {
  D::Manifest manifest;
  manifest.url = "https://media.example/rules/b.mvrb";
  manifest.size = 5000;
  const auto request = D::bundleRequest(manifest);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->url, manifest.url);
  EXPECT_EQ(request->timeoutSeconds, 120);
  EXPECT_EQ(request->headers.at("Accept"), "application/octet-stream");
  // The size promised by the manifest becomes the limit on the response, so it bounds the download
  // before bundleOutcome compares the exact length.
  EXPECT_EQ(request->maxResponseBytes, 5000u);
  EXPECT_FALSE(request->sendsCookies);

  // The space in the host makes this an invalid address, and the result is an empty optional
  // rather than a request that fails later.
  manifest.url = "https://media example/rules/b.mvrb";
  EXPECT_FALSE(D::bundleRequest(manifest));
}

// --- The manifest step ---

TEST(RulesDownloadTest, ManifestStatuses) {
  // A 304 settles the matter by itself: the result is the same with a body and without one.
  EXPECT_EQ(judge(304, manifestBody()), D::ManifestOutcome(D::Unchanged{}));
  EXPECT_EQ(judge(304, std::nullopt), D::ManifestOutcome(D::Unchanged{}));
  // No status means that no HTTP reply arrived, so even a valid body is not looked at.
  EXPECT_EQ(judge(std::nullopt, manifestBody()), D::ManifestOutcome(D::Retry{}));
  EXPECT_EQ(judge(503, std::nullopt, {{"Retry-After", "120"}}),
            D::ManifestOutcome(D::Retry{120.0}));
  // The header name matches in any letter case. The value is read strictly: the leading space in
  // the next case makes it unreadable, and the retry then carries no delay.
  EXPECT_EQ(judge(503, std::nullopt, {{"RETRY-AFTER", "120"}}),
            D::ManifestOutcome(D::Retry{120.0}));
  EXPECT_EQ(judge(503, std::nullopt, {{"retry-after", " 120"}}), D::ManifestOutcome(D::Retry{}));
  EXPECT_EQ(judge(404, std::nullopt), D::ManifestOutcome(D::Retry{}));
}

TEST(RulesDownloadTest, GoodManifestCarriesItsEtag) {
  const auto outcome = judge(200, manifestBody(), {{"ETag", "\"v12\""}});
  const auto* fetched = std::get_if<D::Fetched>(&outcome);
  ASSERT_TRUE(fetched) << refusal(outcome);
  EXPECT_EQ(fetched->etag, "\"v12\"");
  EXPECT_EQ(fetched->manifest.version, 12u);
  EXPECT_EQ(fetched->manifest.size, 1000);
  // The comparison is strict: manifest 12 is wanted over 11, but not over an equal 12 or a newer
  // 13, so a manifest cannot lead to a downgrade.
  EXPECT_TRUE(D::wants(fetched->manifest, 11));
  EXPECT_FALSE(D::wants(fetched->manifest, 12));
  EXPECT_FALSE(D::wants(fetched->manifest, 13));

  // A missing ETag does not spoil a good manifest; it only leaves the etag unset.
  const auto noEtag = judge(200, manifestBody());
  EXPECT_EQ(std::get<D::Fetched>(noEtag).etag, std::nullopt);
}

TEST(RulesDownloadTest, ManifestRefusals) {
  using Json = platform::json::Json;
  Bytes padded = manifestBody();
  // The spaces go in just before the closing brace, so the text stays valid JSON and length is the
  // only thing that can get it refused.
  padded.insert(padded.end() - 1, 4097 - padded.size(), ' ');
  ASSERT_EQ(padded.size(), 4097u);
  Bytes exactly = manifestBody();
  exactly.insert(exactly.end() - 1, 4096 - exactly.size(), ' ');

  struct Case {
    std::string name;
    std::optional<Bytes> body;
    std::string expected;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {"no body", std::nullopt, "not_a_manifest"},
      {"4097 bytes", padded, "not_a_manifest"},
      {"4096 bytes", exactly, ""},
      {"not JSON", platform::toBytes("<html>"), "not_a_manifest"},
      {"an array", platform::toBytes("[]"), "not_a_manifest"},
      {"missing url", manifestBody("url"), "not_a_manifest"},
      {"version as text", manifestBody("version", "12"), "not_a_manifest"},
      {"negative version", manifestBody("version", -1), "not_a_manifest"},
      {"size as text", manifestBody("size", "1000"), "not_a_manifest"},
      {"other schema", manifestBody("schema", "rules-manifest/v2"), "not_this_channel"},
      {"other channel", manifestBody("channel", "windows"), "not_this_channel"},
      {"size 111", manifestBody("size", 111), "bad_manifest"},
      {"size 112", manifestBody("size", 112), ""},
      {"size 33554432", manifestBody("size", 33554432), ""},
      {"size 33554433", manifestBody("size", 33554433), "bad_manifest"},
      {"sha256 with a capital", manifestBody("sha256", "A" + std::string(63, 'a')), "bad_manifest"},
      {"sha256 of 63 digits", manifestBody("sha256", std::string(63, 'a')), "bad_manifest"},
      {"sha256 with a g", manifestBody("sha256", "g" + std::string(63, 'a')), "bad_manifest"},
      {"other host", manifestBody("url", "https://evil.example/rules/b.mvrb"), "bundle_elsewhere"},
      {"other scheme", manifestBody("url", "http://media.example/rules/b.mvrb"),
       "bundle_elsewhere"},
      {"relative address", manifestBody("url", "/rules/b.mvrb"), "bundle_elsewhere"},
      {"other first segment", manifestBody("url", "https://media.example/other/rules/b.mvrb"),
       "bundle_elsewhere"},
      {"rules without slash", manifestBody("url", "https://media.example/rulesx/b.mvrb"),
       "bundle_elsewhere"},
      {"dot segment out of rules", manifestBody("url", "https://media.example/rules/../b.mvrb"),
       "bundle_elsewhere"},
      {"encoded dot segment", manifestBody("url", "https://media.example/rules/%2E%2e/b.mvrb"),
       "bundle_elsewhere"},
      {"not an address", manifestBody("url", "https://media.example/rules/a b"),
       "bundle_elsewhere"},
      {"user part hiding the host",
       manifestBody("url", "https://media.example@evil.example/rules/b"), "bundle_elsewhere"},
      {"same host with a port", manifestBody("url", "https://media.example:8443/rules/b.mvrb"), ""},
      {"query after the path", manifestBody("url", "https://media.example/rules/b.mvrb?v=12"), ""},
      {"extra keys",
       [] {
         // Unknown keys are tolerated, so a manifest can gain fields without being refused by this
         // reader.
         Json json = Json::parse(platform::toString(manifestBody()));
         json["note"] = "ignored";
         return platform::toBytes(json.dump());
       }(),
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outcome = judge(200, c.body);
    if (c.expected.empty()) {
      EXPECT_TRUE(std::holds_alternative<D::Fetched>(outcome)) << refusal(outcome);
    } else {
      EXPECT_EQ(refusal(outcome), c.expected);
    }
  }
}

// --- The bundle step ---

TEST(RulesDownloadTest, BundleOutcome) {
  // The manifest below describes these bytes exactly, so each refusal further down comes from the
  // one thing its case changes.
  const Bytes good = bundleBytes(300, 12);
  D::Manifest manifest;
  manifest.version = 12;
  manifest.size = 300;
  manifest.sha256 = platform::crypto::toHex(platform::crypto::sha256(good));
  manifest.url = "https://media.example/rules/b.mvrb";

  // Only a 200 leads to the bytes being examined. Here a 304 means retry, unlike in the manifest
  // step, where it means unchanged.
  EXPECT_EQ(D::bundleOutcome(manifest, 404, good, "\"e\""), D::Outcome(D::Retry{}));
  EXPECT_EQ(D::bundleOutcome(manifest, 304, good, "\"e\""), D::Outcome(D::Retry{}));
  EXPECT_EQ(D::bundleOutcome(manifest, std::nullopt, good, "\"e\""), D::Outcome(D::Retry{}));
  // A missing body is reported as a wrong size, not as a retry.
  EXPECT_EQ(D::bundleOutcome(manifest, 200, std::nullopt, "\"e\""), D::Outcome(D::Refused{"size"}));
  // At 301 bytes both the length and the hash are wrong; the expected reason shows that size is
  // reported first.
  Bytes longer = good;
  longer.push_back(0);
  EXPECT_EQ(D::bundleOutcome(manifest, 200, longer, "\"e\""), D::Outcome(D::Refused{"size"}));
  Bytes changed = good;
  // Flipping a bit at offset 200 leaves the length, magic and version alone, so only the hash can
  // catch it.
  changed[200] ^= 1;
  EXPECT_EQ(D::bundleOutcome(manifest, 200, changed, "\"e\""), D::Outcome(D::Refused{"sha256"}));

  Bytes notBundle = good;
  notBundle[0] = 'X';
  D::Manifest other = manifest;
  // The hash is recomputed over the altered bytes; otherwise the sha256 refusal would hide the
  // check of the magic.
  other.sha256 = platform::crypto::toHex(platform::crypto::sha256(notBundle));
  EXPECT_EQ(D::bundleOutcome(other, 200, notBundle, "\"e\""),
            D::Outcome(D::Refused{"not_a_bundle"}));

  EXPECT_EQ(D::bundleOutcome(manifest, 200, good, "\"e\""),
            D::Outcome(D::Offer{good, "\"e\"", 12}));
}

TEST(RulesDownloadTest, DirectOutcome) {
  const Bytes good = bundleBytes(200, 5);
  EXPECT_EQ(D::outcome(std::nullopt, {}, good), D::Outcome(D::Retry{}));
  EXPECT_EQ(D::outcome(304, {}, std::nullopt), D::Outcome(D::Unchanged{}));
  EXPECT_EQ(D::outcome(429, {{"retry-after", "30"}}, std::nullopt), D::Outcome(D::Retry{30.0}));
  // A 200 without a body counts as too big, because that is how exchange passes on a response that
  // the HTTP layer stopped for its size.
  EXPECT_EQ(D::outcome(200, {}, std::nullopt), D::Outcome(D::Refused{"too_big"}));
  EXPECT_EQ(D::outcome(200, {}, bundleBytes(33554433)), D::Outcome(D::Refused{"too_big"}));
  EXPECT_EQ(D::outcome(200, {}, bundleBytes(111)), D::Outcome(D::Refused{"not_a_bundle"}));
  Bytes notBundle = good;
  // Turns the magic into MVRC, so all four of its letters have to match.
  notBundle[3] = 'C';
  EXPECT_EQ(D::outcome(200, {}, notBundle), D::Outcome(D::Refused{"not_a_bundle"}));

  struct Case {
    std::string header;
    std::optional<std::uint64_t> version;
  };
  // A readable version header wins over the version in the bundle, which is 5 here. The whole text
  // must be a number that fits in 64 bits: 12a is not cut down to 12, and 18446744073709551616,
  // one above the maximum, falls back to 5 instead of wrapping to 0.
  const std::vector<Case> cases = {
      {"12", 12},
      {"+12", 12},
      {"12a", 5},
      {"", 5},
      {"-1", 5},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    const auto outcome =
        D::outcome(200, {{"X-Marvane-Rules-Version", c.header}, {"etag", "\"x\""}}, good);
    EXPECT_EQ(outcome, D::Outcome(D::Offer{good, "\"x\"", c.version}));
  }
  EXPECT_EQ(D::outcome(200, {}, good), D::Outcome(D::Offer{good, std::nullopt, 5}));
  // The largest accepted size, one byte below the refusal above. The check relies on the order of
  // the alternatives in Outcome, so reordering them changes what index 0 means.
  EXPECT_EQ(D::outcome(200, {}, bundleBytes(33554432)).index(), 0u);
}

TEST(RulesDownloadTest, PeekVersion) {
  // Sixteen bytes are just enough to hold the version. All eight of its bytes differ, so a wrong
  // byte order would show.
  EXPECT_EQ(D::peekVersion(bundleBytes(16, 0x0102030405060708)), 0x0102030405060708u);
  EXPECT_EQ(D::peekVersion(bundleBytes(15)), std::nullopt);
  Bytes other = bundleBytes(16);
  other[0] = 'm';
  EXPECT_EQ(D::peekVersion(other), std::nullopt);
}

TEST(RulesDownloadTest, ExchangeFromTheHttpLayer) {
  platform::http::Response response{200, {{"etag", "\"a\""}}, Bytes{1, 2}, "https://x/"};
  auto facts = D::exchange(response);
  EXPECT_EQ(facts.status, 200);
  EXPECT_EQ(facts.headers.at("etag"), "\"a\"");
  EXPECT_EQ(facts.body, (Bytes{1, 2}));

  // The tooLarge error keeps its status but has no body, and outcome turns that pair into a
  // refusal. If the status were lost, the same oversized reply would be taken for a retry.
  facts = D::exchange(platform::http::Error{platform::http::ErrorKind::tooLarge, "big", 200});
  EXPECT_EQ(facts.status, 200);
  EXPECT_FALSE(facts.body);
  EXPECT_EQ(D::outcome(facts.status, facts.headers, facts.body), D::Outcome(D::Refused{"too_big"}));

  // This error carries no status, so it is handled like an unreachable server.
  facts = D::exchange(platform::http::Error{platform::http::ErrorKind::tls, "bad certificate", {}});
  EXPECT_FALSE(facts.status);
  EXPECT_EQ(D::outcome(facts.status, facts.headers, facts.body), D::Outcome(D::Retry{}));
}

// --- Retry-after and the schedule ---

TEST(RulesDownloadTest, RetryAfterReading) {
  struct Case {
    std::string value;
    std::optional<double> seconds;
  };
  // The whole value must read as a finite number, with sign, fraction, exponent and hexadecimal
  // allowed. The ceiling is 604800 seconds, seven days, and is itself accepted. Negative values
  // pass here and lose out to the back-off in next. The last value is four characters long with a
  // NUL in the middle; a reader that stopped at the NUL would wrongly return 12.
  const std::vector<Case> cases = {
      {"120", 120.0},
      {"+120", 120.0},
      {"1.5", 1.5},
      {"1e2", 100.0},
      {"0x10", 16.0},
      {"-30", -30.0},
      {"604800", 604800.0},
      {"604801", std::nullopt},
      {"1e300", std::nullopt},
      {"inf", std::nullopt},
      {"-infinity", std::nullopt},
      {"nan", std::nullopt},
      {"1e999", std::nullopt},
      {"", std::nullopt},
      {" 120", std::nullopt},
      {"\t120", std::nullopt},
      {"120 ", std::nullopt},
      {"120s", std::nullopt},
      {"1,5", std::nullopt},
      {"Wed, 21 Oct 2015 07:28:00 GMT", std::nullopt},
      {std::string("12\0003", 4), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(D::retryAfter(c.value), c.seconds);
  }
}

TEST(RulesDownloadTest, Backoff) {
  // The delay starts at 900 seconds and doubles per failure up to six hours: the sixth failure
  // would give 900 * 32 = 28800 and is held at 21600. Counts below 1 are treated as 1, and the
  // extreme integers show that the doubling must not overflow.
  const std::vector<std::pair<int, double>> cases = {
      {-3, 900},
      {0, 900},
      {1, 900},
      {2, 1800},
      {3, 3600},
      {4, 7200},
      {5, 14400},
      {6, 21600},
      {100, 21600},
      {std::numeric_limits<int>::max(), 21600},
      {std::numeric_limits<int>::min(), 900},
  };
  for (const auto& [failures, seconds] : cases)
    EXPECT_EQ(D::backoff(failures), seconds) << failures;
}

TEST(RulesDownloadTest, NextCheck) {
  const Date after(1000000);
  struct Case {
    std::string name;
    int failures;
    std::optional<double> retryAfter;
    double spread;
    double delay;
  };
  // With failures, the delay is the larger of back-off and server delay; without any, it is 21600
  // whatever the server says. The spread, limited to -1 to 1, then shifts it by up to a tenth: one
  // failure with 7200 from the server and spread 1 gives 7200 * 1.1 = 7920, and two failures with
  // spread -0.5 give 1800 * 0.95 = 1710.
  const std::vector<Case> cases = {
      {"no failures", 0, std::nullopt, 0, 21600},
      {"no failures ignores the server", 0, 90000, 0, 21600},
      {"server delay above back-off", 1, 7200, 1, 7920},
      {"server delay below back-off", 3, 60, 0, 3600},
      {"server delay beyond a week is ignored", 1, 1e9, 0, 900},
      {"infinite server delay is ignored", 1, INFINITY, 0, 900},
      {"negative server delay", 2, -100, 0, 1800},
      {"spread 5 counts as 1", 0, std::nullopt, 5, 23760},
      {"spread -5 counts as -1", 0, std::nullopt, -5, 19440},
      {"spread not a number counts as 1", 0, std::nullopt, NAN, 23760},
      {"half spread", 2, std::nullopt, -0.5, 1710},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(D::next(after, c.failures, c.retryAfter, c.spread).since(after), c.delay);
  }
}

TEST(RulesDownloadTest, NextAfterLocalFailure) {
  const Date after(500);
  // Local failures have a shorter schedule: 60 seconds, doubled per try, with a ceiling of 900.
  // The fifth try would give 960 and is cut to 900.
  const std::vector<std::pair<int, double>> cases = {
      {0, 60}, {1, 60}, {2, 120}, {3, 240}, {4, 480}, {5, 900}, {10, 900}, {1000, 900}, {-1, 60}};
  for (const auto& [tries, seconds] : cases) {
    EXPECT_EQ(D::nextAfterLocalFailure(after, tries).since(after), seconds) << tries;
  }
}

TEST(RulesDownloadTest, AfterOffer) {
  RulesDownloadState state;
  state.etag = "\"old\"";
  state.failures = 2;
  state.nextCheck = Date(99);
  // The last argument is the version now in force. While it is unknown the state comes back
  // untouched, old etag included.
  EXPECT_EQ(D::afterOffer(state, "\"new\"", 8, std::nullopt), state);

  auto next = D::afterOffer(state, "\"new\"", 8, 8);
  EXPECT_EQ(next.etag, "\"new\"");
  EXPECT_EQ(next.etagVersion, 8u);
  EXPECT_TRUE(next.adopted);
  // Only the etag, its version and the adopted mark change; the failure count and the next check
  // are carried over.
  EXPECT_EQ(next.failures, 2);
  EXPECT_EQ(next.nextCheck, Date(99));

  // Adopted means that the version in force has reached the offered one: 7 is short of 8, while 9
  // is past it.
  EXPECT_FALSE(D::afterOffer(state, "\"new\"", 8, 7).adopted);
  EXPECT_TRUE(D::afterOffer(state, "\"new\"", 8, 9).adopted);
  // An offer without a version cannot be marked adopted, and its missing etag replaces the old
  // one, so the next request goes out without If-None-Match.
  next = D::afterOffer(state, std::nullopt, std::nullopt, 9);
  EXPECT_FALSE(next.adopted);
  EXPECT_EQ(next.etag, std::nullopt);
}

TEST(RulesDownloadTest, StateJson) {
  RulesDownloadState fresh;
  // Unset optionals are left out of the JSON rather than written as null.
  EXPECT_EQ(platform::toString(platform::json::encode(fresh)), R"({"adopted":false,"failures":0})");
  // The date is stored in whole milliseconds, so 1700000000.5 seconds becomes 1700000000500 and
  // survives the round trip.
  RulesDownloadState full{"\"e\"", 9, true, 3, Date(1700000000.5)};
  const Bytes encoded = platform::json::encode(full);
  EXPECT_EQ(
      platform::toString(encoded),
      R"({"adopted":true,"etag":"\"e\"","etagVersion":9,"failures":3,"nextCheck":1700000000500})");
  EXPECT_EQ(platform::json::decode<RulesDownloadState>(encoded), full);
  // Both adopted and failures are required: a state lacking either one is rejected as a whole
  // instead of being filled with defaults.
  EXPECT_FALSE(
      platform::json::decode<RulesDownloadState>(platform::toBytes(R"({"adopted":true})")));
  EXPECT_FALSE(platform::json::decode<RulesDownloadState>(platform::toBytes(R"({"failures":1})")));
}

}  // namespace
}  // namespace netext::rules
