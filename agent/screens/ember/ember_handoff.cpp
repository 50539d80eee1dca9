/*
 * Each setter returns early on an equal value and otherwise stores the new one before notifying,
 * so an observer that reads back during the notification finds the current state.
 */
#include "agent/screens/ember/ember_handoff.hpp"

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/transaction.hpp"

namespace MarvaneEmber {

void EmberHandoff::setSpot(std::optional<ui::Rect> spot) {
  if (spot == spot_) return;
  spot_ = spot;
  notifyChanged();
}

void EmberHandoff::setFlying(bool flying) {
  if (flying == flying_) return;
  flying_ = flying;
  notifyChanged();
}

void EmberHandoff::setSplashing(bool splashing) {
  if (splashing == splashing_) return;
  splashing_ = splashing;
  notifyChanged();
}

}  // namespace MarvaneEmber
