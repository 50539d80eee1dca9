#pragma once

// A raised bar that accompanies a selection on a wide page: a title with an optional note
// on the leading side, a quiet cancel button (Escape presses it) and a brand action button
// the caller can disable on the trailing side.
//
//   ui::View(MVWideSelectionBar{.title = "3 rules selected", .cancel = "Cancel",
//                               .action = "Remove", .enabled = true,
//                               .onCancel = clear, .onAction = removeAll})

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideSelectionBar {
  std::string title;
  std::optional<std::string> note{};
  std::string cancel;
  std::string action;
  bool enabled = true;
  std::function<void()> onCancel{};
  std::function<void()> onAction{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
