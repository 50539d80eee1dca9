#pragma once

// Which rectangles of one captured display a look classifies, each tied to what would be covered:
// the front window first, then the display (unless the front window nearly fills it), the other
// big windows, and the people in small windows. Big rectangles are cut into overlapping tiles so
// that a small picture inside them is not lost when the classifier shrinks its input.
//
//   RegionPlan plan{};
//   auto regions = plan.plan(displayId, windows, people, {0, 0, width, height}, 224);

#include <cstdint>
#include <map>
#include <vector>

#include "agent/services/shield/shield_target.hpp"

namespace MacAIShield {

struct RegionPlan {
  struct Rules {
    int budget = 24;
    double minWindowSide = 200;
    double tileFactor = 2.5;
    int grid = 3;
    double tileShare = 0.4;
    double personMargin = 0.15;
    double minPersonSide = 48;
    double sameRegion = 0.9;
    double frontFills = 0.85;
    // A window smaller than this a side shows too little to read.
    double minSmallSide = 24;

    bool operator==(const Rules&) const = default;
  };

  // A detected person, grown and clipped, with the target it belongs to.
  struct Person {
    ShieldRect rect;
    ShieldTarget target;
  };

  Rules rules{};

  // When each window was last read (a look's number; a window never read is missing).
  using LastRead = std::map<std::uint32_t, std::uint64_t>;

  // `windows` front first; every rectangle in the image's pixels; `inputSide` the smaller side
  // of the classifier's input. The windows behind the front one go least lately read first
  // (in their order among equals), so that a budget too small for all of them reaches each
  // in a few looks; windows too small to be big get a region of their own after everything
  // else, in the same order.
  std::vector<ShieldRegion> plan(std::uint32_t displayId, const std::vector<ShieldWindow>& windows,
                                 const std::vector<ShieldRect>& people, const ShieldRect& bounds,
                                 double inputSide, const LastRead& lastRead = {}) const;

  // The grid of tiles of a rectangle, top row first, left to right.
  std::vector<ShieldRect> tiles(const ShieldRect& rect) const;

  // Appends the person regions of `target`, dropping duplicates.
  void addPersons(const ShieldTarget& target, const std::vector<Person>& persons,
                  std::vector<ShieldRegion>& regions) const;

 private:
  bool append(std::vector<ShieldRegion>& regions, ShieldRegion region, bool dropDuplicate) const;
  bool isTiled(const ShieldRect& rect, double inputSide) const;
};

}  // namespace MacAIShield
