#pragma once

// The curved line that joins two stones of the challenge path: one cubic that leaves `from`
// and reaches `to` vertically, drawn from `from` up to `progress` of its length in one of four
// looks. The points are in the view's own frame, which the caller sizes. Hidden from
// accessibility.
//
//   MVPathLine{.from = {195, -41}, .to = {243.8, 41}, .look = MVPathLineLook::ahead}

#include "agent/ui/geometry.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

enum class MVPathLineLook { passed, seed, muted, ahead };

struct MVPathLine {
  ui::Point from{};
  ui::Point to{};
  MVPathLineLook look = MVPathLineLook::ahead;
  double progress = 1;  // 0 draws nothing

  // The whole curve, before it is trimmed.
  ui::Path curve() const;
  static ui::StrokeStyle strokeOf(MVPathLineLook look);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
