/*
 * Checks how a release manifest is read from the feed's JSON and which values it may hold. feed()
 * writes a valid document with one field replaced or left out, and reads() reports whether the
 * parser takes it, so a refusal can be traced to that one field. Versions, package addresses and
 * the minimum system are also tested directly through their own functions.
 */
#include "guardian/update/release_manifest.hpp"

#include <gtest/gtest.h>

#include <string>

namespace MacUpdate {
namespace {

constexpr std::string_view kHost = "media.example.test";
const std::string kDigest(64, 'a');

platform::Bytes manifestBytes(std::string_view text) {
  return platform::Bytes(text.begin(), text.end());
}

// A feed document with one field replaced by raw JSON text (or left out when empty).
std::string feed(const std::string& key = "", const std::string& value = "") {
  // The map sorts its keys, so the document's field order is fixed. The "ignored" field is in the
  // good document to show that unknown fields are tolerated.
  std::map<std::string, std::string> fields{
      {"schema", "1"},
      {"version", "\"1.4.2\""},
      {"build", "412"},
      {"url", "\"https://media.example.test/mac/Marvane-412.pkg\""},
      {"size", "1000"},
      {"sha256", "\"" + kDigest + "\""},
      {"published", "\"2025-06-01T09:30:00Z\""},
      {"ignored", "true"},
  };
  // An empty value removes the field, so an empty JSON string has to be passed with its quotes. A
  // key not listed above, such as minimum_macos, is added.
  if (!key.empty()) {
    if (value.empty()) {
      fields.erase(key);
    } else {
      fields[key] = value;
    }
  }
  std::string out = "{";
  for (const auto& [name, json] : fields) {
    // The text starts as a single brace, so a length above 1 means that a field has been written
    // and a comma is due.
    out += (out.size() > 1 ? "," : "") + ("\"" + name + "\":" + json);
  }
  return out + "}";
}

bool reads(const std::string& text) {
  return ReleaseManifest::read(manifestBytes(text), kHost).has_value();
}

TEST(ReleaseManifestRead, AWholeDocument) {
  const auto manifest = ReleaseManifest::read(manifestBytes(feed()), kHost);
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->version, "1.4.2");
  EXPECT_EQ(manifest->build, 412);
  EXPECT_EQ(manifest->size, 1000);
  // 09:30 UTC on 1 June 2025: 1748736000 seconds up to midnight plus 34200 for the nine and a half
  // hours.
  EXPECT_EQ(manifest->published, platform::Date(1'748'770'200));
  EXPECT_FALSE(manifest->minimumOS);
  // What encoded() writes must be readable again under the same host and give an equal manifest.
  EXPECT_EQ(ReleaseManifest::read(manifest->encoded(), kHost), manifest);
}

TEST(ReleaseManifestRead, UnreadableDocuments) {
  struct Case {
    std::string key, value;
  };
  const Case cases[] = {
      {"published", "\"2025-06-01T09:30:00.5Z\""},  // a fraction of a second
      {"build", "\"412\""},                         // a string for a number
      {"build", "412.5"},                           // a fraction for an integer
      {"size", ""},                                 // missing
      {"url", "7"},
      {"schema", "2"},
  };
  for (const auto& c : cases) EXPECT_FALSE(reads(feed(c.key, c.value))) << c.key << c.value;
  // An explicit null counts as an absent field for these two optional ones.
  EXPECT_TRUE(reads(feed("published", "null")));
  EXPECT_TRUE(reads(feed("minimum_macos", "null")));
  EXPECT_FALSE(reads(""));
}

TEST(ReleaseManifestRules, Versions) {
  // One to four groups of one to six digits pass, and leading zeros are allowed. "1234567" fails
  // for its seventh digit, and the last bad value holds a digit outside ASCII, which must not
  // count as one.
  for (const char* good : {"7", "1.2", "1.2.3.4", "000001.0"}) {
    EXPECT_TRUE(isReleaseVersion(good)) << good;
  }
  for (const char* bad :
       {"1.2.3.4.5", "1..2", ".1", "1.", "1234567", "v1.2", "1.2a", "", "1.\xd9\xa3"}) {
    EXPECT_FALSE(isReleaseVersion(bad)) << bad;
  }
}

TEST(ReleaseManifestRules, BuildsSizesAndDigests) {
  EXPECT_FALSE(reads(feed("build", "0")));
  EXPECT_FALSE(reads(feed("build", "-3")));
  EXPECT_TRUE(reads(feed("build", "1")));
  EXPECT_FALSE(reads(feed("size", "0")));
  EXPECT_TRUE(reads(feed("size", "1")));
  // 2147483648 is 2 to the power of 31, the largest size accepted. It is already too big for a
  // signed 32-bit integer, so the size needs a wider type.
  EXPECT_TRUE(reads(feed("size", "2147483648")));
  EXPECT_FALSE(reads(feed("size", "2147483649")));
  // A manifest's digest must be 64 lower-case hexadecimal digits. This is stricter than
  // PackageCheck, which accepts an upper-case digest among the facts.
  EXPECT_FALSE(reads(feed("sha256", "\"" + std::string(63, 'a') + "A\"")));
  EXPECT_FALSE(reads(feed("sha256", "\"" + std::string(63, 'a') + "\"")));
  EXPECT_FALSE(reads(feed("sha256", "\"" + std::string(65, 'a') + "\"")));
  EXPECT_FALSE(reads(feed("sha256", "\"" + std::string(63, 'a') + "g\"")));
}

TEST(ReleaseManifestRules, PackageUrls) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // Scheme and host must match letter for letter, with no user name and no port, not even 443. The
  // path must lie below /mac/, so /macos/ does not pass, and must end in .pkg. The ending is
  // judged without the query, which is why ?sig=1 is allowed.
  const Case cases[] = {
      {"https://media.example.test/mac/Marvane-412.pkg", true},
      {"https://media.example.test/mac/sub/x.pkg", true},
      {"https://media.example.test/mac/x.pkg?sig=1", true},
      {"http://media.example.test/mac/x.pkg", false},
      {"HTTPS://media.example.test/mac/x.pkg", false},
      {"https://media.example.test:443/mac/x.pkg", false},
      {"https://user@media.example.test/mac/x.pkg", false},
      {"https://media.example.test/macos/x.pkg", false},
      {"https://media.example.test/mac", false},
      {"https://media.example.test/mac/x.PKG", false},
      {"https://media.example.test/mac/x.pkg.zip", false},
      {"https://Media.example.test/mac/x.pkg", false},
      {"https://other.example.test/mac/x.pkg", false},
      {"https://media.example.test/mac/x y.pkg", false},
      {"/mac/x.pkg", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReleaseManifest::allowed(c.url, kHost), c.allowed) << c.url;
  }
}

TEST(ReleaseManifestRules, MinimumSystem) {
  struct Case {
    std::optional<std::string> minimum;
    SystemVersion system;
    bool runs;
  };
  // Missing parts count as zero, so "15" admits 15.0.0, and parts are compared from the left:
  // 15.3.9 is below 15.4 despite its 9. A minimum that cannot be read refuses even system 99
  // instead of being ignored. A leading plus sign is accepted.
  const Case cases[] = {
      {std::nullopt, {10, 0, 0}, true}, {"15", {15, 0, 0}, true},     {"15.4", {15, 4, 0}, true},
      {"15.4", {16, 0, 0}, true},       {"15.4", {15, 3, 9}, false},  {"15.4.1", {15, 4, 0}, false},
      {"15.x", {99, 0, 0}, false},      {"15..1", {99, 0, 0}, false}, {"-1", {99, 0, 0}, false},
      {"15.4.1.2", {99, 0, 0}, false},  {"+15", {15, 0, 0}, true},
  };
  for (const auto& c : cases) {
    ReleaseManifest manifest;
    manifest.minimumOS = c.minimum;
    EXPECT_EQ(manifest.runs(c.system), c.runs) << c.minimum.value_or("none");
  }
}

}  // namespace
}  // namespace MacUpdate
