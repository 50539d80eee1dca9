#pragma once

// The mascot's splash: a cover that fills its window with Duvaz, the product word and a
// burst of sparkles, plays its entrance, then flies Duvaz to where he rests on the page
// underneath (the hand-off spot) or fades, calls `onDone` once and stays on its last frame.
//
//   auto handoff = std::make_shared<EmberHandoff>();     // the program's one record
//   page.overlay(EmberSplash{.intoToday = true, .onDone = [&] { splashUp = false; }})
//       .environment<emberHandoff>(handoff);
//   handoff->setSpot(restingPlace);                      // written by the page underneath
//
// All of it runs on the interface thread and is timed by the motion clock.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "agent/screens/ember/splash_layout.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneEmber {

// Where the splash and the page under it meet: the spot where the mascot rests (in window
// coordinates, written by whoever shows it), whether the splash means to fly there, and
// whether a splash is up. A setter announces only a change.
class EmberHandoff : public ui::Observable {
 public:
  const std::optional<ui::Rect>& spot() const { return spot_; }
  bool flying() const { return flying_; }
  bool splashing() const { return splashing_; }
  void setSpot(std::optional<ui::Rect> spot);
  void setFlying(bool flying);
  void setSplashing(bool splashing);

 private:
  std::optional<ui::Rect> spot_;
  bool flying_ = false;
  bool splashing_ = false;
};

struct emberHandoff {
  using Value = std::shared_ptr<EmberHandoff>;
  static Value defaultValue() { return nullptr; }
};

struct EmberSplash {
  bool intoToday = false;
  std::function<void()> onDone;

  ui::View body(ui::Context& ctx) const;
};

// One frame of the splash as views, in the display face `face`.
ui::View splashFrameView(const SplashInputs& inputs, const std::string& face);

// The splash picture "EmberSplash" of the mascot's bundle (the environment's emberPictures),
// stretched to its frame; nothing when it is missing.
struct EmberSplashStill {
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneEmber
