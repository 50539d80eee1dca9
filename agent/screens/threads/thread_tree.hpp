#pragma once

// How a row of a flattened reply tree shows its depth: indented 24 points a level from the
// leading edge, with a one-point rail 9 points into each level's column behind it, over the
// row's whole height. Nesting is drawn two levels deep at most; deeper rows line up with the
// second level, and a negative depth counts as none.
//
//   MVThreadTree{.depth = 1}(reply)   // 24 points in, one rail

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadTree {
  int depth = 0;

  static constexpr double levelWidth = 24;
  static constexpr double railInset = 9;
  static constexpr int deepestLevel = 2;

  // The level drawn for `depth`: within 0 and deepestLevel.
  static int level(int depth);
  ui::View operator()(ui::View content) const;
};

}  // namespace MarvaneThreads
