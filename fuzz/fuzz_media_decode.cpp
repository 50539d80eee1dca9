// Feeds untrusted bytes to the media decoders (JPEG, PNG, WebP and GIF, picked by the bytes'
// own signature) and to the ThumbHash reader. The first byte chooses the path (even: picture,
// odd: placeholder), the second the bucket. Nothing may crash, and what decodes must keep the
// decoders' promises: a bitmap within the bucket's decode size, its pixels all present, and
// the decode budget given back whatever the outcome.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "agent/media/image_decoder.hpp"
#include "agent/media/media_store.hpp"
#include "agent/media/thumb_hash.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void picture(platform::ByteView bytes, MarvaneMedia::Bucket bucket) {
  using namespace MarvaneMedia;
  DecodeBudget budget(MediaStore::kDecodeBudget);
  SharedImage image;
  try {
    image = MediaDecoder::decodeMemory(bytes, bucket, budget);
  } catch (const DecoderFailure&) {
    require(budget.held() == 0);
    return;
  }
  require(budget.held() == 0);
  const Bitmap& bitmap = image->bitmap();
  require(bitmap.width >= 1 && bitmap.height >= 1);
  require(bitmap.pixels.size() == bitmap.bytesPerRow * static_cast<std::size_t>(bitmap.height));
  const auto shown = image->fileSize();
  const auto longest = MediaBucket::decodeSize(bucket, static_cast<std::int64_t>(shown.width),
                                               static_cast<std::int64_t>(shown.height));
  require(std::max(bitmap.width, bitmap.height) <= longest);
}

void placeholder(platform::ByteView bytes) {
  using namespace MarvaneMedia;
  const auto pixels = ThumbHash::decode(bytes);
  if (pixels) {
    require(pixels->width >= 1 && pixels->width <= 32 && pixels->height >= 1 &&
            pixels->height <= 32);
    require(pixels->rgba.size() == static_cast<std::size_t>(pixels->width * pixels->height * 4));
  }
  require(static_cast<bool>(ThumbHash::image(bytes)) == pixels.has_value());
  if (const auto average = ThumbHash::averageColor(bytes)) {
    for (const double channel : *average) require(channel >= 0 && channel <= 1);
  }
  ThumbHash::aspectRatio(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const platform::ByteView bytes(data + 2, size - 2);
  if ((data[0] & 1) == 0) {
    picture(bytes, MarvaneMedia::MediaBucket::all[data[1] % MarvaneMedia::MediaBucket::all.size()]);
  } else {
    placeholder(bytes);
  }
  return 0;
}
