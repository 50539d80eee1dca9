#pragma once

// The kit's one wrapping layout: children left to right at their ideal sizes, a new row when
// the next would pass the width, the way words wrap. The options tell the kit's flows apart;
// each named flow below is a set of them.
//
//   ui::LayoutView(MVFlow(8, 8), chips)             // rows from the leading edge, full width
//   ui::LayoutView(MVThreadFlow(6, 6), pills)       // a too-wide pill is measured again at the
//   width ui::LayoutView(MVFlowLayout({.spacing = 8, .lineAlignment =
//   MVFlowOptions::Line::centred}),
//                  chips)
//
// A child carrying MVFlowGap false is glued to the one before it: no spacing between them,
// and they wrap as one. Placements run left to right; the layer mirrors them under a
// right-to-left direction.

#include <cstddef>
#include <vector>

#include "agent/ui/layout.hpp"

namespace MarvaneDesign {

struct MVFlowOptions {
  double spacing = 8;      // between neighbours of a row; a number that is not finite is 0
  double lineSpacing = 8;  // between rows; likewise
  // A child wider than the row is kept at its ideal width (and passes the edge), or asked
  // again for its size at the row's width.
  enum class TooWide : bool { keepsIdeal, remeasured };
  TooWide tooWide = TooWide::keepsIdeal;
  // The width the flow asks for under a proposal of a width: all of it, or its widest row
  // up to it. Without a proposed width it is always the widest row.
  enum class Width : bool { proposed, widestRow };
  Width width = Width::proposed;
  // Where each row starts, and where a child sits across its row.
  enum class Line : bool { leading, centred };
  Line lineAlignment = Line::leading;
  enum class Across : bool { centred, bottom };
  Across across = Across::centred;
};

// Whether spacing goes before a child in the flow; without it the child is glued to the one
// before.
struct MVFlowGap {
  using Value = bool;
  static Value defaultValue() { return true; }
};

class MVFlowLayout final : public ui::Layout {
 public:
  explicit MVFlowLayout(MVFlowOptions options);

  struct Row {
    std::vector<std::size_t> items;  // positions among the children, in order
    std::vector<ui::Size> sizes;     // each one's size, as measured for the row
    double width = 0;
    double height = 0;
  };
  // The rows within `maxWidth` (infinity: one row).
  std::vector<Row> rows(const ui::LayoutSubviews& subviews, double maxWidth) const;

  const MVFlowOptions& options() const { return options_; }

  ui::Size sizeThatFits(ui::ProposedSize proposal,
                        const ui::LayoutSubviews& subviews) const override;
  void placeSubviews(ui::Rect bounds, ui::ProposedSize proposal,
                     const ui::LayoutSubviews& subviews) const override;

 private:
  MVFlowOptions options_;
};

// Chips and options: rows from the leading edge, children centred in their row, the whole
// proposed width claimed.
MVFlowLayout MVFlow(double spacing, double lineSpacing);
// The thread views' flow: a too-wide child is measured again at the width, and the flow is
// as wide as its widest row, or the proposal once a row reaches it.
MVFlowLayout MVThreadFlow(double spacing, double lineSpacing);

}  // namespace MarvaneDesign
