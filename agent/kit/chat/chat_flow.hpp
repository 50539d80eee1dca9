#pragma once

// The chat's wrapping run of small pieces (a message's reaction chips): each child at its
// ideal size from the leading edge, a new line when the next would pass the width offered,
// children centred on their line. It reports the width of its content, never the offer's:
// a flow offered 300 pt whose widest line is 180 pt is 180 pt wide, and one child wider
// than the offer makes the flow wider than the offer.
//
//   ui::LayoutView(MVChatFlow(4, 4), chips)   // spacing, then line spacing

#include "agent/kit/design/controls/flow.hpp"
#include "agent/ui/layout.hpp"

namespace MarvaneDesign {

struct MVChatFlow final : ui::Layout {
  MVChatFlow(double spacing, double lineSpacing) : spacing(spacing), lineSpacing(lineSpacing) {}
  double spacing;      // between neighbours of a line
  double lineSpacing;  // between lines

  ui::Size sizeThatFits(ui::ProposedSize proposal,
                        const ui::LayoutSubviews& subviews) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                     const ui::LayoutSubviews& subviews) const override;

 private:
  MVFlowLayout lines() const;
};

}  // namespace MarvaneDesign
