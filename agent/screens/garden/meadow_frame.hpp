#pragma once

// The layout that gives the meadow and its placeholder their proportions: as wide as offered
// (320 when the offer leaves the width open) and 214 ÷ 320 of that, plus 24, high. Every child
// is offered the whole frame and placed at its top-leading corner.
//
//   ui::LayoutView(MVMeadowFrame{}, {landscape, header})

#include "agent/ui/layout.hpp"

namespace MarvaneGarden {

struct MVMeadowFrame final : ui::Layout {
  static ui::Size size(ui::ProposedSize proposal);

  ui::Size sizeThatFits(ui::ProposedSize proposal,
                        const ui::LayoutSubviews& subviews) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                     const ui::LayoutSubviews& subviews) const override;
};

}  // namespace MarvaneGarden
