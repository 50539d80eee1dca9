#pragma once

// A hit area that reaches beyond a view's frame without changing what it draws: the view's
// rectangle grown by `top` above, `bottom` below and `horizontal` on each side. Given to
// contentShape, it lets a small control take taps in the space around it.
//
//   button.contentShape(MVReachShape{.top = 1, .bottom = 7, .horizontal = 1}.shape())

#include "agent/ui/geometry.hpp"
#include "agent/ui/path.hpp"

namespace MarvaneDesign {

struct MVReachShape {
  double top = 0;
  double bottom = 0;
  double horizontal = 0;

  // The grown rectangle of `r`. A reach that is not a finite number counts as none, so a
  // bad length never makes an area without bounds.
  ui::Rect reach(const ui::Rect& r) const;
  ui::Shape shape() const;
};

}  // namespace MarvaneDesign
