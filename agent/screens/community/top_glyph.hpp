#pragma once

// The community top bar's two glyphs, stroked from path data on a 24-point grid in round lines
// 2 grid units wide: the back arrow, drawn pointing right in a right-to-left layout, and the
// pin, which never turns. Decoration: assistive technologies never see a glyph.
//
//   MVTopGlyph{.icon = MVTopIcon::back, .size = 22, .color = MVColor::text}

#include <array>

#include "agent/ui/color.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

enum class MVTopIcon { back, pin };
inline constexpr std::array<MVTopIcon, 2> kTopIcons{MVTopIcon::back, MVTopIcon::pin};

// The icon's outline on the grid, read once per process however many glyphs draw it.
const ui::Path& topIconPath(MVTopIcon icon);
bool mirrorsInRightToLeft(MVTopIcon icon);

struct MVTopGlyph {
  MVTopIcon icon = MVTopIcon::back;
  double size = 22;  // the side of the square it is drawn in
  ui::Color color;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
