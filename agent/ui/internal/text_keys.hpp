#pragma once

#include <optional>

#include "agent/ui/text_modifiers.hpp"

namespace ui::internal {

// The text settings of text_modifiers.hpp travel down the tree in the environment.
struct MinimumScaleFactorKey {
  using Value = double;
  static Value defaultValue() { return 1; }
};
struct UnderlineKey {
  using Value = bool;
  static Value defaultValue() { return false; }
};
struct ItalicKey {
  using Value = bool;
  static Value defaultValue() { return false; }
};
struct NumericTransitionKey {
  using Value = std::optional<NumericDirection>;
  static Value defaultValue() { return std::nullopt; }
};
struct TextRendererKey {
  using Value = TextRenderer;
  static Value defaultValue() { return {}; }
};

}  // namespace ui::internal
