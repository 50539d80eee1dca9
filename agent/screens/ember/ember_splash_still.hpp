#pragma once

// The splash as one still picture, for where the splash cannot play.
//
//   EmberSplashStill{}.frame(width, height)

#include "agent/ui/view.hpp"

namespace MarvaneEmber {

// The splash picture "EmberSplash" of the mascot's bundle (the environment's emberPictures),
// stretched to its frame; nothing when it is missing.
struct EmberSplashStill {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneEmber
