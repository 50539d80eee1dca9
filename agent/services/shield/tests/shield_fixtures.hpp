#pragma once

// What the shield's tests share: small model packages made at test time with Debian's ONNX
// module for Python, and pictures of one colour.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "agent/services/shield/model_files.hpp"
#include "agent/services/shield/shield_model_store.hpp"
#include "lib/policy/tests/test_signer.hpp"
#include "platform/desktop/capture.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MacAIShield::testing {

namespace fs = std::filesystem;

// Makes a package with the test model maker; false when Debian's ONNX module is missing.
inline bool makePackage(const fs::path& out, const std::string& arguments = "") {
  const std::string command = "timeout 60 /usr/bin/python3 " MARVANE_SHIELD_MODEL_MAKER " '" +
                              out.string() + "' " + arguments + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

inline bool haveModelMaker() {
  static const bool ok = std::system("/usr/bin/python3 -c 'import onnx' >/dev/null 2>&1") == 0;
  return ok;
}

inline platform::desktop::Image solid(int width, int height, std::uint8_t r, std::uint8_t g,
                                      std::uint8_t b) {
  platform::desktop::Image image{width, height, {}};
  image.bgra.resize(static_cast<std::size_t>(width) * height * 4);
  for (std::size_t i = 0; i < image.bgra.size(); i += 4) {
    image.bgra[i] = b;
    image.bgra[i + 1] = g;
    image.bgra[i + 2] = r;
    image.bgra[i + 3] = 255;
  }
  return image;
}

// Paints a rectangle of an image red.
inline void paintRed(platform::desktop::Image& image, int x, int y, int width, int height) {
  for (int row = y; row < y + height && row < image.height; ++row) {
    for (int col = x; col < x + width && col < image.width; ++col) {
      std::uint8_t* px = &image.bgra[(static_cast<std::size_t>(row) * image.width + col) * 4];
      px[0] = 0, px[1] = 0, px[2] = 255;
    }
  }
}

// The manifest of a package the maker made with its defaults: labels "neutral" and "porn",
// input 64 x 64, an address under "models.example.com".
inline ModelManifest redManifest(const std::string& version, platform::ByteView package,
                                 std::int64_t side = 64) {
  ModelManifest m;
  m.version = version;
  m.format = "onnx.zip";
  m.url = "https://models.example.com/aishield/" + version + "/model.onnx.zip";
  m.size = static_cast<std::int64_t>(package.size());
  m.sha256 = FileHash::sha256(package);
  m.input = {side, side};
  m.labels = {"neutral", "porn"};
  m.likely = {{"porn", 0.6f}};
  m.strong = 0.9f;
  m.minBuild = 1;
  return m;
}

// Installs a version of one model (no second model) that flags red, signed by `signer`, with
// its package made in `scratch`. Addresses are under "models.example.com".
inline ModelManifest installRedModel(const ShieldModelFiles& files,
                                     const MacPolicy::testing::TestSigner& signer,
                                     const fs::path& scratch, const std::string& version = "v1",
                                     std::int64_t side = 64,
                                     std::optional<std::string> verifierFlags = std::nullopt,
                                     const std::string& packageFlags = "") {
  fs::create_directories(scratch);
  const fs::path package = scratch / ("model-" + version + ".zip");
  if (!makePackage(package, "--side " + std::to_string(side) + " " + packageFlags)) return {};
  const auto bytes = *platform::fs::readFile(package);
  ModelManifest m = redManifest(version, bytes, side);
  std::optional<fs::path> second;
  if (verifierFlags) {
    // A second model with the labels "no" and "yes"; "--flagged yes" makes it agree on red.
    second = scratch / ("verifier-" + version + ".zip");
    if (!makePackage(*second, "--labels no,yes " + *verifierFlags)) return {};
    const auto vb = *platform::fs::readFile(*second);
    m.verifier = ModelManifest::Verifier{"onnx.zip",
                                         "https://models.example.com/aishield/v.zip",
                                         static_cast<std::int64_t>(vb.size()),
                                         FileHash::sha256(vb),
                                         {64, 64},
                                         {"no", "yes"},
                                         "yes",
                                         0.7f};
  }
  const auto envelope =
      platform::json::encode(signer.envelope(platform::toString(platform::json::encode(m))));
  if (!files.install(envelope, m, package, second)) return {};
  return m;
}

// A store over `files` that trusts `signer` alone and unpacks into `work`.
inline ShieldModelStore testStore(const ShieldModelFiles& files, const fs::path& work,
                                  const MacPolicy::testing::TestSigner& signer,
                                  std::uint64_t maxEntryBytes = ModelManifest::maxSize) {
  return ShieldModelStore({.files = files,
                           .workFolder = work,
                           .build = 5,
                           .keys = {signer.publicKey()},
                           .settings = {.storeHost = "models.example.com"},
                           .maxEntryBytes = maxEntryBytes});
}

}  // namespace MacAIShield::testing
