#pragma once

// How a chosen row or chip says that it is chosen: the selected trait and one tick as it becomes
// so.

#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneSettings::internal {

inline ui::View selectedOnce(ui::View v, bool selected) {
  if (selected) v = v.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  return v.modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected,
                                        [](auto was, auto now) { return !was && now; }));
}

}  // namespace MarvaneSettings::internal
