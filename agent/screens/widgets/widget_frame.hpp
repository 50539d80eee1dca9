#pragma once

// A face at the size of one widget family, on its background, clipped to the family's corners,
// in the family's appearance (dark on the lock screen, light on the home screen, whatever the
// desktop's): how the agent shows a widget with no widget host to place it.
//
//   MVWidgetFrame{.family = MVWidgetFrame::Size::small, .face = face, .background = card}

#include <optional>

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetFrame {
  enum class Size { small, medium, large, rectangular, circular };

  Size family = Size::small;
  ui::View face = ui::EmptyView();
  std::optional<ui::View> background{};  // none: the frame's own slate

  static ui::Size size(Size family);
  static double cornerRadius(Size family);
  static bool onLockScreen(Size family);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
