/*
 * Provides picture lookup by name for one folder, decoding on first request and answering later
 * ones from memory. The returned function owns the cache, which lives as long as some copy of that
 * function does.
 */
#include "agent/screens/ember/ember_environment.hpp"

#include <map>

#include "agent/media/decode_budget.hpp"
#include "agent/media/image_decoder.hpp"
#include "agent/media/media_keys.hpp"
#include "agent/screens/ember/ember_runtime.hpp"

namespace MarvaneEmber {

EmberPictures picturesIn(std::filesystem::path folder) {
  struct Cache {
    std::filesystem::path folder;
    std::map<std::string, MarvaneMedia::SharedBitmap> decoded;
    MarvaneMedia::DecodeBudget budget{64u << 20};
  };
  // Held by shared pointer so that copies of the returned function use one cache and one decode
  // budget.
  auto cache = std::make_shared<Cache>();
  cache->folder = std::move(folder);
  return [cache](const std::string& name) -> MarvaneMedia::SharedBitmap {
    if (auto it = cache->decoded.find(name); it != cache->decoded.end()) return it->second;
    MarvaneMedia::SharedBitmap bitmap;
    // Only plain names: a picture never comes from outside the folder.
    if (!name.empty() && name.find('/') == std::string::npos &&
        name.find("..") == std::string::npos) {
      try {
        auto image = MarvaneMedia::MediaDecoder::decode(cache->folder / (name + ".png"),
                                                        MarvaneMedia::Bucket{2560}, cache->budget);
        if (image) bitmap = image->sharedBitmap();
      } catch (const std::exception&) {
        bitmap = nullptr;
      }
    }
    // Refused names and failed decodes are stored as null too, so a file that appears later under
    // such a name is not picked up by this cache.
    cache->decoded[name] = bitmap;
    return bitmap;
  };
}

}  // namespace MarvaneEmber
