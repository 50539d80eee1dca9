#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "agent/media/internal/raw_image.hpp"

namespace MarvaneMedia::internal {

namespace {

int orientationOf(platform::ByteView data) {
  const WebPData whole{data.data(), data.size()};
  WebPDemuxer* demux = WebPDemux(&whole);
  if (demux == nullptr) return 1;
  int orientation = 1;
  WebPChunkIterator chunk;
  if (WebPDemuxGetChunk(demux, "EXIF", 1, &chunk) != 0) {
    orientation = exifOrientation({chunk.chunk.bytes, chunk.chunk.size});
    WebPDemuxReleaseChunkIterator(&chunk);
  }
  WebPDemuxDelete(demux);
  return orientation;
}

// The first frame of an animation, composed on its canvas.
std::optional<RawImage> firstFrame(platform::ByteView data, const DecodeLimits& limits) {
  const WebPData whole{data.data(), data.size()};
  WebPAnimDecoderOptions options;
  if (WebPAnimDecoderOptionsInit(&options) == 0) return std::nullopt;
  options.color_mode = MODE_rgbA;
  options.use_threads = 0;
  WebPAnimDecoder* decoder = WebPAnimDecoderNew(&whole, &options);
  if (decoder == nullptr) return std::nullopt;
  const std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> owned(decoder,
                                                                           WebPAnimDecoderDelete);
  WebPAnimInfo info;
  if (WebPAnimDecoderGetInfo(decoder, &info) == 0) return std::nullopt;
  const std::int64_t width = info.canvas_width;
  const std::int64_t height = info.canvas_height;
  if (!withinLimits(width, height, limits) || width * height > limits.maxWorkingPixels) {
    return std::nullopt;
  }
  std::uint8_t* pixels = nullptr;
  int timestamp = 0;
  if (WebPAnimDecoderGetNext(decoder, &pixels, &timestamp) == 0 || pixels == nullptr) {
    return std::nullopt;
  }
  RawImage out{static_cast<int>(width), static_cast<int>(height), true, {}};
  out.rgba.assign(pixels, pixels + width * height * 4);
  return out;
}

}  // namespace

std::optional<Probe> probeWebp(platform::ByteView data) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(data.data(), data.size(), &features) != VP8_STATUS_OK) return std::nullopt;
  return Probe{features.width, features.height, orientationOf(data)};
}

std::optional<RawImage> decodeWebp(platform::ByteView data, std::int64_t longest,
                                   const DecodeLimits& limits) {
  WebPDecoderConfig config;
  if (WebPInitDecoderConfig(&config) == 0) return std::nullopt;
  if (WebPGetFeatures(data.data(), data.size(), &config.input) != VP8_STATUS_OK) {
    return std::nullopt;
  }
  const std::int64_t width = config.input.width;
  const std::int64_t height = config.input.height;
  if (!withinLimits(width, height, limits)) return std::nullopt;
  if (config.input.has_animation != 0) return firstFrame(data, limits);

  // Scaled while decoding, to the longest side wanted (never larger than stored).
  const std::int64_t side = std::max(width, height);
  const double scale = longest > 0 && longest < side ? static_cast<double>(longest) / side : 1.0;
  const auto outWidth = std::max<std::int64_t>(1, std::llround(width * scale));
  const auto outHeight = std::max<std::int64_t>(1, std::llround(height * scale));
  if (outWidth * outHeight > limits.maxWorkingPixels) return std::nullopt;
  if (scale < 1.0) {
    config.options.use_scaling = 1;
    config.options.scaled_width = static_cast<int>(outWidth);
    config.options.scaled_height = static_cast<int>(outHeight);
  }
  RawImage out{
      static_cast<int>(outWidth), static_cast<int>(outHeight), config.input.has_alpha != 0, {}};
  out.rgba.resize(static_cast<std::size_t>(outWidth * outHeight * 4));
  config.output.colorspace = MODE_rgbA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = out.rgba.data();
  config.output.u.RGBA.stride = static_cast<int>(outWidth * 4);
  config.output.u.RGBA.size = out.rgba.size();
  const VP8StatusCode status = WebPDecode(data.data(), data.size(), &config);
  WebPFreeDecBuffer(&config.output);
  if (status != VP8_STATUS_OK) return std::nullopt;
  return out;
}

}  // namespace MarvaneMedia::internal
