#pragma once

// Where the mascot's splash and the page under it meet. The program keeps one record and
// hands it down; the page underneath writes the spot where the mascot rests.
//
//   auto handoff = std::make_shared<EmberHandoff>();     // the program's one record
//   handoff->setSpot(restingPlace);                      // written by the page underneath

#include <memory>
#include <optional>

#include "agent/ui/geometry.hpp"
#include "agent/ui/state.hpp"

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

}  // namespace MarvaneEmber
