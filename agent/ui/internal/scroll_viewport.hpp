#pragma once

// What lazy containers ask of the scroll views around them (scrolling.cpp).

#include <cstdint>
#include <optional>
#include <vector>

#include "agent/ui/geometry.hpp"
#include "agent/ui/scrolling.hpp"

namespace ui {
class Node;
}

namespace ui::internal {

// The part of the root that the scroll views around `n` let through (their frames,
// intersected), in root points; none when no scroll view encloses `n`. Valid while `n`
// is being placed: its scroll views have their frames by then.
std::optional<Rect> scrollViewport(const Node& n);

// Views that hold scroll targets they may not have built (lazy stacks and grids): where a
// target is (exact once it is built, else an estimate) and where their built ones are.
class ScrollTargetSource {
 public:
  struct Found {
    Rect frame;
    bool exact = false;
  };
  virtual std::optional<Found> scrollTargetFrame(std::uint64_t id) const = 0;
  virtual void builtTargetFrames(std::vector<Rect>& out) const = 0;

 protected:
  ~ScrollTargetSource() = default;
};

// What the scroll-to, snapping and margin modifiers set for the scroll views inside.
struct ScrollPositionKey {
  using Value = std::shared_ptr<ScrollPosition>;
  static Value defaultValue() { return nullptr; }
};
struct ScrollSnapKey {
  using Value = ScrollSnap;
  static Value defaultValue() { return ScrollSnap::none; }
};
struct ScrollContentMarginsKey {
  using Value = EdgeInsets;
  static Value defaultValue() { return {}; }
};

// The frame of target `id` within `content`, in root points: a child marked scrollTarget,
// or a lazy container's cell.
std::optional<ScrollTargetSource::Found> findScrollTarget(const Node& content, std::uint64_t id);
// The frames of the targets built within `content`, for snapping.
std::vector<Rect> scrollTargetFrames(const Node& content);

}  // namespace ui::internal
