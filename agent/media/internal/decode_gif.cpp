#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "agent/media/internal/format_reader.hpp"
#include "agent/media/internal/gif_layout.hpp"
#include "agent/media/internal/row_resampler.hpp"

namespace MarvaneMedia::internal {

namespace {

struct Source {
  platform::ByteView data;
  std::size_t at = 0;
};

int readFrom(GifFileType* gif, GifByteType* buffer, int length) {
  auto* source = static_cast<Source*>(gif->UserData);
  const std::size_t left = source->data.size() - source->at;
  const std::size_t count = std::min<std::size_t>(left, length > 0 ? length : 0);
  std::memcpy(buffer, source->data.data() + source->at, count);
  source->at += count;
  return static_cast<int>(count);
}

struct Closer {
  void operator()(GifFileType* gif) const noexcept {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};
using Gif = std::unique_ptr<GifFileType, Closer>;

// Reads one extension; a graphics control block sets the transparent colour index.
int readExtension(GifFileType* gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return GIF_ERROR;
  if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4 && (block[1] & 1) != 0) {
    transparent = block[4];
  }
  while (block != nullptr) {
    if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return GIF_ERROR;
  }
  return GIF_OK;
}

// The first frame on its logical screen, composed one screen row at a time: rows the frame does
// not cover stay transparent, as do its transparent and out-of-map indices. A frame stored
// interlaced is read whole (as indices) first, since its rows come out of order.
class FrameComposer {
 public:
  FrameComposer(GifFileType* gif, int transparent)
      : gif_(gif),
        desc_(gif->Image),
        map_(desc_.ColorMap != nullptr ? desc_.ColorMap : gif->SColorMap),
        transparent_(transparent) {}

  bool compose(RowResampler& rows, bool& alpha) {
    makePalette();
    const int width = desc_.Width;
    const int height = desc_.Height;
    // Every index is read before it is used, so the lines are not cleared first.
    const std::unique_ptr<GifPixelType[]> lines(
        new GifPixelType[static_cast<std::size_t>(width) * (desc_.Interlace ? height : 1)]);
    if (desc_.Interlace) {
      for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
        for (int y = start; y < height; y += step) {
          if (!readLine(lines.get() + static_cast<std::size_t>(y) * width)) return false;
        }
      }
    }
    std::vector<std::uint8_t> canvas(static_cast<std::size_t>(gif_->SWidth) * 4);
    for (int y = 0; y < gif_->SHeight; ++y) {
      const int row = y - desc_.Top;
      if (row < 0 || row >= height) {  // rows the frame does not cover
        alpha = true;
        rows.pushBlank();
        continue;
      }
      // A frame as wide as the screen writes every pixel of the row.
      if (desc_.Left != 0 || width != gif_->SWidth) std::fill(canvas.begin(), canvas.end(), 0);
      GifPixelType* line = lines.get();
      if (desc_.Interlace) {
        line += static_cast<std::size_t>(row) * width;
      } else if (!readLine(line)) {
        return false;
      }
      draw(line, canvas);
      for (std::size_t i = 3; i < canvas.size() && !alpha; i += 4) alpha = canvas[i] != 255;
      rows.push(canvas.data());
    }
    // Lines below the screen are read all the same: a frame cut short there does not decode.
    for (int row = std::max(0, gif_->SHeight - desc_.Top); !desc_.Interlace && row < height;
         ++row) {
      if (!readLine(lines.get())) return false;
    }
    return true;
  }

 private:
  bool readLine(GifPixelType* line) { return DGifGetLine(gif_, line, desc_.Width) != GIF_ERROR; }

  // Each index's RGBA pixel, once per frame: clear for the transparent index and for indices
  // past the colour map, which leave the canvas as it is (clear).
  void makePalette() {
    for (int index = 0; index < 256; ++index) {
      std::uint8_t* px = palette_[static_cast<std::size_t>(index)].data();
      if (index == transparent_ || index >= map_->ColorCount) continue;
      const GifColorType& colour = map_->Colors[index];
      px[0] = colour.Red;
      px[1] = colour.Green;
      px[2] = colour.Blue;
      px[3] = 255;
    }
  }

