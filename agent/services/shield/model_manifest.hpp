#pragma once

// The signed description of the shield's classification models, the rules that make it usable
// by this build, and the check that ties a model file's bytes to it.
//
//   ManifestVerifier verifier(ManifestVerifier::keyList(false, settings));
//   auto manifest = verifier.verify(bytes, build, settings.storeHost);
//   if (!manifest) return refusalWord(manifest.error());
//
// The model files are zips holding an ONNX model ("model.onnx") and its labels ("labels.txt",
// one a line), neither larger unpacked than the largest size a manifest may state (maxSize):
// the format word "onnx.zip".

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/services/shield/shield_scoring.hpp"
#include "lib/policy/pinned_keys.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/outcome.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/settings/shield_settings.hpp"

namespace MacAIShield {

struct ModelManifest {
  static constexpr std::string_view schemaTag = "aishield-model/v1";
  static constexpr std::string_view pathPart = "/aishield/";
  static constexpr std::int64_t maxSize = 536'870'912;
  // The one format of a model file on this system: a zip of an ONNX model and its labels.
  static constexpr std::string_view packageFormat = "onnx.zip";

  struct Input {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool operator==(const Input&) const = default;
  };
  struct Verifier {
    std::string format;
    std::string url;
    std::int64_t size = 0;
    std::string sha256;
    Input input;
    std::vector<std::string> labels;
    std::string label;
    float threshold = 0;

    bool isUsable(std::string_view storeHost) const;
    bool operator==(const Verifier&) const = default;
  };

  std::string schema = std::string(schemaTag);
  std::string version;
  std::string format;
  std::string url;
  std::int64_t size = 0;
  std::string sha256;
  Input input;
  std::vector<std::string> labels;
  std::map<std::string, float> likely;
  float strong = 0;
  std::optional<std::int64_t> agree;
  std::optional<Verifier> verifier;
  std::int64_t minBuild = 0;
  std::optional<std::string> licence;

  bool isUsable(std::int64_t build, std::string_view storeHost) const;
  int agreeCount() const { return agree ? static_cast<int>(*agree) : 3; }
  std::optional<ShieldScoring> scoring() const { return ShieldScoring::make(likely, strong); }
  // The smaller side of the main model's input.
  double inputSide() const { return static_cast<double>(std::min(input.width, input.height)); }

  bool operator==(const ModelManifest&) const = default;
};

void to_json(platform::json::Json& out, const ModelManifest& manifest);
void from_json(const platform::json::Json& in, ModelManifest& manifest);
void to_json(platform::json::Json& out, const ModelManifest::Input& input);
void from_json(const platform::json::Json& in, ModelManifest::Input& input);
void to_json(platform::json::Json& out, const ModelManifest::Verifier& verifier);
void from_json(const platform::json::Json& in, ModelManifest::Verifier& verifier);

// 1 to 64 characters of ASCII letters, digits, ".", "_" and "-", and neither "." nor "..".
bool isSafeVersion(std::string_view name);

// An address from which a model may come: "https", a host that is the store's host or lies
// under it (compared in lower case, on a dot boundary), a path holding "/aishield/" and no ".."
// segment, also none spelt with encoded dots.
bool isModelAddress(std::string_view url, std::string_view storeHost);

enum class ManifestRefusal { malformed, unknownKey, badSignature, unusable };
const char* refusalWord(ManifestRefusal refusal);

class ManifestVerifier {
 public:
  // The pinned server keys, then the model key of the settings when asked and set.
  static std::vector<platform::Bytes> keyList(bool includingModelKey,
                                              const platform::settings::ShieldSettings& settings);

  explicit ManifestVerifier(const std::vector<platform::Bytes>& publicKeys) : keys_(publicKeys) {}

  // The manifest in an envelope's bytes, when its signature verifies (before the payload is
  // read) and it is usable by this build.
  platform::Outcome<ModelManifest, ManifestRefusal> verify(platform::ByteView envelope,
                                                           std::int64_t build,
                                                           std::string_view storeHost) const;

  const MacPolicy::PinnedSigningKeys& keys() const { return keys_; }

 private:
  MacPolicy::PinnedSigningKeys keys_;
};

namespace FileHash {

// 64 lower-case hex digits of the bytes' SHA-256.
std::string sha256(platform::ByteView bytes);
// The file's, read in pieces of 1 MiB; nothing when it cannot be read.
std::optional<std::string> sha256(const std::filesystem::path& file);
// Exactly that size (checked first, without reading) and that digest.
bool matches(const std::filesystem::path& file, std::int64_t size, std::string_view sha256);

}  // namespace FileHash

}  // namespace MacAIShield
