#pragma once

// A window's toolbar: items a view places in a row above itself, and the subtitle under
// the window's title.
//
//   content
//       .modifier(ui::toolbar({
//           {.placement = ui::ToolbarItemPlacement::navigation, .content = backButton},
//           ui::ToolbarItem::flexibleSpacer(),
//           {.placement = ui::ToolbarItemPlacement::primaryAction, .content = addButton},
//       }))
//       .modifier(ui::navigationSubtitle("3 rules"))
//
// The row lays navigation items out at the leading edge and primary actions and automatic
// items at the trailing edge, each side in the order given; a flexible spacer takes the
// room left where it stands. The view host reports
// the items and the subtitle (ViewHost::toolbarItems, navigationSubtitle).

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace ui {

class Node;

enum class ToolbarItemPlacement { automatic, navigation, primaryAction };

struct ToolbarItem {
  ToolbarItemPlacement placement = ToolbarItemPlacement::automatic;
  View content{};
  // The item stands alone, without the background items share with their neighbours.
  bool sharedBackgroundHidden = false;
  // A flexible space rather than content.
  bool isFlexibleSpacer = false;

  static ToolbarItem flexibleSpacer(
      ToolbarItemPlacement placement = ToolbarItemPlacement::automatic) {
    return {.placement = placement, .isFlexibleSpacer = true};
  }
};

// Items for the toolbar row at the top of the view.
ViewModifier toolbar(std::vector<ToolbarItem> items);
// The subtitle under the window's title.
ViewModifier navigationSubtitle(std::string subtitle);

// The height of the toolbar row.
inline constexpr double kToolbarHeight = 38;

namespace internal {
// The items of the toolbars in a built tree, in tree order.
std::vector<ToolbarItem> toolbarItemsIn(const Node& root);
// The first navigation subtitle in a built tree.
std::optional<std::string> navigationSubtitleIn(const Node& root);
}  // namespace internal

}  // namespace ui
