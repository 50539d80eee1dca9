// Feeds arbitrary bytes to the readers of the screen shield's model files, which reach the
// agent from the model store and through the folder they are installed in: a model package (a
// zip of the model and its labels), a model manifest, its signed envelope, and "current.json".
// The first byte picks the reader, the rest is the file. None may crash; a package that reads
// keeps both entries within the limit; a manifest that reads writes a form that reads back to
// the same manifest; a current version that reads is a safe folder name.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "agent/services/shield/model_files.hpp"
#include "agent/services/shield/model_manifest.hpp"
#include "agent/services/shield/model_package.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/json/json.hpp"

namespace {

using namespace MacAIShield;

void require(bool condition) {
  if (!condition) std::abort();
}

constexpr std::uint64_t kFuzzedEntryLimit = 1 << 20;

void checkPackage(platform::ByteView zip) {
  const auto entries = readPackage(zip, {.maxEntryBytes = kFuzzedEntryLimit, .maxEntries = 16});
  if (!entries) return;
  require(entries->model.size() <= kFuzzedEntryLimit);
  require(entries->labels.size() <= kFuzzedEntryLimit);
}

void checkManifest(platform::ByteView bytes) {
  const auto manifest = platform::json::decode<ModelManifest>(bytes);
  if (!manifest) return;
  const auto written = platform::json::encode(*manifest);
  if (written.empty()) return;  // text that is not UTF-8 has no JSON form
  require(platform::json::decode<ModelManifest>(written) == manifest);
}

void checkEnvelope(platform::ByteView bytes) {
  // A key no envelope of the fuzzer's is signed with: the reading before the signature runs.
  const ManifestVerifier verifier({platform::Bytes(32, 7)});
  (void)verifier.verify(bytes, 100, "models.example");
}

void checkCurrent(platform::ByteView bytes) {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-models-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()));
  }();
  const ShieldModelFiles files{folder};
  platform::fs::writeFileAtomically(files.currentFile(), bytes);
  if (const auto version = files.currentVersion()) require(isSafeVersion(*version));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const platform::ByteView file(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      checkPackage(file);
      break;
    case 1:
      checkManifest(file);
      break;
    case 2:
      checkEnvelope(file);
      break;
    default:
      checkCurrent(file);
      break;
  }
  return 0;
}
