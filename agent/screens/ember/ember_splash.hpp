#pragma once

// The mascot's splash: a cover that fills its window with Duvaz, the product word and a
// burst of sparkles, plays its entrance, then flies Duvaz to where he rests on the page
// underneath (the EmberHandoff's spot) or fades, calls `onDone` once and stays on its last
// frame.
//
//   page.overlay(EmberSplash{.intoToday = true, .onDone = [&] { splashUp = false; }})
//       .environment<emberHandoff>(handoff);
//
// All of it runs on the interface thread and is timed by the motion clock.

#include <functional>
#include <string>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/ember/splash_layout.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneEmber {

struct EmberSplash {
  bool intoToday = false;
  std::function<void()> onDone;

  ui::View body(ui::Context& ctx) const;
};

// One frame of the splash as views, in the display face `face`.
ui::View splashFrameView(const SplashInputs& inputs, MarvaneDesign::MVFace face);

}  // namespace MarvaneEmber
