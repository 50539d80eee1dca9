#pragma once

// The square badge of a community: one of the thread icons in ink on a rounded tile, in the
// four sizes the community rows, grid and heads use. Decoration only: the words beside it
// name the community.
//
//   MVCommunityTile{.icon = MVThreadIcon::moon, .size = MVCommunityTile::Size::hero}

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVCommunityTile {
  enum class Size { row, compact, hero, band };
  struct Metrics {
    double side, radius, glyph, stroke;
    friend bool operator==(const Metrics&, const Metrics&) = default;
  };
  static Metrics metrics(Size size);

  MVThreadIcon icon = MVThreadIcon::people;
  Size size = Size::row;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
