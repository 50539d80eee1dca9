/*
 * Returns a modifier that keeps its own copy of the actions, so the caller's list may go away
 * before it is applied.
 */
#include "agent/kit/pictures/media_tiles.hpp"

namespace MarvaneDesign {

ui::ViewModifier mvMediaRotorActions(const std::vector<MVMediaRotorAction>& actions) {
  return ui::ViewModifier([actions](const ui::View& content) {
    ui::View out = content;
    for (const auto& a : actions) out = out.accessibilityAction(a.name, a.run);
    return out;
  });
}

}  // namespace MarvaneDesign
