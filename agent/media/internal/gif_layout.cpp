#include "agent/media/internal/gif_layout.hpp"

#include <algorithm>

namespace MarvaneMedia::internal {

namespace {

class GifWalk {
 public:
  explicit GifWalk(platform::ByteView data) : data_(data) {}

  bool has(std::size_t count) const { return data_.size() - at_ >= count; }
  std::uint8_t byte() { return data_[at_++]; }
  std::int64_t word() {
    const std::int64_t value = data_[at_] | (data_[at_ + 1] << 8);
    at_ += 2;
    return value;
  }
  void skip(std::size_t count) { at_ += std::min(count, data_.size() - at_); }
  // A colour table follows a block whose flags byte has its top bit set: 2^(n+1) entries of
  // three bytes.
  void skipColourTable(std::uint8_t flags) {
    if ((flags & 0x80) != 0) skip(3 * (std::size_t{2} << (flags & 7)));
  }
  // Data sub-blocks: a length byte and that many bytes, up to a length of zero.
  void skipSubBlocks() {
    while (has(1)) {
      const std::uint8_t length = byte();
      if (length == 0) return;
      skip(length);
    }
  }

 private:
  platform::ByteView data_;
  std::size_t at_ = 0;
};

void addFrame(GifLayout& layout, std::int64_t width, std::int64_t height, bool interlaced) {
  const std::int64_t pixels = width * height;
  if (layout.frames++ == 0) {
    layout.firstWidth = width;
    layout.firstHeight = height;
    layout.firstInterlaced = interlaced;
  }
  layout.largestFrame = std::max(layout.largestFrame, pixels);
  layout.allFrames += pixels;
}

}  // namespace

std::optional<GifLayout> gifLayout(platform::ByteView data) {
  if (data.size() < 13 || data[0] != 'G' || data[1] != 'I' || data[2] != 'F') return std::nullopt;
  GifWalk walk(data);
  walk.skip(6);
  GifLayout layout;
  layout.screenWidth = walk.word();
  layout.screenHeight = walk.word();
  const std::uint8_t flags = walk.byte();
  walk.skip(2);  // background colour, aspect
  walk.skipColourTable(flags);
  while (walk.has(1)) {
    const std::uint8_t kind = walk.byte();
    if (kind == 0x21) {  // an extension: its label, then sub-blocks
      walk.skip(1);
      walk.skipSubBlocks();
    } else if (kind == 0x2C) {  // an image: left, top, width, height, flags
      if (!walk.has(9)) break;
      walk.skip(4);
      const std::int64_t width = walk.word();
      const std::int64_t height = walk.word();
      const std::uint8_t frameFlags = walk.byte();
      addFrame(layout, width, height, (frameFlags & 0x40) != 0);
      walk.skipColourTable(frameFlags);
      walk.skip(1);  // the code size
      walk.skipSubBlocks();
    } else {  // the trailer, or a block of no known kind
      break;
    }
  }
  return layout;
}

}  // namespace MarvaneMedia::internal
