/*
 * Lets a press that no view handles drag the window, turning later pointer positions into new
 * origins.
 */
#include "agent/ui/window_drag.hpp"

#include "agent/ui/internal/node.hpp"
#include "agent/ui/view_host.hpp"

namespace ui {

bool pressReachesViews(const ViewHost& views, Point p) {
  for (const Node* n = views.hitTest(p); n != nullptr; n = n->parent()) {
    if (n->tapAction()) return true;
    if (const InputHandlers* h = n->input(); h && (h->tap || h->drag || h->longPress)) return true;
  }
  return false;
}

bool WindowDrag::begin(const ViewHost& views, Point inWindow, Point onDesktop, Point origin) {
  // Cleared first, so after a refused press `move` gives nothing.
  start_.reset();
  if (pressReachesViews(views, inWindow)) return false;
  start_ = Start{onDesktop, origin};
  return true;
}

std::optional<Point> WindowDrag::move(Point onDesktop) const {
  if (!start_) return std::nullopt;
  // Pressed at x 100 with the origin at 40, a pointer at 130 gives 70.
  return Point{start_->origin.x + onDesktop.x - start_->pointer.x,
               start_->origin.y + onDesktop.y - start_->pointer.y};
}

}  // namespace ui
