#pragma once

// The short straight stretch of road between the marks of the course trail and the part dots:
// solid in brand, or dots in the line colour, its rounded caps flush with its ends. As long as
// its frame allows and `width` + 2 high.
//
//   MVTrailLink{.solid = true, .width = 4}.frame({.minWidth = 10, .maxWidth = 72})

#include "agent/ui/view.hpp"

namespace MarvaneLearn {

struct MVTrailLink {
  bool solid = false;
  double width = 4;

  ui::View body(ui::Context& ctx) const;
};

// The closing check's mark among the part dots: the rectangle's four edge middles, top first,
// joined clockwise.
ui::Shape MVDiamond();

}  // namespace MarvaneLearn
