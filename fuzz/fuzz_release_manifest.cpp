// Feeds arbitrary bytes to the release-feed reader. A manifest it accepts must be usable, must
// encode, and must read back from its own encoding unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "guardian/update/release_manifest.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using MacUpdate::ReleaseManifest;
  constexpr std::string_view host = "media.example.test";
  const auto manifest = ReleaseManifest::read(platform::ByteView(data, size), host);
  if (!manifest) return 0;
  if (!manifest->isUsable(host)) std::abort();
  const platform::Bytes encoded = manifest->encoded();
  if (encoded.empty()) std::abort();
  const auto again = ReleaseManifest::read(encoded, host);
  if (!again || *again != *manifest) std::abort();
  return 0;
}