  void draw(const GifPixelType* line, std::vector<std::uint8_t>& canvas) const {
    // The part of the line that falls on the screen.
    const int from = std::max(0, -desc_.Left);
    const int to = std::min(desc_.Width, gif_->SWidth - desc_.Left);
    std::uint8_t* out = canvas.data();
    for (int x = from; x < to; ++x) {
      std::memcpy(out + static_cast<std::size_t>(desc_.Left + x) * 4, palette_[line[x]].data(), 4);
    }
  }

  GifFileType* gif_;
  const GifImageDesc& desc_;
  const ColorMapObject* map_;
  int transparent_;
  std::array<std::array<std::uint8_t, 4>, 256> palette_{};
};

class GifReader final : public FormatReader {
 public:
  GifReader(platform::ByteView data, const GifLayout& layout) : source_{data}, layout_(layout) {}

  bool open() {
    int error = 0;
    gif_ = Gif(DGifOpen(&source_, readFrom, &error));
    return gif_ != nullptr;
  }

  Probe probe() const override {
    return {.width = gif_->SWidth, .height = gif_->SHeight, .orientation = 1};
  }

  PlanOutcome plan(std::int64_t, const DecodeLimits& limits) override {
    const std::int64_t width = gif_->SWidth;
    const std::int64_t height = gif_->SHeight;
    if (width * height > limits.maxFramePixels || layout_.largestFrame > limits.maxFramePixels ||
        layout_.allFrames > limits.maxAnimationPixels) {
      return DecoderFailure::Kind::tooLarge;
    }
    const std::int64_t frame =
        layout_.firstWidth * (layout_.firstInterlaced ? layout_.firstHeight : 1);
    const std::size_t held = rgbaBytes(width) + static_cast<std::size_t>(frame) + kLibraryBytes;
    return RowPlan{
        .width = static_cast<int>(width), .height = static_cast<int>(height), .heldBytes = held};
  }

  bool read(RowResampler& rows) override {
    GifFileType* gif = gif_.get();
    int transparent = -1;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    do {
      if (DGifGetRecordType(gif, &record) == GIF_ERROR) return false;
      if (record == EXTENSION_RECORD_TYPE) {
        if (readExtension(gif, transparent) == GIF_ERROR) return false;
      } else if (record == IMAGE_DESC_RECORD_TYPE) {
        if (DGifGetImageDesc(gif) == GIF_ERROR || !matchesLayout(gif->Image)) return false;
        const ColorMapObject* map =
            gif->Image.ColorMap != nullptr ? gif->Image.ColorMap : gif->SColorMap;
        if (map == nullptr || gif->Image.Width <= 0 || gif->Image.Height <= 0) return false;
        return FrameComposer(gif, transparent).compose(rows, alpha_);  // the first frame only
      }
    } while (record != TERMINATE_RECORD_TYPE);
    return false;  // no frame at all
  }

  bool hasAlpha() const override { return alpha_; }

 private:
  // The frame giflib read is the one the plan counted.
  bool matchesLayout(const GifImageDesc& desc) const {
    return desc.Width == layout_.firstWidth && desc.Height == layout_.firstHeight &&
           static_cast<bool>(desc.Interlace) == layout_.firstInterlaced;
  }

  Source source_;
  GifLayout layout_;
  Gif gif_;
  bool alpha_ = false;
};

}  // namespace

std::unique_ptr<FormatReader> openGif(platform::ByteView data) {
  const auto layout = gifLayout(data);
  if (!layout) return nullptr;
  auto reader = std::make_unique<GifReader>(data, *layout);
  if (!reader->open()) return nullptr;
  return reader;
}

}  // namespace MarvaneMedia::internal
