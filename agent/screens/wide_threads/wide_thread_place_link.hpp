#pragma once

// The place of a desktop thread as a small link: its glyph on a tinted tile, its name, and a
// chevron, lit by the pointer, a click running the place's action. A place without an action is
// the tile and the name alone, read as one element, deaf to the pointer.
//
//   MVWideThreadPlaceLink{.place = {.icon = MVThreadIcon::moon,
//                                   .shown = MVWideThreadPlace::Shown::named("Sleep"),
//                                   .label = "Open the Sleep community", .action = open}}

#include "agent/screens/wide_threads/wide_thread_place.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadPlaceLink {
  MVWideThreadPlace place;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
