#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "agent/media/internal/format_reader.hpp"
#include "agent/media/internal/row_resampler.hpp"

namespace MarvaneMedia::internal {

namespace {

using Demuxer = std::unique_ptr<WebPDemuxer, void (*)(WebPDemuxer*)>;

Demuxer demux(platform::ByteView data) {
  const WebPData whole{data.data(), data.size()};
  return Demuxer(WebPDemux(&whole), WebPDemuxDelete);
}

int orientationOf(platform::ByteView data) {
  const Demuxer demuxer = demux(data);
  if (!demuxer) return 1;
  int orientation = 1;
  WebPChunkIterator chunk;
  if (WebPDemuxGetChunk(demuxer.get(), "EXIF", 1, &chunk) != 0) {
    orientation = exifOrientation({chunk.chunk.bytes, chunk.chunk.size});
    WebPDemuxReleaseChunkIterator(&chunk);
  }
  return orientation;
}

// What libwebp holds to decode one image of this size and kind, besides its output: a lossless
// image keeps every pixel as a 32-bit word; an alpha plane is kept whole at its stored size,
// twice when it is itself compressed losslessly; a lossy image keeps a few macroblock rows.
std::size_t imageBytes(const WebPBitstreamFeatures& features, std::int64_t pixels) {
  const auto width = static_cast<std::size_t>(features.width);
  if (features.format == 2) return rgbaBytes(pixels) + 64 * width;
  const std::size_t alpha = features.has_alpha != 0 ? 2 * static_cast<std::size_t>(pixels) : 0;
  return alpha + 64 * width;
}

// A frame or image that must be held whole: a lossless one, or one with an alpha plane.
bool heldWhole(const WebPBitstreamFeatures& features) {
  return features.format == 2 || features.has_alpha != 0;
}

// The frames of an animation, each within the frame cap and all of them within the animation
// cap; what decoding its first frame on the canvas holds, or tooLarge.
PlanOutcome planAnimation(platform::ByteView data, const DecodeLimits& limits) {
  const Demuxer demuxer = demux(data);
  if (!demuxer) return DecoderFailure::Kind::unreadable;
  const std::int64_t width = WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_WIDTH);
  const std::int64_t height = WebPDemuxGetI(demuxer.get(), WEBP_FF_CANVAS_HEIGHT);
  if (width * height > limits.maxFramePixels) return DecoderFailure::Kind::tooLarge;
  WebPIterator frame;
  if (WebPDemuxGetFrame(demuxer.get(), 1, &frame) == 0) return DecoderFailure::Kind::unreadable;
  std::int64_t together = 0;
  std::size_t first = 0;
  std::int64_t count = 0;
  do {
    const std::int64_t pixels = std::int64_t{frame.width} * frame.height;
    together += pixels;
    if (pixels > limits.maxFramePixels || together > limits.maxAnimationPixels) {
      WebPDemuxReleaseIterator(&frame);
      return DecoderFailure::Kind::tooLarge;
    }
    if (++count == 1) {
      WebPBitstreamFeatures features;
      if (WebPGetFeatures(frame.fragment.bytes, frame.fragment.size, &features) != VP8_STATUS_OK) {
        WebPDemuxReleaseIterator(&frame);
        return DecoderFailure::Kind::unreadable;
      }
      first = imageBytes(features, pixels);
    }
  } while (WebPDemuxNextFrame(&frame) != 0);
  WebPDemuxReleaseIterator(&frame);
  // The animation decoder keeps the canvas twice (now and before the frame) and its own index of
  // the frames.
  const std::size_t held =
      2 * rgbaBytes(width * height) + first + static_cast<std::size_t>(count) * 256 + kLibraryBytes;
  return RowPlan{
      .width = static_cast<int>(width), .height = static_cast<int>(height), .heldBytes = held};
}

using AnimDecoder = std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)>;

