#pragma once

// The card look of the wide pages, still or as a whole-card button, and the frame that
// caps a page's width and centres it in the window.
//
//   mvWideSurface(rows)                               // surface, hairline border, radius 20
//   ui::Button(card, open).buttonStyle(MVWideCardButtonStyle{.radius = 14})
//   mvWidePageFrame(column, 840)                      // ≤ 840 wide, 32 at the sides

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The content on a rounded card: the surface colour behind, a 1-point hairline inside
// the edge. It neither pads, sizes nor clips.
ui::View mvWideSurface(ui::View content, double radius = 20);

// A whole card as one button: its label at the top-leading corner of all the room offered,
// a wash and brand border while the pointer is over it, dimmed while pressed.
struct MVWideCardButtonStyle {
  double radius = 20;
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

namespace MVWidePageFrameMetrics {
inline constexpr double side = 32;  // leading, trailing and bottom
inline constexpr double top = 4;
}  // namespace MVWidePageFrameMetrics

// At most `maxWidth` wide, padded 32 at the sides and bottom and 4 on top, centred in the
// full width offered.
ui::View mvWidePageFrame(ui::View content, double maxWidth);

}  // namespace MarvaneDesign
