#pragma once

// A modifier that leans a view sideways by the lean one shared reader publishes:
// rotated about its bottom edge by lean × 7° and slid lean × 10 points. A view takes part
// (and counts as a user of the reader) only while the caller enables it, reduce motion
// is off and its scene is active. Nothing feeds the reader a lean yet, so views stand
// upright; the counting and the rules for taking part hold all the same.
//
//   auto reader = std::make_shared<MVTiltReader>();        // one per program, at its root
//   root.environment<MVTiltReaderKey>(reader);
//   mvTiltLean(mascot, /*enabled=*/true)

#include <memory>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

class MVTiltReader final : public ui::Observable {
 public:
  double lean() const { return lean_; }
  int users() const { return users_; }

  // One more view takes part.
  void join() { ++users_; }
  // One view leaves; when the last leaves the lean returns to 0.
  void stop();
  // Tells the views only when the lean really changes.
  void setLean(double lean);

 private:
  double lean_ = 0;
  int users_ = 0;
};

// The program's one reader; a view without one stands upright and counts nowhere.
struct MVTiltReaderKey {
  using Value = std::shared_ptr<MVTiltReader>;
  static Value defaultValue() { return nullptr; }
};

// Whether the view's scene is the active one (the window host writes it).
struct mvSceneActive : SimpleKey<bool, true> {};

ui::View mvTiltLean(ui::View content, bool enabled);

}  // namespace MarvaneDesign