// The first frame of an animation, composed on its canvas, handed row by row.
bool readFirstFrame(platform::ByteView data, RowResampler& rows) {
  const WebPData whole{data.data(), data.size()};
  WebPAnimDecoderOptions options;
  if (WebPAnimDecoderOptionsInit(&options) == 0) return false;
  options.color_mode = MODE_rgbA;
  options.use_threads = 0;
  const AnimDecoder decoder(WebPAnimDecoderNew(&whole, &options), WebPAnimDecoderDelete);
  if (!decoder) return false;
  WebPAnimInfo info;
  if (WebPAnimDecoderGetInfo(decoder.get(), &info) == 0) return false;
  if (static_cast<int>(info.canvas_width) != rows.sourceWidth()) return false;
  std::uint8_t* pixels = nullptr;
  int timestamp = 0;
  if (WebPAnimDecoderGetNext(decoder.get(), &pixels, &timestamp) == 0 || pixels == nullptr) {
    return false;
  }
  const auto stride = rgbaBytes(info.canvas_width);
  for (std::uint32_t y = 0; y < info.canvas_height; ++y) rows.push(pixels + stride * y);
  return true;
}

class WebpReader final : public FormatReader {
 public:
  WebpReader(platform::ByteView data, const WebPBitstreamFeatures& features)
      : data_(data), features_(features), orientation_(orientationOf(data)) {}

  Probe probe() const override {
    return {.width = features_.width, .height = features_.height, .orientation = orientation_};
  }

  PlanOutcome plan(std::int64_t longest, const DecodeLimits& limits) override {
    const std::int64_t width = features_.width;
    const std::int64_t height = features_.height;
    if (features_.has_animation != 0) return planAnimation(data_, limits);
    if (heldWhole(features_) && width * height > limits.maxFramePixels) {
      return DecoderFailure::Kind::tooLarge;
    }
    // Scaled while decoding, to the longest side wanted (never larger than stored).
    const std::int64_t side = std::max(width, height);
    scale_ = longest > 0 && longest < side ? static_cast<double>(longest) / side : 1.0;
    outWidth_ = std::max<std::int64_t>(1, std::llround(width * scale_));
    outHeight_ = std::max<std::int64_t>(1, std::llround(height * scale_));
    if (outWidth_ * outHeight_ > limits.maxStreamedPixels) return DecoderFailure::Kind::tooLarge;
    // The scaled picture is decoded whole, then handed on; scaling keeps a few rows of sums.
    const std::size_t held = rgbaBytes(outWidth_ * outHeight_) +
                             imageBytes(features_, width * height) + 32 * rgbaBytes(outWidth_) +
                             kLibraryBytes;
    return RowPlan{.width = static_cast<int>(outWidth_),
                   .height = static_cast<int>(outHeight_),
                   .heldBytes = held};
  }

  bool read(RowResampler& rows) override {
    if (features_.has_animation != 0) return readFirstFrame(data_, rows);
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0) return false;
    if (WebPGetFeatures(data_.data(), data_.size(), &config.input) != VP8_STATUS_OK) return false;
    if (scale_ < 1.0) {
      config.options.use_scaling = 1;
      config.options.scaled_width = static_cast<int>(outWidth_);
      config.options.scaled_height = static_cast<int>(outHeight_);
    }
    std::vector<std::uint8_t> out(rgbaBytes(outWidth_ * outHeight_));
    config.output.colorspace = MODE_rgbA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = out.data();
    config.output.u.RGBA.stride = static_cast<int>(outWidth_ * 4);
    config.output.u.RGBA.size = out.size();
    const VP8StatusCode status = WebPDecode(data_.data(), data_.size(), &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK) return false;
    const auto stride = rgbaBytes(outWidth_);
    for (std::int64_t y = 0; y < outHeight_; ++y) rows.push(out.data() + stride * y);
    return true;
  }

  bool hasAlpha() const override {
    return features_.has_animation != 0 || features_.has_alpha != 0;
  }

 private:
  platform::ByteView data_;
  WebPBitstreamFeatures features_;
  int orientation_;
  double scale_ = 1.0;
  std::int64_t outWidth_ = 0;
  std::int64_t outHeight_ = 0;
};

}  // namespace

std::unique_ptr<FormatReader> openWebp(platform::ByteView data) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(data.data(), data.size(), &features) != VP8_STATUS_OK) return nullptr;
  return std::make_unique<WebpReader>(data, features);
}

}  // namespace MarvaneMedia::internal
