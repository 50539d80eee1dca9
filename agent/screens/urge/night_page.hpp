#pragma once

// The urge room's page: the night colour and still stars behind the room's content, the whole
// page in the dark appearance so that every token inside it takes its night value.
//
//   MVNightPage{.stars = MVStar::upper(), .content = roomColumn}
//
// Stars are placed in a 390 × 844 design space and spread with the page, each axis by its
// own factor; their radii stay in points. They neither move nor twinkle.

#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVStar {
  double x = 0;  // the centre across a 390-point design width
  double y = 0;  // the centre down an 844-point design height
  double r = 1;  // the radius in points, never scaled
  bool bright = false;

  // The ten stars of the upper sky and the four of the lower, in drawing order.
  static const std::vector<MVStar>& upper();
  static const std::vector<MVStar>& lower();
  // Where the star's disc lies on a page of `page` points.
  ui::Rect disc(ui::Size page) const;
  double opacity() const { return bright ? 0.7 : 0.49; }
};

struct MVNightPage {
  std::vector<MVStar> stars{};
  ui::View content = ui::EmptyView();  // fills the page, centred

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
