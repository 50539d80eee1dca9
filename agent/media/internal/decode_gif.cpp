#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "agent/media/internal/raw_image.hpp"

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

Gif open(Source& source) {
  int error = 0;
  return Gif(DGifOpen(&source, readFrom, &error));
}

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

// Reads the first frame's indices into the canvas through its colour map.
bool drawFrame(GifFileType* gif, RawImage& canvas, int transparent) {
  if (DGifGetImageDesc(gif) == GIF_ERROR) return false;
  const GifImageDesc& desc = gif->Image;
  const ColorMapObject* map = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
  if (map == nullptr || desc.Width <= 0 || desc.Height <= 0) return false;
  if (static_cast<std::int64_t>(desc.Width) * desc.Height > 50'000'000) return false;
  std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
  std::vector<int> rows;
  if (desc.Interlace) {
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
      for (int y = start; y < desc.Height; y += step) rows.push_back(y);
    }
  } else {
    for (int y = 0; y < desc.Height; ++y) rows.push_back(y);
  }
  for (const int row : rows) {
    if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) return false;
    const int y = desc.Top + row;
    if (y < 0 || y >= canvas.height) continue;
    for (int x = 0; x < desc.Width; ++x) {
      const int cx = desc.Left + x;
      if (cx < 0 || cx >= canvas.width) continue;
      const int index = line[static_cast<std::size_t>(x)];
      if (index == transparent || index >= map->ColorCount) continue;
      const GifColorType& colour = map->Colors[index];
      std::uint8_t* px = canvas.rgba.data() + (static_cast<std::size_t>(y) * canvas.width + cx) * 4;
      px[0] = colour.Red;
      px[1] = colour.Green;
      px[2] = colour.Blue;
      px[3] = 255;
    }
  }
  return true;
}

}  // namespace

std::optional<Probe> probeGif(platform::ByteView data) {
  Source source{data};
  const Gif gif = open(source);
  if (!gif) return std::nullopt;
  return Probe{gif->SWidth, gif->SHeight, 1};
}

std::optional<RawImage> decodeGif(platform::ByteView data, const DecodeLimits& limits) {
  Source source{data};
  const Gif gif = open(source);
  if (!gif) return std::nullopt;
  const std::int64_t width = gif->SWidth;
  const std::int64_t height = gif->SHeight;
  if (!withinLimits(width, height, limits) || width * height > limits.maxWorkingPixels) {
    return std::nullopt;
  }
  RawImage canvas{static_cast<int>(width), static_cast<int>(height), false, {}};
  canvas.rgba.assign(static_cast<std::size_t>(width * height * 4), 0);
  int transparent = -1;
  GifRecordType record = UNDEFINED_RECORD_TYPE;
  do {
    if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) return std::nullopt;
    if (record == EXTENSION_RECORD_TYPE) {
      if (readExtension(gif.get(), transparent) == GIF_ERROR) return std::nullopt;
    } else if (record == IMAGE_DESC_RECORD_TYPE) {
      if (!drawFrame(gif.get(), canvas, transparent)) return std::nullopt;
      for (std::size_t i = 3; i < canvas.rgba.size(); i += 4) {
        if (canvas.rgba[i] != 255) {
          canvas.hasAlpha = true;
          break;
        }
      }
      return canvas;  // the first frame only
    }
  } while (record != TERMINATE_RECORD_TYPE);
  return std::nullopt;  // no frame at all
}

}  // namespace MarvaneMedia::internal
