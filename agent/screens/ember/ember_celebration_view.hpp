#pragma once

// The celebration player's web view in a screen. Several of these may show one player at
// once; the web view moves into the one made last and stays in a host that goes until
// another view shows it or the player is let go.
//
//   ZStack({screen, EmberCelebrationView{stage, .releases = true}.frame(360, 720)})
//
// The view fills its space with the page's dark background (the art palette's celebration
// night, which the web view shows under its page too) and passes every click through to the
// views behind it, as does the web view over it.

#include <memory>

#include "agent/screens/ember/ember_celebration.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneEmber {

struct EmberCelebrationView {
  std::shared_ptr<EmberCelebration> stage;
  // The player is let go as soon as this view goes and no other view shows it.
  bool releases = false;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneEmber
