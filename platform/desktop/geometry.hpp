#pragma once

// Rectangles on the desktop, in the pixels of the X screen: origin at the top-left corner of the
// whole screen area (the root window), y growing downward.

#include <algorithm>
#include <cstdint>

namespace platform::desktop {

struct Rect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;

  std::int32_t maxX() const { return x + width; }
  std::int32_t maxY() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  std::int64_t area() const {
    return empty() ? 0 : static_cast<std::int64_t>(width) * static_cast<std::int64_t>(height);
  }
  bool contains(std::int32_t px, std::int32_t py) const {
    return px >= x && px < maxX() && py >= y && py < maxY();
  }
  // The part both rectangles cover; empty (all zero) when they do not meet.
  Rect intersection(const Rect& other) const {
    const std::int32_t left = std::max(x, other.x), top = std::max(y, other.y);
    const std::int32_t right = std::min(maxX(), other.maxX());
    const std::int32_t bottom = std::min(maxY(), other.maxY());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
  }
  bool intersects(const Rect& other) const { return !intersection(other).empty(); }

  bool operator==(const Rect&) const = default;
};

}  // namespace platform::desktop
