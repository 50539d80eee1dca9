#pragma once

// The desktop forum's compact switch among a few choices: text segments in one capsule track,
// the one whose id is `selection` raised on a capsule of its own. It never changes the selection
// itself: a click reports the segment's id (the picked one's too), and the look follows
// `selection` alone. The `header` face sets the titles in Nunito, the `thread` face in the
// thread type's chip role.
//
//   MVWideThreadsSegmented{.segments = {{"new", "New"}, {"top", "Top"}}, .selection = sort,
//                          .face = MVWideThreadsSegmented::Face::thread, .onSelect = setSort}

#include <functional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

namespace MVWideThreadsSegmentedMetrics {
inline constexpr double height = 34;
inline constexpr double segmentHeight = 28;
inline constexpr double inset = 3;
}  // namespace MVWideThreadsSegmentedMetrics

struct MVWideThreadsSegmented {
  struct Segment {
    std::string id;  // unique among the segments
    std::string title;
    friend bool operator==(const Segment&, const Segment&) = default;
  };
  enum class Face { header, thread };

  std::vector<Segment> segments{};
  std::string selection;
  Face face = Face::header;
  std::function<void(const std::string&)> onSelect{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
