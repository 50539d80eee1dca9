#pragma once

// One reading of the settings program's window from its accessible tree: the selected sidebar
// row, the sidebar's rows, whether its search field holds text, the identifiers, static texts
// and switches that are off on the page (and on any sheet), and the page's frame on screen. The
// window is a split view: the sidebar before its first splitter, the page after it; a split
// pane without a divider among its children has the sidebar first and the page after it.

#include <optional>
#include <set>
#include <string>

#include "agent/services/rest/settings_page_guard.hpp"
#include "agent/ui/geometry.hpp"
#include "platform/a11y/accessible_element.hpp"

namespace MarvaneRest::SettingsReader {

inline constexpr int walkBudget = 3000;
inline constexpr int splitDepth = 4;

struct Read {
  SettingsPageGuard::Reading reading;
  std::set<std::string> sidebar;
  bool searching = false;
  // In desktop points, from the top left of the whole screen area, y downwards: the frames
  // the accessible tree and the window host share on this desktop.
  std::optional<ui::Rect> pageFrame;
};

// None when the window holds no split view of two panes within four levels.
std::optional<Read> read(const platform::a11y::Element& window);
// The first element of the role, depth first, at most `depth` levels below.
platform::a11y::Element find(const platform::a11y::Element& element, platform::a11y::Role role,
                             int depth);
std::optional<ui::Rect> frame(const platform::a11y::Element& element);

}  // namespace MarvaneRest::SettingsReader
