#pragma once

// The stage-up page's three word motions, nothing but the timeline's functions applied to a
// view; each shows its end state when `still`.
//
//   ui::Text(eyebrow).modifier(Arrive{.t = t, .at = 1500, .from = -16})
//   ui::Text(title).modifier(Slam{.t = t})
//   button.modifier(BounceUp{.t = t})

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// Fades in over 300 ms from `at` while moving `from` points into place.
struct Arrive {
  double t = 0;
  double at = 0;
  double from = 0;
  bool still = false;
  ui::View operator()(const ui::View& content) const;
  operator ui::ViewModifier() const;  // NOLINT(google-explicit-constructor)
};

// Slams in from twice its size at the title's instant.
struct Slam {
  double t = 0;
  bool still = false;
  ui::View operator()(const ui::View& content) const;
  operator ui::ViewModifier() const;  // NOLINT(google-explicit-constructor)
};

// Bounces up from 80 points below at the button's instant.
struct BounceUp {
  double t = 0;
  bool still = false;
  ui::View operator()(const ui::View& content) const;
  operator ui::ViewModifier() const;  // NOLINT(google-explicit-constructor)
};

}  // namespace MarvaneDesign
