#pragma once

#include <memory>

#include "agent/ui/view.hpp"

namespace ui::internal {

// Control styles travel down the tree in the environment, as the framework's do.
struct ButtonStyleKey {
  using Value = std::shared_ptr<const ButtonStyle>;
  static Value defaultValue() { return nullptr; }
};
struct ToggleStyleKey {
  using Value = std::shared_ptr<const ToggleStyle>;
  static Value defaultValue() { return nullptr; }
};

}  // namespace ui::internal
