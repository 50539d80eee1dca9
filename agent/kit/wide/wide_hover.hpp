#pragma once

// The wide pages' pointer feedback: a soft rounded wash behind a row, cell or key that
// fades in while the pointer is over it. It adds no action, focus or role.
//
//   mvWideHover(row, 12, 0, MVWideHoverWash::quiet)
//   ui::Button(ui::Symbol("xmark"), close).buttonStyle(MVWideHoverButtonStyle{})

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

enum class MVWideHoverWash { quiet, brand };

// The wash's colour: the brand wash, or for quiet the sunken fill at 70 % (the line colour,
// solid, where the reader asks for more contrast).
ui::Color wideHoverColor(MVWideHoverWash wash, bool increasedContrast);

// `content` over a wash of corner radius `radius` that reaches `bleed` points past its
// leading and trailing edges; the wash shows while the pointer is over the content.
ui::View mvWideHover(ui::View content, double radius, double bleed, MVWideHoverWash wash);

// A button label over a capsule: the line colour while pressed, the sunken fill while
// hovered, nothing otherwise.
struct MVWideHoverButtonStyle {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneDesign
