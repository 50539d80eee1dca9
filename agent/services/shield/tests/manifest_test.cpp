/*
 * Covers what a model manifest has to pass before it is believed: the address rule, the limits on
 * its fields, the signed envelope around it and the hash of the file it describes. verify joins
 * the first three, as it opens the envelope, checks the signature against the pinned keys and
 * applies isUsable with the build and the store host. The field and envelope tests start from one
 * manifest that passes and spoil a single thing, so that a refusal can be put down to it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "agent/services/shield/model_manifest.hpp"
#include "lib/policy/tests/test_signer.hpp"
#include "platform/json/json.hpp"

namespace MacAIShield {
namespace {

namespace json = platform::json;
constexpr std::string_view kStore = "models.example.com";

// Usable from build 10 on, as minBuild says; strong at 0.9 lies above the highest likely
// threshold, 0.8. agree keeps its default, which agreeCount turns into 3 for these values.
ModelManifest goodManifest() {
  ModelManifest m;
  m.version = "2026.1";
  m.format = "onnx.zip";
  m.url = "https://cdn.models.example.com/aishield/2026.1/model.onnx.zip";
  m.size = 1000;
  m.sha256 = std::string(64, 'a');
  m.input = {224, 224};
  m.labels = {"neutral", "porn", "sexy"};
  m.likely = {{"porn", 0.6f}, {"sexy", 0.8f}};
  m.strong = 0.9f;
  m.minBuild = 10;
  return m;
}

// The values go by position, in the order of the struct's fields, so moving a field there shifts
// them here. label has to be one of labels.
ModelManifest::Verifier goodVerifier() {
  return {"onnx.zip", "https://models.example.com/aishield/v/verifier.onnx.zip",
          50,         std::string(64, 'b'),
          {64, 64},   {"no", "yes"},
          "yes",      0.7f};
}

TEST(ModelAddressTest, OnlyTheStoreOverHttpsUnderTheShieldPath) {
  struct Row {
    const char* url;
    bool ok;
  };
  // A host passes when it is the store itself or ends in a dot and the store, in upper or lower
  // case. What stands before an @ is user information, so the real host is the part after it. Dots
  // and slashes written with percent signs are refused, because decoding them later could lead out
  // of the aishield folder.
  const Row rows[] = {
      {"https://models.example.com/aishield/a.zip", true},
      {"https://cdn.Models.Example.COM/x/aishield/a.zip", true},
      {"http://models.example.com/aishield/a.zip", false},
      {"https://evilmodels.example.com/aishield/a.zip", false},  // no dot boundary
      {"https://models.example.com.evil.net/aishield/a.zip", false},
      {"https://models.example.com@evil.net/aishield/a.zip", false},
      {"https://models.example.com/other/a.zip", false},
      {"https://models.example.com/aishield/../a.zip", false},
      {"https://models.example.com/aishield/%2e%2e/a.zip", false},
      {"https://models.example.com/aishield/.%2E/a.zip", false},
      {"https://models.example.com/aishield%2f..%2fa.zip", false},
      {"https:///aishield/a.zip", false},
  };
  for (const Row& row : rows) EXPECT_EQ(isModelAddress(row.url, kStore), row.ok) << row.url;
  // A leading dot in the store name makes no difference: the bare host still passes.
  EXPECT_TRUE(isModelAddress("https://models.example.com/aishield/a", ".models.example.com"));
}

TEST(ModelManifestTest, UsabilityRules) {
  using Change = std::function<void(ModelManifest&)>;
  struct Row {
    const char* what;
    Change change;
    bool usable;
  };
  // The limits are inclusive: a version of 64 characters, a size of 536,870,912 bytes (512 * 1024
  // * 1024) and an agree of 9 pass, and one more of each fails. The hash must be 64 lower-case hex
  // digits. strong may equal the highest likely threshold but not fall below it, or a score could
  // be strong without being likely.
  const Row rows[] = {
      {"as it is", [](ModelManifest&) {}, true},
      {"schema", [](ModelManifest& m) { m.schema = "aishield-model/v2"; }, false},
      {"version ..", [](ModelManifest& m) { m.version = ".."; }, false},
      {"version slash", [](ModelManifest& m) { m.version = "a/b"; }, false},
      {"version 64", [](ModelManifest& m) { m.version = std::string(64, 'v'); }, true},
      {"version 65", [](ModelManifest& m) { m.version = std::string(65, 'v'); }, false},
      {"format", [](ModelManifest& m) { m.format = "mlmodel"; }, false},
      {"size 0", [](ModelManifest& m) { m.size = 0; }, false},
      {"size max", [](ModelManifest& m) { m.size = 536'870'912; }, true},
      {"size over", [](ModelManifest& m) { m.size = 536'870'913; }, false},
      {"upper hex", [](ModelManifest& m) { m.sha256 = std::string(64, 'A'); }, false},
      {"63 hex", [](ModelManifest& m) { m.sha256 = std::string(63, 'a'); }, false},
      {"input 32",
       [](ModelManifest& m) {
         // Both sides may run from 32 to 2048, so this row tries the two ends at once.
         m.input = {32, 2048};
       },
       true},
      {"input 31",
       [](ModelManifest& m) {
         m.input = {31, 224};
       },
       false},
      {"input 2049",
       [](ModelManifest& m) {
         m.input = {224, 2049};
       },
       false},
      {"labels twice", [](ModelManifest& m) { m.labels.push_back("porn"); }, false},
      {"likely unknown", [](ModelManifest& m) { m.likely["hentai"] = 0.5f; }, false},
      {"strong below", [](ModelManifest& m) { m.strong = 0.5f; }, false},
      {"strong equal", [](ModelManifest& m) { m.strong = 0.8f; }, true},
      {"agree 0", [](ModelManifest& m) { m.agree = 0; }, false},
      {"agree 10", [](ModelManifest& m) { m.agree = 10; }, false},
      {"agree 9", [](ModelManifest& m) { m.agree = 9; }, true},
      {"minBuild above", [](ModelManifest& m) { m.minBuild = 11; }, false},
      {"verifier", [](ModelManifest& m) { m.verifier = goodVerifier(); }, true},
      {"verifier label",
       [](ModelManifest& m) {
         m.verifier = goodVerifier();
         m.verifier->label = "maybe";
       },
       false},
      {"verifier threshold",
       [](ModelManifest& m) {
         m.verifier = goodVerifier();
         m.verifier->threshold = 1.5f;
       },
       false},
      {"verifier host",
       [](ModelManifest& m) {
         m.verifier = goodVerifier();
         // The second model's address is held to the same store rule as the first one's.
         m.verifier->url = "https://evil.net/aishield/v.zip";
       },
       false},
  };
  for (const Row& row : rows) {
    ModelManifest m = goodManifest();
    row.change(m);
    EXPECT_EQ(m.isUsable(10, kStore), row.usable) << row.what;
  }
  EXPECT_EQ(goodManifest().agreeCount(), 3);
}

class ManifestVerifierTest : public ::testing::Test {
 protected:
  platform::Bytes envelopeBytes(const MacPolicy::testing::TestSigner& signer,
                                const std::string& payload, bool namingKey = true) {
    // With namingKey false the envelope names no key, and verify has to find the right one among
    // the pinned keys.
    return json::encode(signer.envelope(payload, namingKey));
  }
  std::string payloadOf(const ModelManifest& m) { return platform::toString(json::encode(m)); }

  // The signers must stay above verifier: members are initialized in the order they are declared,
  // and verifier takes both public keys.
  MacPolicy::testing::TestSigner first, second;
  ManifestVerifier verifier{{first.publicKey(), second.publicKey()}};
};

TEST_F(ManifestVerifierTest, SignedByAPinnedKeyAndUsable) {
  // The signer is the second pinned key and is not named, so a failure with the first key must not
  // end the search.
  const auto ok =
      verifier.verify(envelopeBytes(second, payloadOf(goodManifest()), false), 10, kStore);
  ASSERT_TRUE(ok);
  EXPECT_EQ(*ok, goodManifest());
  // Build 9 is below the minBuild of 10: a good signature alone does not make a manifest usable.
  EXPECT_EQ(verifier.verify(envelopeBytes(first, payloadOf(goodManifest())), 9, kStore).error(),
            ManifestRefusal::unusable);
}

TEST_F(ManifestVerifierTest, Refusals) {
  MacPolicy::testing::TestSigner stranger;
  auto wrongKid = second.envelope(payloadOf(goodManifest()));
  // The signature fits second's key, which is pinned too, but when a key is named only that one is
  // tried.
  wrongKid.kid = first.kid();
  auto emptyKid = first.envelope(payloadOf(goodManifest()));
  // An empty name is not the same as no name: it is looked up, matches no pinned key and gives
  // unknownKey.
  emptyKid.kid = "";
  auto broken = first.envelope(payloadOf(goodManifest()));
  // JSON writes the newline as an escape, so the envelope still parses and it is the payload text
  // that counts as malformed.
  broken.payload.insert(4, "\n");
  json::Json noMinBuild = json::toJson(goodManifest());
  // The signature over this payload is good; the refusal comes from decoding it, as a missing
  // minBuild is not filled in.
  noMinBuild.erase("minBuild");
  json::Json bigSize = json::toJson(goodManifest());
  bigSize["size"] = 1e30;  // not an integer that fits

  struct Row {
    const char* what;
    platform::Bytes bytes;
    ManifestRefusal refusal;
  };
  const Row rows[] = {
      {"not json", platform::toBytes("nope"), ManifestRefusal::malformed},
      {"stranger", envelopeBytes(stranger, payloadOf(goodManifest())), ManifestRefusal::unknownKey},
      {"stranger unnamed", envelopeBytes(stranger, payloadOf(goodManifest()), false),
       ManifestRefusal::badSignature},
      {"kid of another", json::encode(wrongKid), ManifestRefusal::badSignature},
      {"empty kid", json::encode(emptyKid), ManifestRefusal::unknownKey},
      {"line break", json::encode(broken), ManifestRefusal::malformed},
      {"no minBuild", envelopeBytes(first, json::dump(noMinBuild)), ManifestRefusal::malformed},
      {"huge size", envelopeBytes(first, json::dump(bigSize)), ManifestRefusal::malformed},
  };
  for (const Row& row : rows) {
    const auto out = verifier.verify(row.bytes, 10, kStore);
    ASSERT_FALSE(out) << row.what;
    EXPECT_EQ(out.error(), row.refusal) << row.what;
  }
  EXPECT_EQ(ManifestVerifier({})
                .verify(envelopeBytes(first, payloadOf(goodManifest()), false), 10, kStore)
                .error(),
            ManifestRefusal::badSignature);
}

TEST(FileHashTest, SizeFirstThenDigest) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("shield-hash-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "f";
  { std::ofstream(file) << "abc"; }
  const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  EXPECT_EQ(FileHash::sha256(file), abc);
  EXPECT_TRUE(FileHash::matches(file, 3, abc));
  EXPECT_FALSE(FileHash::matches(file, 4, abc));
  EXPECT_FALSE(FileHash::matches(dir / "missing", 3, abc));
  // A missing file gives no digest at all, whereas the empty file below has the digest of zero
  // bytes.
  EXPECT_FALSE(FileHash::sha256(dir / "missing"));
  { std::ofstream(dir / "empty"); }
  EXPECT_EQ(FileHash::sha256(dir / "empty"),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace MacAIShield
